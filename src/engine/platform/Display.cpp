#include "engine/platform/Display.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/platform/detail/InputTranslator.h"
#include "engine/platform/detail/Window.h"
#include "engine/render/detail/Gl.h"
#include "engine/render/detail/ImGuiLayer.h"
#include "engine/render/detail/Renderer.h"
#include "engine/scene/Application.h"
#include "engine/scene/Screen.h"

#include <stb_image_write.h>

#include <utility>

namespace engine
{

namespace
{

bool DrawsInSoftware()
{
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

void ReadDeviceLanguage()
{
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (locales && locales->language)
        Device::SetLanguageCode(locales->language);
    SDL_free(locales);
}

}

struct Display::Parts : Object
{
    explicit Parts(const Options& options)
        : window(options), offscreen(options.offscreen), compileAhead(options.compileAhead || !options.offscreen)
    {
    }

    void Handle(const SDL_Event& event);
    void Deliver(InputEvent event);
    void ApplyInputModes();

    detail::Window window;
    detail::Renderer renderer;
    detail::ImGuiLayer imGui;
    detail::InputTranslator translator;
    bool offscreen, compileAhead;
    CursorMode cursor = CursorMode::Free;
    int swapInterval = -1;
};

void Display::Parts::Handle(const SDL_Event& event)
{
    const int change = event.type == SDL_WINDOWEVENT ? event.window.event : SDL_WINDOWEVENT_NONE;
    if (event.type == SDL_QUIT || event.type == SDL_APP_TERMINATING)
        App().Quit();
    else if (event.type == SDL_APP_WILLENTERBACKGROUND || change == SDL_WINDOWEVENT_MINIMIZED)
        App().SetInBackground(true);
    else if (event.type == SDL_APP_DIDENTERFOREGROUND || change == SDL_WINDOWEVENT_RESTORED ||
             change == SDL_WINDOWEVENT_MAXIMIZED)
        App().SetInBackground(false);
    else if (event.type == SDL_KEYDOWN && event.key.keysym.scancode == SDL_SCANCODE_F11 && !event.key.repeat)
        SDL_SetWindowFullscreen(window, ~SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP);
    else if (auto input = translator.Translate(event, Screen::Size(), window.PixelDensity()))
        Deliver(std::move(*input));
}

void Display::Parts::Deliver(InputEvent event)
{
    if (!imGui.Takes(event))
        Input::Push(std::move(event));
}

void Display::Parts::ApplyInputModes()
{
    const CursorMode wanted = imGui.IsConsoleOpen() ? CursorMode::Free : Input::Cursor();
    if (std::exchange(cursor, wanted) != wanted)
    {
        SDL_SetRelativeMouseMode(SDL_bool(cursor == CursorMode::Locked));
        SDL_SetWindowMouseGrab(window, SDL_bool(cursor == CursorMode::Confined));
    }
    const bool typing = Input::IsTyping() || imGui.IsConsoleOpen();
    if (typing != bool(SDL_IsTextInputActive()))
        typing ? SDL_StartTextInput() : SDL_StopTextInput();
}

Display::Display(const Options& options) : _parts(std::make_unique<Parts>(options)) {}

Display::~Display() = default;

void Display::Deliver(InputEvent event)
{
    _parts->Deliver(std::move(event));
}

void Display::Connect()
{
    Screen::SetSize(_parts->window.PixelSize());
    if (_parts->compileAhead)
        _parts->renderer.CompileAhead();
    if (_parts->offscreen)
        return;
    if (DrawsInSoftware())
        Graphics::SetQuality(0);
    ReadDeviceLanguage();
    Device::SetVibrator(_parts->window.Vibrator());
    Device::OnOpenUrl().Subscribe(_parts.get(), [](const std::string& url) {
        if (SDL_OpenURL(url.c_str()) != 0)
            Log::Warning("Cannot open {}: {}", url, SDL_GetError());
    });
}

void Display::PumpEvents()
{
    _parts->ApplyInputModes();
    SDL_PumpEvents();
    Screen::SetSize(_parts->window.PixelSize());
    for (SDL_Event event; SDL_PollEvent(&event);)
        _parts->Handle(event);
}

DrawStats Display::Draw()
{
    if (!IsVisible())
        return {};
    const glm::ivec2 size = _parts->window.PixelSize();
    gl::Stats() = {};
    _parts->renderer.Draw(size);
    _parts->imGui.Draw(size);
    return gl::Stats();
}

void Display::Present()
{
    if (!IsVisible())
        return;
    if (std::exchange(_parts->swapInterval, Graphics::VSyncCount()) != Graphics::VSyncCount())
        SDL_GL_SetSwapInterval(Graphics::VSyncCount());
    SDL_GL_SwapWindow(_parts->window);
}

void Display::Finish()
{
    glFinish();
}

TexturePtr Display::Capture()
{
    const glm::ivec2 size = _parts->window.PixelSize();
    const std::size_t rowSize = std::size_t(size.x) * 4;
    std::vector<std::uint8_t> pixels(rowSize * size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    for (std::size_t alpha = 3; alpha < pixels.size(); alpha += 4)
        pixels[alpha] = 255;

    TexturePtr picture = Texture::Create(size.x, size.y);
    for (int row = 0; row < size.y; ++row)
        picture->Write(0, size.y - 1 - row, size.x, 1, std::span(pixels).subspan(row * rowSize, rowSize));
    return picture;
}

void Display::SavePng(const std::filesystem::path& path)
{
    const TexturePtr picture = Capture();
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    if (!stbi_write_png(path.c_str(), picture->Width(), picture->Height(), 4, picture->Pixels().data(), 0))
        throw std::runtime_error(fmt::format("Cannot write {}", path.string()));
}

bool Display::IsVisible() const
{
    const glm::ivec2 size = _parts->window.PixelSize();
    return size.x > 0 && size.y > 0 && !(SDL_GetWindowFlags(_parts->window) & SDL_WINDOW_MINIMIZED);
}

}
