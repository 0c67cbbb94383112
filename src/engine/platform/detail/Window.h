#pragma once

#include "engine/platform/Device.h"
#include "engine/platform/Display.h"

#include <SDL.h>

namespace engine::detail
{

/// SDL, one window and its OpenGL ES 3 context.
class Window
{
public:
    explicit Window(const Display::Options& options);
    Window(const Window&) = delete;
    ~Window() { Close(); }

    operator SDL_Window*() const { return _window; }
    glm::ivec2 PixelSize() const;
    /// Pixels for each unit in which the mouse is reported; above 1 on a dense screen.
    float PixelDensity() const;

    /// The first haptic device that can rumble; none in a window that nobody sees, or without such a device.
    Device::Vibrator Vibrator();

private:
    [[noreturn]] void Fail(std::string_view what);
    void Close();
    void Vibrate(const Device::Vibration& vibration);

    SDL_Window* _window = nullptr;
    SDL_GLContext _context = nullptr;
    SDL_Haptic* _vibrator = nullptr;
};

}
