/*
 * Runs Dear ImGui on top of the engine: it feeds input in, lets the OnDraw handlers and the
 * console build a frame, and paints the result with its own shader. Takes and TakesKey collect
 * events between frames and tell whether the game should go without them. Draw then passes on
 * waiting keys, opens the frame, runs the handlers, shows the console if it is open, and paints.
 * Drawing gives access to the layer just while the handlers run.
 */
#include "engine/render/detail/ImGuiLayer.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/ImmediateGui.h"
#include "engine/render/debug/Console.h"
#include "engine/render/detail/Gl.h"
#include "engine/scene/Screen.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <utility>

namespace engine::detail
{

namespace
{

// ImGui's colours come with straight alpha, so they are premultiplied here to match the textures
// and the blending.
constexpr std::string_view VertexShader = R"(
uniform mat4 projection;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
out vec2 vUv;
out vec4 vColor;
void main()
{
    vUv = uv;
    vColor = vec4(color.rgb * color.a, color.a);
    gl_Position = projection * vec4(position, 0, 1);
})";

constexpr std::string_view FragmentShader = R"(
uniform sampler2D picture;
in vec2 vUv;
in vec4 vColor;
out vec4 result;
void main() { result = vColor * texture(picture, vUv); })";

// Tells ImGui which entry of KeysDown stands for each of its editing keys; FeedKeys fills those
// entries by the engine's key numbers.
constexpr std::pair<ImGuiKey, Key> EditingKeys[] = {
    {ImGuiKey_LeftArrow, Key::Left}, {ImGuiKey_RightArrow, Key::Right}, {ImGuiKey_Home, Key::Home},
    {ImGuiKey_End, Key::End},        {ImGuiKey_Delete, Key::Delete},    {ImGuiKey_Backspace, Key::Backspace},
    {ImGuiKey_Enter, Key::Enter}};

// Indexed by the level of a log line.
constexpr ImU32 LevelColors[] = {IM_COL32_WHITE, IM_COL32(255, 210, 63, 255), IM_COL32(255, 110, 95, 255),
                                 IM_COL32_WHITE};

}

ImGuiLayer::ImGuiLayer()
{
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Keeps ImGui from writing its settings to a file.
    io.IniFilename = nullptr;
    // Lets the static Drawing find the layer, whose address must therefore stay the same.
    io.UserData = this;
    for (const auto& [name, key] : EditingKeys)
        io.KeyMap[name] = int(key);

    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    _font = Texture::Create(width, height);
    _font->Write(0, 0, width, height, {pixels, std::size_t(width * height * 4)});
    // ImGui hands this pointer back with its draw commands, and Paint casts it to a Texture again.
    io.Fonts->SetTexID(_font.get());
}

ImGuiLayer::~ImGuiLayer()
{
    ImGui::DestroyContext();
}

ImGuiLayer& ImGuiLayer::Drawing()
{
    // GetIO needs a context, so that is checked first.
    auto* layer = ImGui::GetCurrentContext() ? static_cast<ImGuiLayer*>(ImGui::GetIO().UserData) : nullptr;
    if (!layer || !layer->_isDrawing)
        throw InvalidOperation("Immediate-mode drawing is for the handlers of ImmediateGui::OnDraw");
    return *layer;
}

bool ImGuiLayer::Takes(const InputEvent& event)
{
    ImGuiIO& io = ImGui::GetIO();
    if (const auto* key = std::get_if<KeyEvent>(&event))
        return TakesKey(*key);
    // ImGui counts y from the top: at a screen height of 1080, y = 1000 becomes 80. The position
    // is followed even while the console is closed, for windows drawn by handlers.
    if (const auto* move = std::get_if<MouseMoveEvent>(&event))
        io.MousePos = {move->position.x, Screen::Size().y - move->position.y};
    if (!_isConsoleOpen)
        return false;
    if (const auto* wheel = std::get_if<WheelEvent>(&event))
        io.MouseWheel += wheel->notches;
    // The character of the console's own key would otherwise end up in the command line.
    if (const auto* typed = std::get_if<TextEvent>(&event); typed && typed->text != "`")
        io.AddInputCharactersUTF8(typed->text.c_str());
    // While the console is open it swallows everything but touches.
    return !std::holds_alternative<TouchEvent>(event);
}

bool ImGuiLayer::TakesKey(const KeyEvent& event)
{
    // On many keyboards the console's key is a letter, which a text field must get.
    const bool toggles = _isConsoleOpen ? event.key == Key::Backquote || event.key == Key::Escape
                                        : event.key == Key::Backquote && !Input::IsTyping();
    if (event.isDown && toggles)
    {
        _isConsoleOpen = !_isConsoleOpen;
        return true;
    }
    const bool taken = _isConsoleOpen || (event.key == Key::MouseLeft && ImGui::GetIO().WantCaptureMouse);
    // Releases are queued even when they are not taken, so that no key stays down in ImGui if the
    // console closes while it is held.
    if (taken || !event.isDown)
        _waitingKeys.push_back(event);
    // Releases always go on to the game, which may have seen the press.
    return taken && event.isDown;
}

