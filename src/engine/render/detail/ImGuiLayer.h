#pragma once

#include "engine/input/InputEvent.h"
#include "engine/render/Texture.h"
#include "engine/render/detail/MeshBuffers.h"

struct ImDrawData;

namespace engine::detail
{

/// Dear ImGui over the finished picture: the immediate-mode pass and the developer console.
class ImGuiLayer
{
public:
    ImGuiLayer();
    ImGuiLayer(const ImGuiLayer&) = delete;
    ~ImGuiLayer();

    /// The layer whose pass is running. Throws outside of one.
    static ImGuiLayer& Drawing();

    /// Shows it an event ahead of the game. True when the game must not see it.
    bool Takes(const InputEvent& event);
    bool IsConsoleOpen() const { return _isConsoleOpen; }
    void Draw(Vec2 size);

    /// Keeps the picture until it has been drawn, and answers with ImGui's handle for it.
    void* Hold(const TexturePtr& texture) { return _held.emplace_back(texture).get(); }

private:
    bool TakesKey(const KeyEvent& event);
    void FeedKeys();
    void ShowConsole(Vec2 size);
    void Paint(const ImDrawData& data, Vec2 size);

    TexturePtr _font;
    std::vector<TexturePtr> _held;
    std::vector<KeyEvent> _waitingKeys;
    std::string _commandLine;
    bool _isConsoleOpen = false;
    bool _isDrawing = false;
    gl::Name _program;
    gl::MeshBuffers _buffers;
};

}
