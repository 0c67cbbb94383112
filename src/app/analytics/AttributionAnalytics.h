#pragma once

#include "app/analytics/IAnalyticsService.h"

/// Hands events to the attribution service, in production builds only.
class AttributionAnalytics final : public IAnalyticsService
{
public:
    AttributionAnalytics();

    void SendEvent(const std::string& eventName, bool flushImmediately) override;
    void SendEventData(const std::string& eventName, const std::any& eventData, bool flushImmediately) override;

private:
    static std::string GetEventToken(const std::string& eventName);
};
