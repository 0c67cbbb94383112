#pragma once

/// The icons that can stand over a character's head.
enum class IndicatorType
{
    Cook,
    Cleaner,
    Bartender,
    SecurityGuard,
    EmotionJoy,
    EmotionAnger,
    EmotionSadness
};
