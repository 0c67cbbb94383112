/*
 * Draws boxes, buttons and pictures with Dear ImGui. They ask ImGuiLayer::Drawing() for the layer
 * before their first ImGui call. Box and Picture only add shapes to the background list, while
 * Button opens a real window, as it has to take clicks.
 */
#include "engine/render/ImmediateGui.h"

#include "engine/core/RunLocal.h"
#include "engine/render/detail/ImGuiLayer.h"

#include <imgui.h>

namespace engine::ImmediateGui
{

namespace
{

RunLocal<Event<>> onDraw;

ImVec2 ToImGui(Vec2 point)
{
    return {point.x, point.y};
}

/// By how much a text must shrink to fit that width.
float ScaleToFit(const std::string& text, float width)
{
    constexpr float Margins = 8;
    // A text 200 wide in a width of 108 is scaled by 100 / 200 = 0.5. Short texts are never
    // enlarged, and the inner max keeps an empty text from dividing by zero.
    return std::min(1.0f, (width - Margins) / std::max(ImGui::CalcTextSize(text.c_str()).x, 1.0f));
}

}

const Event<>& OnDraw()
{
    return *onDraw;
}

void Box(Vec2 corner, Vec2 size, const std::string& title)
{
    detail::ImGuiLayer::Drawing();
    ImDrawList& list = *ImGui::GetBackgroundDrawList();
    list.AddRectFilled(ToImGui(corner), ToImGui(corner + size), ImGui::GetColorU32(ImGuiCol_WindowBg), 4);
    const float scale = ScaleToFit(title, size.x);
    // Centred by the width after shrinking: 100 in a box of 108 leaves 4 on either side.
    const Vec2 inset((size.x - ImGui::CalcTextSize(title.c_str()).x * scale) / 2, 4);
    list.AddText(nullptr, ImGui::GetFontSize() * scale, ToImGui(corner + inset), ImGui::GetColorU32(ImGuiCol_Text),
                 title.c_str());
}

bool Button(Vec2 corner, Vec2 size, const std::string& label)
{
    detail::ImGuiLayer::Drawing();
    // A window of its own, so that only presses on the button are kept from the game.
    ImGui::SetNextWindowPos(ToImGui(corner));
    ImGui::SetNextWindowSize(ToImGui(size));
    // Without these two, padding would shift the button off its corner and the minimum size would
    // swell a small one. PopStyleVar(2) below must match the number of pushes.
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
    ImGui::PushStyleVar(ImGuiStyleVar_WindowMinSize, {1, 1});
    const float scale = ScaleToFit(label, size.x);
    // The label is also the window's identity in ImGui, so buttons shown in the same frame need
    // different labels.
    ImGui::Begin(label.c_str(), nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoFocusOnAppearing);
    ImGui::SetWindowFontScale(scale);
    const bool clicked = ImGui::Button(label.c_str(), ToImGui(size));
    ImGui::End();
    ImGui::PopStyleVar(2);
    return clicked;
}

void Picture(const TexturePtr& texture, Vec2 corner, Vec2 size, float degrees, Vec2 pivot)
{
    if (!texture)
        return;
    void* const id = detail::ImGuiLayer::Drawing().Hold(texture);
    const Quat turn = AngleAxis(degrees, Axis::Forward);
    // Takes a corner as 0 or 1 along each side, and turns its place on the screen about `pivot`.
    const auto at = [&](float x, float y) {
        return ToImGui(pivot + Vec2(turn * Vec3(corner + size * Vec2(x, y) - pivot, 0)));
    };
    ImGui::GetBackgroundDrawList()->AddImageQuad(id, at(0, 0), at(1, 0), at(1, 1), at(0, 1));
}

}
