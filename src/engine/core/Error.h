#pragma once

#include <stdexcept>
#include <string_view>

namespace engine
{

/// A programming error: something was asked that the state of things does not allow.
struct InvalidOperation : std::logic_error
{
    using std::logic_error::logic_error;
};

/// Something that has a name but no behaviour was asked to act.
struct NotImplemented : std::logic_error
{
    NotImplemented() : std::logic_error("The operation is not implemented") {}
};

/// A missing or malformed asset or record. The message names the file and the field.
struct DataError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

/// Logs and counts the exception being handled. `where` names the object whose call it ended.
void ReportUncaught(std::string_view where);
/// How many exceptions have been reported in this run.
int UncaughtCount();

}
