#pragma once

#include "engine/Engine.h"
#include "second_game/ui/GameCanvas.h"

namespace Quendal
{

/// A colour button of the naming panel.
class Colorscript final : public Behaviour
{
public:
    explicit Colorscript(Color color) : colorCode(color) {}

    void Click_Code() { Hud().SelectColor(colorCode); }

    Color colorCode;
};

}
