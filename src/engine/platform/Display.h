#pragma once

#include "engine/core/Math.h"
#include "engine/input/InputEvent.h"
#include "engine/render/DrawStats.h"
#include "engine/render/Texture.h"

#include <filesystem>
#include <stdexcept>

namespace engine
{

/// There is no screen, or no OpenGL ES 3 on it.
struct DisplayError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

/// A window, or a surface that nobody sees, showing the current Application. It may outlive one Application and
/// show the next. Only one exists at a time.
class Display
{
public:
    struct Options
    {
        std::string title;
        glm::ivec2 size{1280, 720};
        bool offscreen = false;
        /// Spends the first frames compiling the shaders that play will need, as a window always does.
        bool compileAhead = false;
    };

    /// Throws DisplayError.
    explicit Display(const Options& options);
    Display(const Display&) = delete;
    ~Display();

    /// Tells a new Application about the screen and, with a real window, about the device.
    void Connect();
    /// Hands what the player has done to the input queue and the Application, and applies the cursor mode.
    void PumpEvents();
    /// As if it came from the window: the console and the immediate-mode panels see it before the game.
    void Deliver(InputEvent event);

    /// Draws the frame; Present then shows it.
    DrawStats Draw();
    void Present();
    /// Waits until the device has finished the drawing, for timing it.
    void Finish();

    /// The picture that Draw made, before Present.
    TexturePtr Capture();
    /// Writes that picture, making the folders on the way. Throws when it cannot.
    void SavePng(const std::filesystem::path& path);

    /// False while the window is minimised or has no size.
    bool IsVisible() const;

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

}