/// ImGui looks at the keys once a frame, so each change of one key gets a frame of its own.
void ImGuiLayer::FeedKeys()
{
    ImGuiIO& io = ImGui::GetIO();
    while (!_waitingKeys.empty())
    {
        const KeyEvent event = _waitingKeys.front();
        _waitingKeys.erase(_waitingKeys.begin());
        bool& down = event.key == Key::MouseLeft ? io.MouseDown[0] : io.KeysDown[int(event.key)];
        // Stops after a real change: a press and release queued together take two frames. Events
        // that change nothing, such as the release of a press ImGui was not given, are dropped at
        // once.
        if (std::exchange(down, event.isDown) != event.isDown)
            return;
    }
}

void ImGuiLayer::Draw(Vec2 size)
{
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {size.x, size.y};
    // ImGui requires a time step above zero.
    io.DeltaTime = std::max(Time::RealDelta(), 1e-4f);
    // Before NewFrame, which is where ImGui evaluates its input.
    FeedKeys();

    ImGui::NewFrame();
    _isDrawing = true;
    ImmediateGui::OnDraw()();
    _isDrawing = false;
    if (_isConsoleOpen)
        ShowConsole(size);
    ImGui::Render();
    if (ImGui::GetDrawData()->TotalIdxCount > 0)
        Paint(*ImGui::GetDrawData(), size);
    _held.clear();
}

void ImGuiLayer::ShowConsole(Vec2 size)
{
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({size.x, size.y * 0.45f});
    ImGui::Begin("Console", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove);

    // A negative height means all but that much, which leaves one row for the command line.
    ImGui::BeginChild("Log", {0, -ImGui::GetFrameHeightWithSpacing()});
    for (const Log::Line& line : Log::Recent())
    {
        ImGui::PushStyleColor(ImGuiCol_Text, LevelColors[int(line.level)]);
        ImGui::TextUnformatted(line.text.c_str());
        ImGui::PopStyleColor();
    }
    // Follows new lines only if the log is already at its end, so that scrolling back is not
    // undone.
    if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY())
        ImGui::SetScrollHereY(1);
    ImGui::EndChild();

    // Applies to the next widget, so it must come before the input field. An item in use, such as
    // a scroll bar being dragged, keeps the focus.
    if (!ImGui::IsAnyItemActive())
        ImGui::SetKeyboardFocusHere();
    ImGui::SetNextItemWidth(-1);
    const bool entered =
        ImGui::InputTextWithHint("##Command", "Help", &_commandLine, ImGuiInputTextFlags_EnterReturnsTrue);
    ImGui::End();
    if (entered && !_commandLine.empty())
    {
        Log::Info("> {}", _commandLine);
        // The line is emptied before the command runs.
        Console::Execute(std::exchange(_commandLine, {}));
    }
}

void ImGuiLayer::Paint(const ImDrawData& data, Vec2 size)
{
    if (!_program)
        _program = gl::CompileProgram(VertexShader, FragmentShader);
    glUseProgram(_program);
    // Puts 0 at the top and size.y at the bottom, as ImGui has it.
    gl::SetUniform(_program, "projection", glm::ortho(0.0f, size.x, size.y, 0.0f));
    if (_buffers.Bind())
    {
        gl::Attribute(0, 2, GL_FLOAT, sizeof(ImDrawVert), offsetof(ImDrawVert, pos));
        gl::Attribute(1, 2, GL_FLOAT, sizeof(ImDrawVert), offsetof(ImDrawVert, uv));
        gl::Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(ImDrawVert), offsetof(ImDrawVert, col));
    }
    glEnable(GL_SCISSOR_TEST);
    for (const ImDrawList* list : std::span(data.CmdLists, data.CmdListsCount))
    {
        // The indices of each list start from its own vertices, so both buffers are refilled per
        // list.
        gl::Fill(GL_ARRAY_BUFFER, _buffers.vertices, std::span(list->VtxBuffer.Data, list->VtxBuffer.Size));
        gl::Fill(GL_ELEMENT_ARRAY_BUFFER, _buffers.indices, std::span(list->IdxBuffer.Data, list->IdxBuffer.Size));
        for (const ImDrawCmd& command : list->CmdBuffer)
        {
            const ImVec4 clip = command.ClipRect;
            // ClipRect holds left, top, right and bottom, whereas OpenGL wants the lower left
            // corner and a size. At a height of 600, (10, 20, 110, 70) becomes corner (10, 530)
            // and size 100 by 50.
            glScissor(int(clip.x), int(size.y - clip.w), int(clip.z - clip.x), int(clip.w - clip.y));
            gl::Bind(*static_cast<const Texture*>(command.GetTexID()));
            // GL_UNSIGNED_SHORT relies on ImDrawIdx being 16 bits wide, its default. The offset is
            // given in indices and needed in bytes.
            glDrawElements(GL_TRIANGLES, GLsizei(command.ElemCount), GL_UNSIGNED_SHORT,
                           reinterpret_cast<void*>(command.IdxOffset * sizeof(ImDrawIdx)));
            gl::CountDraw(command.ElemCount / 3);
        }
    }
    // Left on, the last clip rectangle would cut off whatever is drawn next.
    glDisable(GL_SCISSOR_TEST);
}

}
