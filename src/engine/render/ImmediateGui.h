#pragma once

#include "engine/core/Event.h"
#include "engine/core/Geometry.h"
#include "engine/render/Texture.h"

/// Drawing straight onto the screen, over the widgets. Here pixels start at the TOP-left corner.
namespace engine::ImmediateGui
{

/// Raised once for each drawn frame, so never without a window. Only its handlers may call the functions below.
const Event<>& OnDraw();

void Box(Vec2 corner, Vec2 size, const std::string& title);
/// True in the frame in which it is clicked.
bool Button(Vec2 corner, Vec2 size, const std::string& label);
/// Turned clockwise by `degrees` about the point `pivot` of the screen.
void Picture(const TexturePtr& texture, Vec2 corner, Vec2 size, float degrees = 0, Vec2 pivot = {});

}
