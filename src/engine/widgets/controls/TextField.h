#pragma once

#include "engine/input/Key.h"
#include "engine/widgets/controls/Control.h"
#include "engine/widgets/text/Label.h"

namespace engine
{

/// One line of text that takes the keyboard from a tap on it until Enter, Escape or a press elsewhere.
class TextField final : public Control
{
public:
    const std::string& Text() const { return _text; }
    /// Leaves out the characters that could not be typed either.
    void SetText(std::string_view text);

    bool IsFocused() const { return _isFocused; }
    void SetFocused(bool focused);

    /// In characters.
    int maxLength = 24;
    bool digitsOnly = false;

    Ref<Label> label;
    /// Shown while the text is empty.
    Ref<Node> placeholder;
    /// A child of the label, anchored to its middle.
    Ref<Widget> caret;

    /// Raised for every real change, by code too.
    Event<std::string> OnChanged;
    /// Raised by Enter.
    Event<std::string> OnSubmit;

private:
    void OnTap() override { SetFocused(true); }
    void OnDisable() override;
    void OnUpdate() override;

    void Press(Key key);
    void Insert(std::string_view text);
    void Show();

    std::string _text;
    std::u32string _characters;
    size_t _caret = 0;
    double _blinkStart = 0;
    bool _isFocused = false;
};

}
