#pragma once

#include "engine/Engine.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/text/Label.h"

/// The settings of a text that pops up when money is gained. It does nothing itself.
class MoneyGainText : public Behaviour
{
public:
    float moveSpeed = 0;
    Ref<Node> textObject;
    Ref<Node> textEndPos;
    Ref<Label> text;
    Ref<Image> coinImage;
};
