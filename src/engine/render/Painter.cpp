/*
 * Keeps the painters in order of construction; a destructor touches the list only if it still
 * exists.
 */
#include "engine/core/RunLocal.h"
#include "engine/render/detail/Painters.h"

namespace engine
{

namespace
{
RunLocal<std::vector<Painter*>> painters;
}

std::vector<Painter*>& detail::Painters()
{
    return *painters;
}

Painter::Painter()
{
    painters->push_back(this);
}

Painter::~Painter()
{
    if (painters.Exists())
        std::erase(*painters, this);
}

}
