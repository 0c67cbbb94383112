#pragma once

#include "engine/Engine.h"
#include "engine/core/Json.h"
#include "engine/render/DrawStats.h"
#include "engine/scene/Application.h"
#include "playtest/harness/Options.h"
#include "playtest/harness/Scenario.h"

namespace engine
{
class Display;
}

namespace playtest
{

/// A goal was missed or a check did not hold.
struct Failure : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

/// Runs a game at 60 steps a second of simulated time, watches it and measures it. A scenario reads from top to
/// bottom: each call returns once the game time it needs has passed. Scenarios act through Hands alone.
class Playtest
{
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    explicit Playtest(Options options);
    ~Playtest();

    /// Begins a run; `launch` registers the game's scenes and loads the first.
    void Start(std::function<void()> launch);
    /// Quits as closing the window does.
    void Quit();
    /// Quits and starts the same game again on the same data folder.
    void Restart();
    bool IsRunning() const { return _application.has_value(); }
    void Resize(Vec2 size);
    /// Null without --shots.
    Display* Window() const { return _display.get(); }

    /// When the game asks to quit or to restart, that is done before this returns.
    void Step(int frames = 1);
    void Wait(double seconds);
    /// False when the condition does not come true in time.
    bool TryUntil(const std::function<bool()>& condition, double seconds);
    /// Fails, naming the goal, when the condition does not come true in time.
    void Until(std::string_view goal, const std::function<bool()>& condition, double seconds = 10);

    template <class... Args>
    void Expect(bool holds, fmt::format_string<Args...> what, Args&&... args) const
    {
        if (!holds)
            throw Failure("Expected: " + fmt::format(what, std::forward<Args>(args)...));
    }

    /// Prints a line of the story, with the simulated time.
    void Say(std::string_view line) const;
    /// Marks a moment worth seeing: with --shots it is written as NN-name.png.
    void Shot(std::string_view name);
    /// The picture alone, without looking for missing texts.
    void Photograph(std::string_view name);
    /// Adds a figure to the last line.
    void Report(std::string key, Json value);
    /// Forgets the timings so far, so that they describe what follows.
    void ResetTimings();
    /// Runs `check` after every frame while `owner` lives, after those given before. It may throw, which ends
    /// whatever the scenario was waiting for once the other checks have run.
    void AfterEachFrame(Lifetime owner, std::function<void()> check);

    double Seconds() const { return static_cast<double>(_frames) * FrameSeconds; }
    /// The most in any one frame.
    DrawStats MostDrawn() const { return _mostDrawn; }
    /// The exceptions of the runs that have ended, less those allowed.
    int Uncaught() const { return _uncaught; }
    /// Allows one more uncaught exception in this run, for an action whose task is meant to fail where nobody
    /// waits for it (a refused sign-in button).
    void AllowUncaught() { ++_allowedUncaught; }
    Json Summary(bool ok) const;
    /// Writes a line for each frame drawn since the timings were reset: its time, what it drew and what else it did.
    void WriteDrawnFrames(const std::filesystem::path& path) const;

    Options options;
    /// For the scenario's own choices; the game's stream is left alone.
    RandomStream random;

private:
    struct DrawnFrame
    {
        std::int64_t frame;
        float ms;
        DrawStats stats;
        /// The screenshot it was drawn for; empty for the frames drawn between them.
        std::string shot;
    };

    void OpenDisplay();
    void StepOnce();
    void Draw(std::string_view shot = {});
    void CheckTexts() const;
    void RunFrameChecks();

    std::function<void()> _launch;
    std::unique_ptr<Display> _display;
    std::optional<Application> _application;
    std::chrono::system_clock::time_point _calendar;
    std::chrono::steady_clock::time_point _startedAt = std::chrono::steady_clock::now();
    int _runs = 0;
    int _shots = 0;
    std::int64_t _frames = 0;
    int _uncaught = 0;
    int _allowedUncaught = 0;
    std::uint64_t _stateHash = 0;
    std::vector<float> _simMs;
    std::vector<DrawnFrame> _drawnFrames;
    DrawStats _mostDrawn;
    Json _figures = Json::Object();
    std::vector<std::pair<Lifetime, std::function<void()>>> _frameChecks;
};

}
