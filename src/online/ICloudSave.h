#pragma once

#include "engine/core/Json.h"
#include "engine/tasks/Task.h"
#include "online/RequestFailed.h"

namespace online
{

/// The records of the signed-in player. Every failure is a RequestFailed.
class ICloudSave : public engine::Object
{
public:
    /// Answers with the record's new write lock.
    virtual engine::Task<std::string> Save(std::string key, engine::Json value) = 0;
    /// Nothing when there is no such record.
    virtual engine::Task<std::optional<engine::Json>> Load(std::string key) = 0;
};

}
