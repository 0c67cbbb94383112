/*
 * Edits one line of text as code points in _characters, where _caret is an index from 0 to their
 * count. While the field is focused, OnUpdate hands typed text to Insert and pressed keys to
 * Press, then calls Show, which encodes the characters, refreshes label, placeholder and caret,
 * and raises OnChanged if the text differs. Focus is shared through focusedField, so at most one
 * field has it.
 */
#include "engine/widgets/controls/TextField.h"

#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/widgets/text/Utf8.h"

#include <utility>

namespace engine
{

namespace
{
RunLocal<Ref<TextField>> focusedField;
}

void TextField::SetText(std::string_view text)
{
    _characters.clear();
    _caret = 0;
    Insert(text);
    Show();
}

void TextField::SetFocused(bool focused)
{
    if (focused == _isFocused)
        return;
    // The old field lets go first, because its call clears focusedField and turns typing off; done
    // later, it would undo what this field sets.
    if (focused && *focusedField)
        (*focusedField)->SetFocused(false);
    *focusedField = focused ? this : nullptr;
    Input::SetTyping(focused);
    _isFocused = focused;
    _caret = _characters.size();
    Show();
}

void TextField::OnDisable()
{
    Control::OnDisable();
    SetFocused(false);
}

void TextField::OnUpdate()
{
    if (!_isFocused)
        return;
    if (caret)
        caret->node->SetActive(std::fmod(Time::RealNow() - _blinkStart, 1.0) < 0.6);

    for (const InputEvent& event : Input::Events())
    {
        const auto* touch = std::get_if<TouchEvent>(&event);
        // Tested for each event, since Enter, Escape or a handler may end the focus halfway; the
        // events after that are ignored.
        if (!_isFocused || !IsUsable() ||
            (touch && touch->phase == TouchPhase::Down && !widget->ScreenRect().Contains(touch->position)))
            return SetFocused(false);

        if (const auto* typed = std::get_if<TextEvent>(&event))
            Insert(typed->text);
        else if (const auto* key = std::get_if<KeyEvent>(&event); key && key->isDown)
            Press(key->key);
        else
            continue;
        Show();
    }
}

void TextField::Press(Key key)
{
    // Keeps _caret, which is unsigned, from wrapping below 0. Backspace is Left followed by
    // Delete: in abc with _caret 2 it moves to 1 and erases b.
    if ((key == Key::Left || key == Key::Backspace) && _caret == 0)
        return;
    if (key == Key::Left || key == Key::Backspace)
        --_caret;
    if (key == Key::Delete || key == Key::Backspace)
        _characters.erase(_caret, 1);
    if (key == Key::Right)
        _caret = std::min(_caret + 1, _characters.size());
    if (key == Key::Home || key == Key::End)
        _caret = key == Key::Home ? 0 : _characters.size();
    if (key == Key::Enter || key == Key::Escape)
        SetFocused(false);
    if (key == Key::Enter)
        OnSubmit(std::string(_text));
}

void TextField::Insert(std::string_view text)
{
    for (const char32_t character : Utf8::Decode(text))
    {
        const bool isAllowed =
            digitsOnly ? character >= '0' && character <= '9' : character >= ' ' && character != 0x7F;
        if (isAllowed && int(_characters.size()) < maxLength)
            _characters.insert(_caret++, 1, character);
    }
}

void TextField::Show()
{
    const std::string text = Utf8::Encode(_characters);
    _blinkStart = Time::RealNow();
    if (label)
        label->SetText(text);
    if (placeholder)
        placeholder->SetActive(text.empty());
    if (caret)
        caret->node->SetActive(_isFocused);
    // CaretOffset is given a length in bytes: with one é before the caret, _caret is 1 but the
    // size is 2.
    if (caret && label && _isFocused)
        caret->SetAnchoredPosition({label->CaretOffset(Utf8::Encode(_characters.substr(0, _caret)).size()), 0});
    if (std::exchange(_text, text) != text)
        OnChanged(text);
}

}
