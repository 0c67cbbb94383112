#pragma once

#include "engine/core/Event.h"

#include <chrono>
#include <filesystem>

namespace engine
{

/// One run of a game, without a screen. Only one exists at a time, and nothing is left of it afterwards.
class Application final : public Object
{
public:
    struct Options
    {
        /// Holds the save files and the preferences.
        std::filesystem::path dataFolder;
        std::uint64_t seed = 1;
        /// The calendar time at which the run begins.
        std::chrono::system_clock::time_point calendar = std::chrono::system_clock::now();
    };

    enum class Request
    {
        None,
        Quit,
        /// Quit, and begin a fresh run in the same process.
        Restart
    };

    explicit Application(Options options);
    /// Raises OnQuitting, then destroys the scenes, the services and every RunLocal.
    ~Application() override;

    static Application& Current();

    /// Runs one frame, all but the drawing.
    void Step(double realSeconds);

    const std::filesystem::path& DataFolder() const { return _options.dataFolder; }

    /// Whoever steps the application ends the run after this frame.
    void Quit() { _request = Request::Quit; }
    void Restart() { _request = Request::Restart; }
    Request Requested() const { return _request; }

    /// For the platform layer.
    void SetInBackground(bool inBackground);

    /// Raised while everything is still there: the last moment to save.
    Event<> OnQuitting;
    /// True on going to the background, false on coming back.
    Event<bool> OnBackground;
    /// Follows the two above, and the teardown: whatever has been saved must reach the disk now.
    Event<> OnMustPersist;

private:
    Options _options;
    Request _request = Request::None;
    bool _isInBackground = false;
};

inline Application& App()
{
    return Application::Current();
}

}
