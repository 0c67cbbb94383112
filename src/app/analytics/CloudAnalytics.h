#pragma once

#include "app/analytics/IAnalyticsService.h"

/// Hands events to the online services' event recorder.
class CloudAnalytics final : public IAnalyticsService
{
public:
    CloudAnalytics();

    void SendEvent(const std::string& eventName, bool flushImmediately) override;
    void SendEventData(const std::string& eventName, const std::any& eventData, bool flushImmediately) override;
};
