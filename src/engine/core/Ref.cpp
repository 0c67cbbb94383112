/*
 * Throws the error for using an empty Ref, naming its type.
 */
#include "engine/core/Ref.h"

#include "engine/core/Error.h"

namespace engine::detail
{

void ThrowEmptyRef(const TypeId& type)
{
    throw InvalidOperation("Empty reference to " + type.Name());
}

}
