/*
 * Keeps the graphics settings in one run-local value; the setters bring numbers into range, so the
 * getters need no checks.
 */
#include "engine/render/Graphics.h"

#include "engine/core/RunLocal.h"

#include <algorithm>

namespace engine::Graphics
{

namespace
{

struct Settings
{
    int quality = 1;
    int vSyncCount = 1;
    int targetFrameRate = 60;
};

RunLocal<Settings> settings;

}

int Quality()
{
    return settings->quality;
}

void SetQuality(int level)
{
    // A level of 7 is stored as 2, and -1 as 0.
    settings->quality = std::clamp(level, 0, QualityLevels - 1);
}

int VSyncCount()
{
    return settings->vSyncCount;
}

void SetVSyncCount(int count)
{
    settings->vSyncCount = std::max(count, 0);
}

int TargetFrameRate()
{
    return settings->targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond)
{
    // 0 and negative rates are all stored as -1.
    settings->targetFrameRate = framesPerSecond > 0 ? framesPerSecond : -1;
}

}
