#pragma once

#include <any>
#include <string>

/// One back-end that analytics events are handed to.
class IAnalyticsService
{
public:
    virtual ~IAnalyticsService() = default;

    virtual void SendEvent(const std::string& eventName, bool flushImmediately) = 0;
    /// `eventData` is a std::string, an int, a float or a bool.
    virtual void SendEventData(const std::string& eventName, const std::any& eventData, bool flushImmediately) = 0;
};
