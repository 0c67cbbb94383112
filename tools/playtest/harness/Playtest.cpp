#include "playtest/harness/Playtest.h"

#include "engine/platform/Display.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Screen.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/text/Label.h"
#include "playtest/harness/StateHash.h"

#include <fstream>

#include <sys/resource.h>

namespace playtest
{
namespace
{

using Clock = std::chrono::steady_clock;

/// Noon UTC on 1 March 2027: a fixed calendar keeps runs repeatable.
constexpr std::chrono::seconds FirstDay(1803902400);
constexpr int FramesBetweenTextChecks = 20;

float MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<float, std::milli>(Clock::now() - start).count();
}

double Rounded(double value)
{
    return std::round(value * 1000) / 1000;
}

Json Percentiles(std::vector<float> samples)
{
    std::ranges::sort(samples);
    const auto at = [&](std::size_t percent) {
        return samples.empty() ? 0.0 : Rounded(samples[samples.size() * percent / 100]);
    };
    return Json::Object({{"p50", at(50)}, {"p99", at(99)}});
}

int PeakRssMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<int>(usage.ru_maxrss / 1024);
}

}

Playtest::Playtest(Options given) : options(std::move(given)), random(~options.seed), _calendar(FirstDay)
{
    if (options.shotsFolder.empty())
        return;
    std::filesystem::create_directories(options.shotsFolder);
    OpenDisplay();
}

Playtest::~Playtest() = default;

void Playtest::OpenDisplay()
{
    _display =
        std::make_unique<Display>(Display::Options{.size = options.size, .offscreen = true, .compileAhead = true});
}

void Playtest::Start(std::function<void()> launch)
{
    Quit();
    _launch = std::move(launch);
    _application.emplace(Application::Options{options.dataFolder, options.seed + 1000003u * _runs++, _calendar});
    Screen::SetSize(options.size);
    if (_display)
        _display->Connect();
    if (options.verbose)
        Log::SetPrintedLevel(Log::Level::Info);
    _launch();
}

void Playtest::Quit()
{
    if (!IsRunning())
        return;
    _stateHash = HashState(_stateHash);
    _calendar = Time::UtcNow() + std::chrono::seconds(5);

    // The count is gone with the run, and teardown can still add to it.
    int uncaught = 0;
    _application->OnMustPersist.Subscribe(*_application, [&uncaught] { uncaught = UncaughtCount(); });
    _application.reset();
    _uncaught += std::max(0, uncaught - std::exchange(_allowedUncaught, 0));
}

void Playtest::Restart()
{
    Start(_launch);
    Expect(_uncaught == 0, "no exception while quitting");
}

void Playtest::Resize(Vec2 size)
{
    options.size = size;
    Screen::SetSize(size);
    if (!_display)
        return;
    _display.reset();
    OpenDisplay();
    _display->Connect();
}

void Playtest::Step(int frames)
{
    for (int i = 0; i < frames; ++i)
        StepOnce();
}

void Playtest::StepOnce()
{
    Expect(IsRunning(), "the game is still running");
    const auto start = Clock::now();
    _application->Step(FrameSeconds);
    _simMs.push_back(MillisecondsSince(start));
    ++_frames;

    Expect(UncaughtCount() <= _allowedUncaught, "no uncaught exception");
    RunFrameChecks();
    if (_frames % FramesBetweenTextChecks == 0)
        CheckTexts();
    if (_display && _frames % options.drawEvery == 0)
        Draw();

    if (_application->Requested() == Application::Request::Quit)
        Quit();
    else if (_application->Requested() == Application::Request::Restart)
        Restart();
}

void Playtest::Wait(double seconds)
{
    Step(static_cast<int>(std::lround(seconds / FrameSeconds)));
}

bool Playtest::TryUntil(const std::function<bool()>& condition, double seconds)
{
    for (const double end = Seconds() + seconds; !condition(); Step())
        if (Seconds() >= end)
            return false;
    return true;
}

void Playtest::Until(std::string_view goal, const std::function<bool()>& condition, double seconds)
{
    if (!TryUntil(condition, seconds))
        throw Failure(fmt::format("Not reached within {0} s: {1}", seconds, goal));
}

void Playtest::Say(std::string_view line) const
{
    fmt::print("[{0:7.1f}] {1}\n", Seconds(), line);
    std::fflush(stdout);
}

