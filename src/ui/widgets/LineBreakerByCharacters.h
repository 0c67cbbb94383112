#pragma once

#include "engine/Engine.h"

namespace engine
{
class Label;
}

/// Wraps the label on its node after a number of characters, whoever sets its text.
class LineBreakerByCharacters : public Behaviour
{
public:
    void SetText(const std::string& text);
    void ApplyLineBreaks();

    int maxCharsPerLine = 50;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<Label> _label;
    std::string _lastRawText;
};
