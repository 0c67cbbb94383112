/*
 * Translates event names into the attribution service's tokens and tracks them. The service is
 * initialized in every build, while tracking happens only in production builds. The flush flag is
 * ignored here.
 */
#include "app/analytics/AttributionAnalytics.h"

#include "app/analytics/AnalyticsSystem.h"
#include "app/config/BuildSettings.h"
#include "app/startup/Bootstrapper.h"
#include "online/Online.h"

// Keys must equal the names passed to SendEvent and SendEventData, so a renamed or new event needs
// a change here as well.
static const std::map<std::string, std::string> EventToken = {
    {"auth_login_social", "fn7xkw"},  {"shop_opened", "zk2hsd"},
    {"tutorial_completed", "vk8zrh"}, {"tutorial_first_order_reached", "rw6kvz"},
    {"tutorial_started", "pz7hgm"},   {"reached_lvl_1", "wq2vsn"},
    {"reached_lvl_2", "vb2nxh"},      {"reached_lvl_3", "sd3fxq"},
    {"reached_lvl_4", "hk8swb"},      {"reached_lvl_5", "kx3wbf"},
    {"reached_lvl_6", "bt7gzs"},      {"reached_lvl_7", "zc6yqk"},
    {"reached_lvl_8", "rm3ufd"},      {"level_up_general", "gd4tqx"}};

AttributionAnalytics::AttributionAnalytics()
{
    const std::string& AppToken = BuildSettings::Instance().attributionAppToken;
    online::Attribution().Initialize(
        {.appToken = AppToken, .environment = "production", .logLevel = "info", .allowSuppressLogLevel = false});
}

void AttributionAnalytics::SendEvent(const std::string& eventName, bool)
{
    if (*Bootstrapper::IsProductionBuild)
        online::Attribution().Track(GetEventToken(eventName), {});
}

void AttributionAnalytics::SendEventData(const std::string& eventName, const std::any& eventData, bool)
{
    // Returning before the conversion means that a value of an unsupported type throws here only
    // in production builds.
    if (!*Bootstrapper::IsProductionBuild)
        return;
    const auto [name, value] = AnalyticsSystem::ConvertToKeyValue(eventData);
    // Parameters are sent as text: 5 becomes "5". Strings skip Dump, which would wrap them in
    // quotes.
    const Json text = value.IsString() ? value : Json(value.Dump());
    online::Attribution().Track(GetEventToken(eventName), Json::Object({{name, text}}));
}

// An unknown name does not throw; it is logged and yields an empty token.
std::string AttributionAnalytics::GetEventToken(const std::string& eventName)
{
    const auto entry = EventToken.find(eventName);
    if (entry == EventToken.end())
    {
        Log::Error("No event token found for '{}'", eventName);
        return "";
    }
    if (entry->second.empty())
        Log::Error("Event token for '{}' is empty or null", eventName);
    return entry->second;
}