void Playtest::Shot(std::string_view name)
{
    Photograph(name);
    CheckTexts();
}

void Playtest::Photograph(std::string_view name)
{
    if (!_display)
        return;
    Draw(name);
    _display->SavePng(options.shotsFolder / fmt::format("{0:02}-{1}.png", ++_shots, name));
}

void Playtest::Draw(std::string_view shot)
{
    const int chosenQuality = Graphics::Quality();
    Graphics::SetQuality(options.quality.value_or(chosenQuality));
    const auto start = Clock::now();
    const DrawStats stats = _display->Draw();
    _display->Finish();
    _drawnFrames.push_back({_frames, MillisecondsSince(start), stats, std::string(shot)});
    Graphics::SetQuality(chosenQuality);

    _mostDrawn.drawCalls = std::max(_mostDrawn.drawCalls, stats.drawCalls);
    _mostDrawn.triangles = std::max(_mostDrawn.triangles, stats.triangles);
}

void Playtest::CheckTexts() const
{
    for (const Ref<Label>& label : Widgets::VisibleLabels())
        if (label->Text().find("ERROR: Key (") != std::string::npos)
            throw Failure(fmt::format("{0} shows a missing text: {1}", label->node->DebugName(), label->Text()));
}

void Playtest::Report(std::string key, Json value)
{
    _figures.Set(std::move(key), std::move(value));
}

void Playtest::AfterEachFrame(Lifetime owner, std::function<void()> check)
{
    _frameChecks.emplace_back(owner, std::move(check));
}

void Playtest::RunFrameChecks()
{
    std::erase_if(_frameChecks, [](const auto& entry) { return !entry.first.IsAlive(); });
    // One that throws leaves the others to run all the same; the first exception goes on.
    std::exception_ptr thrown;
    for (std::size_t i = 0; i < _frameChecks.size(); ++i)
        if (const auto [owner, check] = _frameChecks[i]; owner.IsAlive()) // A copy: a check may add others.
            try
            {
                check();
            }
            catch (...)
            {
                if (!thrown)
                    thrown = std::current_exception();
            }
    if (thrown)
        std::rethrow_exception(thrown);
}

void Playtest::ResetTimings()
{
    _simMs.clear();
    _drawnFrames.clear();
    _mostDrawn = {};
}

Json Playtest::Summary(bool ok) const
{
    Json summary = Json::Object({{"ok", ok},
                                 {"frames", _frames},
                                 {"wallSeconds", Rounded(MillisecondsSince(_startedAt) / 1000)},
                                 {"uncaught", _uncaught},
                                 {"stateHash", fmt::format("{0:016x}", _stateHash)},
                                 {"simMs", Percentiles(_simMs)},
                                 {"peakRssMb", PeakRssMb()}});
    for (const auto& [key, value] : _figures.Entries())
        summary.Set(key, value);
    if (_display)
    {
        std::vector<float> drawMs;
        for (const DrawnFrame& drawn : _drawnFrames)
            drawMs.push_back(drawn.ms);
        summary.Set("drawMs", Percentiles(std::move(drawMs)));
        summary.Set("drawCalls", _mostDrawn.drawCalls);
        summary.Set("triangles", _mostDrawn.triangles);
    }
    return summary;
}

void Playtest::WriteDrawnFrames(const std::filesystem::path& path) const
{
    std::string lines =
        "frame,ms,drawCalls,triangles,passes,shadowPasses,programsCompiled,texturesUploaded,"
        "texelsUploaded,meshesUploaded,verticesMerged,glyphsRasterized,textsShaped,meshesLeftOut,shot\n";
    for (const auto& [frame, ms, stats, shot] : _drawnFrames)
        lines += fmt::format("{},{:.3f},{},{},{},{},{},{},{},{},{},{},{},{},{}\n", frame, ms, stats.drawCalls,
                             stats.triangles, stats.passes, stats.shadowPasses, stats.programsCompiled,
                             stats.texturesUploaded, stats.texelsUploaded, stats.meshesUploaded, stats.verticesMerged,
                             stats.glyphsRasterized, stats.textsShaped, stats.meshesLeftOut, shot);
    std::ofstream file(path, std::ios::binary);
    file << lines;
    if (!file.flush())
        throw Failure(fmt::format("Cannot write {0}", path.string()));
}

}
