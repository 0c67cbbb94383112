/*
 * Records every event in any build, starting data collection on construction; flushing follows
 * recording so that it covers the new event.
 */
#include "app/analytics/CloudAnalytics.h"

#include "app/analytics/AnalyticsSystem.h"
#include "online/Online.h"

static void Record(const std::string& eventName, const Json& parameters, bool flushImmediately)
{
    online::EventRecorder().Record(eventName, parameters);
    if (flushImmediately)
        online::EventRecorder().Flush();
}

CloudAnalytics::CloudAnalytics()
{
    online::EventRecorder().StartDataCollection();
}

void CloudAnalytics::SendEvent(const std::string& eventName, bool flushImmediately)
{
    Record(eventName, {}, flushImmediately);
}

void CloudAnalytics::SendEventData(const std::string& eventName, const std::any& eventData, bool flushImmediately)
{
    // The pair becomes an object with one entry, for example {"intVal": 5}.
    Record(eventName, Json::Object({AnalyticsSystem::ConvertToKeyValue(eventData)}), flushImmediately);
}
