/*
 * Keeps the options and the chosen index, and on a tap opens a popup child on its own canvas,
 * which buildList fills. `_popup` is set while the list is open and stops a second one from
 * opening.
 */
#include "engine/widgets/controls/Dropdown.h"

#include "engine/widgets/Canvas.h"

#include <utility>

namespace engine
{

void Dropdown::AddOption(std::string option)
{
    _options.push_back(std::move(option));
    // Brings the caption up to date: the first option gets index 0, which `_value` already is, so
    // its text appears without OnChanged.
    SetValue(_value);
}

void Dropdown::SetValue(int index)
{
    if (_options.empty())
        return;
    index = std::clamp(index, 0, int(_options.size()) - 1);
    if (caption)
        caption->SetText(_options[index]);
    if (std::exchange(_value, index) != index)
        OnChanged(index);
}

void Dropdown::Close()
{
    if (const Ref<Node> popup = std::exchange(_popup, nullptr))
        popup->SetActive(false).Destroy();
}

void Dropdown::OnTap()
{
    static constexpr int OnTop = 30000;
    constexpr float WholeScreen = 1e4f;
    if (_popup || !buildList)
        return;

    _popup = node->Child("List").Build([this](Node& popup) {
        popup.Add<Canvas>(OnTop).widget->Stretch();
        PointerTarget& outside = popup.Add<PointerTarget>();
        // Reaches far past the popup's edges, so that a click beside the list closes it.
        outside.reach = WholeScreen;
        outside.OnClick.Subscribe(this, &Dropdown::Close);
        // While the list is open, whatever holds the drop-down must not scroll.
        outside.OnDrag.Subscribe(this, [] {});
        outside.OnWheel.Subscribe(this, [] {});
        buildList(popup, *this);
    });
}

void Dropdown::OnDisable()
{
    Control::OnDisable();
    Close();
}

}
