#pragma once

#include "app/analytics/IAnalyticsService.h"
#include "app/startup/IInitializable.h"
#include "engine/Engine.h"
#include "engine/core/Json.h"

class LevelModule;

/// Turns game events into analytics events and hands each to every back-end.
class AnalyticsSystem : public Behaviour, public IInitializable
{
public:
    void Construct(LevelModule& levelModule);
    Task<> Initialize() override;

    void SendEvent(const std::string& eventName, bool flushImmediately = false);
    void SendEventData(const std::string& eventName, const std::any& eventData, bool flushImmediately = false);
    /// The value under the parameter name of its type.
    static std::pair<std::string, Json> ConvertToKeyValue(const std::any& eventData);

    /// The attribution service's host object.
    Template attributionPrefab;

private:
    Task<> CreateAnalyticsServices();
    void SubscribeEventsSender();

    Ref<LevelModule> _levelModule;
    std::vector<std::unique_ptr<IAnalyticsService>> _analyticsServices;
};
