/*
 * Turns a UIStateType into its enumerator's name or into a new state object, both looked up in one
 * constexpr table that the enum value indexes. Create hands out a state with its window already
 * attached; Enter and Exit then reach ShowWindow, which switches that window on and off.
 */
#include "ui/windows/UIWindowState.h"

namespace
{

// The unnamed parameter adds no behaviour; it only makes each instantiation a distinct type.
template <UIStateType>
class StateOf final : public UIWindowState
{
};

struct Kind
{
    std::string_view name;
    std::shared_ptr<UIWindowState> (*create)();
};

// Name and factory come from the same token, so they cannot disagree: KIND(UIHudState) pairs
// "UIHudState" with a maker of that enumerator's StateOf class. The lambda captures nothing, which
// lets it convert to the plain function pointer in Kind.
#define KIND(member)                                                                                                   \
    Kind                                                                                                               \
    {                                                                                                                  \
        #member, []() -> std::shared_ptr<UIWindowState> { return std::make_shared<StateOf<UIStateType::member>>(); }   \
    }

/// In the order of UIStateType.
constexpr std::array Kinds{KIND(UIShopState),        KIND(UIHudState),          KIND(UIDonateState),
                           KIND(UISettingState),     KIND(UIDailyQuestState),   KIND(UIQuitHudState),
                           KIND(UIHideHud),          KIND(UIEndDayResultState), KIND(UINewLevelState),
                           KIND(UIExitWindowState),  KIND(UIModalWindowState),  KIND(UIDailyQuestWindowState),
                           KIND(UIPriceSetterState), KIND(UIBoxOfficeState),    KIND(UIMoveState)};

#undef KIND

}

std::string_view NameOf(UIStateType type)
{
    // A value beyond the table's 15 entries makes at() throw std::out_of_range.
    return Kinds.at(static_cast<std::size_t>(type)).name;
}

std::shared_ptr<UIWindowState> UIWindowState::Create(UIStateType type, Ref<Node> window)
{
    auto state = Kinds.at(static_cast<std::size_t>(type)).create();
    state->_window = window;
    return state;
}

void UIWindowState::ShowWindow(bool shown) const
{
    if (_window)
        _window->SetActive(shown);
}
