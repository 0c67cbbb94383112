/*
 * Wraps the label's text again whenever it differs from the last result. OnUpdate polls the label,
 * SetText skips text it has already handled, and ApplyLineBreaks does the wrapping.
 */
#include "ui/widgets/LineBreakerByCharacters.h"

#include "engine/core/Strings.h"
#include "engine/widgets/text/Label.h"

static int CountCharacters(std::string_view utf8)
{
    // In UTF-8, continuation bytes have the form 10xxxxxx, so counting the others counts code
    // points: "é" is two bytes but counts as 1.
    return int(std::ranges::count_if(utf8, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

void LineBreakerByCharacters::OnCreate()
{
    _label = node->Require<Label>();
}

void LineBreakerByCharacters::OnUpdate()
{
    SetText(_label->Text());
}

void LineBreakerByCharacters::SetText(const std::string& text)
{
    if (text == _lastRawText)
        return;
    _lastRawText = text;
    ApplyLineBreaks();
}

void LineBreakerByCharacters::ApplyLineBreaks()
{
    std::string result;
    int lineLength = 0;
    for (const std::string_view word : Strings::Split(_lastRawText, ' '))
    {
        if (word.empty())
            continue;
        const int length = CountCharacters(word);
        if (lineLength + length > maxCharsPerLine)
        {
            result += '\n';
            lineLength = 0;
        }
        else if (lineLength > 0)
        {
            result += ' ';
            ++lineLength;
        }
        result += word;
        lineLength += length;
    }
    // The wrapped text replaces the raw one, so the next OnUpdate finds the label equal to it and
    // does not wrap again.
    _lastRawText = std::move(result);
    _label->SetText(_lastRawText);
}
