#pragma once

#include <string_view>

/// The windows and HUD overlays. A member's name is the key by which its state is switched to.
enum class UIStateType
{
    UIShopState,
    UIHudState,
    UIDonateState,
    UISettingState,
    UIDailyQuestState,
    UIQuitHudState,
    UIHideHud,
    UIEndDayResultState,
    UINewLevelState,
    UIExitWindowState,
    UIModalWindowState,
    UIDailyQuestWindowState,
    UIPriceSetterState,
    UIBoxOfficeState,
    UIMoveState
};

/// Throws std::out_of_range for a value that is no member.
std::string_view NameOf(UIStateType type);
