/*
 * Sets up the back-ends, then subscribes to sign-in, tutorial, shop window and level events and
 * passes each on by name. Construct has to run before Initialize, because subscribing dereferences
 * the level module. Back-ends are called in the order they were added, and the static conversion
 * here gives them a common form for event values.
 */
#include "app/analytics/AnalyticsSystem.h"

#include "app/analytics/AttributionAnalytics.h"
#include "app/analytics/CloudAnalytics.h"
#include "app/auth/AuthInitializer.h"
#include "economy/level/LevelModule.h"
#include "online/Online.h"
#include "ui/tutorial/TutorialModule.h"
#include "ui/windows/UIManager.h"

void AnalyticsSystem::Construct(LevelModule& levelModule)
{
    _levelModule = levelModule;
}

Task<> AnalyticsSystem::Initialize()
{
    // Back-ends come before subscriptions: an event that arrived while the list was empty would
    // reach none of them.
    co_await CreateAnalyticsServices();
    co_await NextFrame();
    SubscribeEventsSender();
    IsInited = true;
}

Task<> AnalyticsSystem::CreateAnalyticsServices()
{
    // The host object gets a frame to come alive before the AttributionAnalytics constructor
    // initializes its service.
    Instantiate(attributionPrefab, {.parent = node});
    co_await NextFrame();
    _analyticsServices.push_back(std::make_unique<CloudAnalytics>());
    _analyticsServices.push_back(std::make_unique<AttributionAnalytics>());
}

void AnalyticsSystem::SubscribeEventsSender()
{
    online::Authentication().OnSignedIn.Subscribe(
        this, [this] { SendEventData("auth_login_social", AuthInitializer::GetLoginProviderName()); });
    TutorialModule::OnTutorialStarted->Subscribe(this, [this] { SendEvent("tutorial_started"); });
    TutorialModule::OnTutorialFinished->Subscribe(this, [this] { SendEvent("tutorial_completed"); });
    UIManager::OnStateWindowChanged->Subscribe(this, [this](const std::string& stateName) {
        if (stateName == "UIShopState")
            SendEvent("shop_opened");
    });
    _levelModule->OnLevelUp.Subscribe(this, [this](int level) {
        // Levels 1 to 8 have events of their own, each with an entry in AttributionAnalytics'
        // token table. Level 3 sends reached_lvl_3 and then level_up_general with 3; level 9 sends
        // only the latter.
        if (level >= 1 && level <= 8)
            SendEvent(fmt::format("reached_lvl_{0}", level));
        SendEventData("level_up_general", level);
    });
}

void AnalyticsSystem::SendEvent(const std::string& eventName, bool flushImmediately)
{
    for (const auto& service : _analyticsServices)
        service->SendEvent(eventName, flushImmediately);
    // Logged once per event, even if a back-end chose to drop it.
    Log::Info("Analytics EVENT SEND: {}", eventName);
}

void AnalyticsSystem::SendEventData(const std::string& eventName, const std::any& eventData, bool flushImmediately)
{
    for (const auto& service : _analyticsServices)
        service->SendEventData(eventName, eventData, flushImmediately);
    Log::Info("Analytics EVENT SEND: {}", eventName);
}

// any_cast matches the exact type and converts nothing: an int 5 becomes {"intVal", 5}, but a
// double or a string literal throws. Wrap text in std::string before passing it.
std::pair<std::string, Json> AnalyticsSystem::ConvertToKeyValue(const std::any& eventData)
{
    if (!eventData.has_value())
        throw InvalidOperation("eventData");
    if (const auto* text = std::any_cast<std::string>(&eventData))
        return {"stringVal", *text};
    if (const auto* whole = std::any_cast<int>(&eventData))
        return {"intVal", *whole};
    if (const auto* number = std::any_cast<float>(&eventData))
        return {"floatVal", *number};
    if (const auto* flag = std::any_cast<bool>(&eventData))
        return {"boolVal", *flag};
    throw InvalidOperation(
        fmt::format("[Analytics] Unsupported type '{}' for analytics event.", eventData.type().name()));
}
