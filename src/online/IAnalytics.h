#pragma once

#include "engine/core/Json.h"

namespace online
{

/// Collects events. Parameters are a JSON object, or null. Nothing here blocks.
class IEventRecorder
{
public:
    virtual ~IEventRecorder() = default;

    /// Events recorded before this are dropped.
    virtual void StartDataCollection() = 0;
    virtual void Record(const std::string& name, const engine::Json& parameters) = 0;
    /// Sends the queue now.
    virtual void Flush() = 0;
};

/// How the attribution service is set up.
struct AttributionConfig
{
    std::string appToken;
    std::string environment;
    /// "verbose", "debug", "info", "warn", "error" or "assert".
    std::string logLevel;
    bool allowSuppressLogLevel = false;
};

class IAttribution
{
public:
    virtual ~IAttribution() = default;

    /// Events tracked before this are dropped.
    virtual void Initialize(const AttributionConfig& config) = 0;
    virtual void Track(const std::string& eventToken, const engine::Json& callbackParameters) = 0;
};

}
