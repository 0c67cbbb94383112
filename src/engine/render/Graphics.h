#pragma once

#include <array>
#include <string_view>

/// The graphics settings of this run. Without a window they are only remembered.
namespace engine::Graphics
{

/// 0 draws a smaller picture with simpler models; 1 is full size with smoothed edges; 2 adds the sun's shadows.
inline constexpr int QualityLevels = 3;
/// What settings call the levels, in their order.
inline constexpr std::array<std::string_view, QualityLevels> QualityNames{"Low", "Medium", "High"};

int Quality();
/// Clamped to the levels there are.
void SetQuality(int level);

/// Screen refreshes per frame; 0 is no vertical sync.
int VSyncCount();
void SetVSyncCount(int count);

/// Frames a second; -1 for no limit.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

}
