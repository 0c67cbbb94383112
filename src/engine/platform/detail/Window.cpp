/*
 * Brings up SDL, then a window, then its OpenGL ES 3 context, and last a haptic device if one can
 * rumble. Hints come before SDL_Init and GL attributes before the window, since SDL reads them at
 * those moments. A failed display step goes through Fail, which closes what was opened so far and
 * throws. The destructor ends in the same Close.
 */
#include "engine/platform/detail/Window.h"

#include "engine/render/detail/GlName.h"

#include <fmt/format.h>

#include <dlfcn.h>
#include <link.h>

namespace engine::detail
{

namespace
{

/// The GL driver never frees its globals, which a leak checker takes for lost once the driver has been unloaded.
void KeepLibrariesLoaded()
{
    // The names are gathered first and opened afterwards, so that dlopen does not run while the
    // loader is still walking its list.
    std::vector<std::string> paths;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* list) {
            static_cast<decltype(paths)*>(list)->emplace_back(library->dlpi_name);
            return 0;
        },
        &paths);
    // RTLD_NOLOAD loads nothing new: it only adds RTLD_NODELETE to a library that is already in,
    // which a later dlclose then leaves in memory.
    for (const std::string& path : paths)
        dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

}

Window::Window(const Display::Options& options)
{
    // Left to itself, SDL settles for a driver that shows nothing, and Wayland complains where it has no session.
    // SDL_VIDEODRIVER still overrides this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm");
    if (options.offscreen)
    {
        // Override priority beats the driver list above and the environment variable too.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // SDL then leaves SIGINT and SIGTERM alone instead of turning them into quit events.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // Neither kind of input is imitated from the other, so one press does not arrive both as a
    // touch and as a click.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        Fail("Cannot open a display");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x,
                               options.size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // A missing window leaves the context null as well, so one check covers both failures.
    _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
    if (!_context)
        Fail("Cannot start OpenGL ES 3");
    if (__has_feature(address_sanitizer))
        KeepLibrariesLoaded();

    // Rumble is optional: a failure here leaves `_vibrator` null and the window goes on without
    // it.
    if (!options.offscreen && SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0)
        _vibrator = SDL_HapticOpen(0);
    if (_vibrator && SDL_HapticRumbleInit(_vibrator) != 0)
    {
        SDL_HapticClose(_vibrator);
        _vibrator = nullptr;
    }
}

glm::ivec2 Window::PixelSize() const
{
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    return size;
}

float Window::PixelDensity() const
{
    int width = 0;
    SDL_GetWindowSize(_window, &width, nullptr);
    // A window 800 units wide with 1600 pixels across gives 2. A width of 0 gives 1 instead of a
    // division by zero.
    return width > 0 ? float(PixelSize().x) / float(width) : 1;
}

Device::Vibrator Window::Vibrator()
{
    // The callback below captures `this`, so it must not be called once the window is gone.
    if (!_vibrator)
        return {};
    // A rumble is always played at a strength of its own.
    return {.hasAmplitudeControl = true, .vibrate = [this](const Device::Vibration& vibration) { Vibrate(vibration); }};
}

void Window::Vibrate(const Device::Vibration& vibration)
{
    // 0..255 becomes 0..1, so 51 plays at 0.2; without an amplitude the rumble has full strength.
    const float strength = vibration.amplitude ? float(std::clamp(*vibration.amplitude, 0, 255)) / 255 : 1.0f;
    // SDL_HAPTIC_INFINITY would rumble until stopped, so the longest length stays one below it.
    const auto length = Uint32(std::clamp<std::int64_t>(vibration.milliseconds, 0, SDL_HAPTIC_INFINITY - 1));
    if (SDL_HapticRumblePlay(_vibrator, strength, length) != 0)
        throw Device::DeviceError(fmt::format("The vibrator refused: {}", SDL_GetError()));
}

void Window::Fail(std::string_view what)
{
    // The message is put together before Close, whose SDL calls may replace the error text. Close
    // is called by hand because a constructor that throws never reaches the destructor.
    const DisplayError error(fmt::format("{}: {}", what, SDL_GetError()));
    Close();
    throw error;
}

void Window::Close()
{
    // Also runs on a half-built window, hence the null checks. The context goes before its window,
    // and SDL_Quit comes last. The pointers are not reset, so this must run only once for a
    // window.
    gl::ForgetContext();
    if (_vibrator)
        SDL_HapticClose(_vibrator);
    if (_context)
        SDL_GL_DeleteContext(_context);
    if (_window)
        SDL_DestroyWindow(_window);
    SDL_Quit();
}

}
