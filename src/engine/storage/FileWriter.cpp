/*
 * Runs named jobs one after another on a background thread. Post puts a job in _waiting, Work runs
 * it and moves it to _finished, and ReportFinished logs its failure or runs its callbacks, at the
 * input phase or inside Drain. Callbacks therefore run on the thread that calls these and not on
 * the writer's. Write posts a job that replaces a file by way of a temporary one.
 */
#include "engine/storage/FileWriter.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Strings.h"
#include "engine/scene/Application.h"
#include "engine/scene/Frame.h"

#include <fcntl.h>
#include <unistd.h>

#include <condition_variable>
#include <csignal>
#include <mutex>
#include <thread>

namespace engine::FileWriter
{

namespace
{

struct Job
{
    std::string name;
    std::function<void()> run;
    // Holds more than one when several posts were merged into this job.
    std::vector<std::function<void()>> callbacks;
    std::optional<std::string> failure;
};

/// The `<name>.<pid>.tmp` files of processes that were killed in the middle of a write.
void RemoveLeftovers(const std::filesystem::path& folder)
{
    std::error_code error;
    for (const std::filesystem::path& file : std::filesystem::directory_iterator(folder, error))
    {
        // For "save.json.123.tmp" the stem is "save.json.123" and its extension ".123", which
        // gives the pid 123.
        const std::string owner = file.stem().extension();
        const auto pid = file.extension() == ".tmp" && !owner.empty() ? Strings::Parse<int>(owner.substr(1)) : 0;
        // Signal 0 sends nothing and just asks whether the process exists; ESRCH says that it does
        // not. The pid must be above 0, because kill takes 0 and negative numbers for groups of
        // processes.
        if (pid > 0 && kill(*pid, 0) != 0 && errno == ESRCH)
            remove(file, error);
    }
}

class Writer : public Object
{
public:
    Writer()
    {
        Frame::On(Phase::Input).Subscribe(this, [this] { ReportFinished(); });
        App().OnMustPersist.Subscribe(this, &Writer::Drain);
        Post("leftovers", [folder = App().DataFolder()] { RemoveLeftovers(folder); }, {});
    }

    ~Writer() override
    {
        {
            const std::lock_guard lock(_mutex);
            // Work checks this after _waiting, so jobs that still wait are run before the join
            // returns.
            _isClosing = true;
        }
        _changed.notify_all();
        _thread.join();
    }

    void Post(std::string name, std::function<void()> run, std::function<void()> onDone)
    {
        const std::lock_guard lock(_mutex);
        const auto same = std::ranges::find(_waiting, name, &Job::name);
        // A waiting job of the same name keeps its place and its callbacks but gets the new work.
        // Two quick writes of one file thus become one, and both callbacks follow it. A job that
        // is already running has left the list and is not changed.
        Job& job = same != _waiting.end() ? *same : _waiting.emplace_back();
        job.name = std::move(name);
        job.run = std::move(run);
        if (onDone)
            job.callbacks.push_back(std::move(onDone));
        _changed.notify_all();
    }

    void Drain()
    {
        // Callbacks may post new jobs, so this goes round until a wait ends with nothing to
        // report. The lock is released before ReportFinished, which takes the same mutex.
        do
        {
            std::unique_lock lock(_mutex);
            // A running job is no longer in _waiting, hence the second condition.
            _changed.wait(lock, [this] { return _waiting.empty() && !_isBusy; });
        } while (ReportFinished());
    }

private:
    bool ReportFinished()
    {
        std::vector<Job> finished;
        {
            const std::lock_guard lock(_mutex);
            // Taken out under the lock but reported without it, since a callback may call Post.
            finished.swap(_finished);
        }
        for (const Job& job : finished)
            Report(job);
        return !finished.empty();
    }

    static void Report(const Job& job)
    {
        if (job.failure)
            return Log::Error("Could not write {}: {}", job.name, *job.failure);
        for (const auto& callback : job.callbacks)
            Guarded(App(), callback);
    }

    void Work()
    {
        std::unique_lock lock(_mutex);
        while (true)
        {
            _changed.wait(lock, [this] { return !_waiting.empty() || _isClosing; });
            // Empty after the wait means that the writer is closing.
            if (_waiting.empty())
                return;
            Job job = std::move(_waiting.front());
            _waiting.pop_front();
            _isBusy = true;
            // Post must not have to wait for the disk while a job runs.
            lock.unlock();
            try
            {
                job.run();
            }
            catch (const std::exception& error)
            {
                // An exception that left the thread's function would end the process, so its text
                // is kept for Report.
                job.failure = error.what();
            }
            lock.lock();
            // Added under the same lock that clears _isBusy, so a Drain that sees the writer idle
            // also finds this result.
            _finished.push_back(std::move(job));
            _isBusy = false;
            _changed.notify_all();
        }
    }

    std::mutex _mutex;
    // Work and Drain wait on it for different conditions, so notify_all is used to reach both.
    std::condition_variable _changed;
    std::deque<Job> _waiting;
    std::vector<Job> _finished;
    bool _isBusy = false;
    bool _isClosing = false;
    // Declared last because the thread starts at once and uses the members above.
    std::thread _thread{&Writer::Work, this};
};

RunLocal<Writer> writer;

/// An open file or folder; every failure is a std::system_error.
class Descriptor
{
public:
    Descriptor(const std::filesystem::path& path, int flags) : _id(Check(open(path.c_str(), flags | O_CLOEXEC, 0600)))
    {
    }
    // A copy would close the same descriptor twice.
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() { close(_id); }

    void Write(std::string_view text) const
    {
        // write may take less than it is given, so the loop goes on with the rest.
        while (!text.empty())
            text.remove_prefix(Check(write(_id, text.data(), text.size())));
    }

    void Sync() const { Check(fsync(_id)); }

private:
    static int Check(long result)
    {
        if (result < 0)
            throw std::system_error(errno, std::generic_category());
        return int(result);
    }

    int _id;
};

void ReplaceFile(const std::filesystem::path& file, std::string_view text)
{
    const std::filesystem::path folder = absolute(file).parent_path();
    // Lies beside the target, so that rename can swap it in as one step. The pid keeps processes
    // apart and tells RemoveLeftovers whose file it was.
    const std::filesystem::path temporary = fmt::format("{}.{}.tmp", file.string(), getpid());
    create_directories(folder);
    try
    {
        const Descriptor output(temporary, O_WRONLY | O_CREAT | O_TRUNC);
        output.Write(text);
        // Without this, a power cut after the rename could leave the new name with incomplete
        // content.
        output.Sync();
        rename(temporary, file);
    }
    catch (...)
    {
        unlink(temporary.c_str());
        throw;
    }
    // The rename is a change to the folder, which needs its own sync to last.
    Descriptor(folder, O_RDONLY | O_DIRECTORY).Sync();
}

}

void Write(const std::filesystem::path& file, std::string text, std::function<void()> onWritten)
{
    Post(file.string(), [file, text = std::move(text)] { ReplaceFile(file, text); }, std::move(onWritten));
}

void Post(std::string name, std::function<void()> job, std::function<void()> onDone)
{
    writer->Post(std::move(name), std::move(job), std::move(onDone));
}

void Drain()
{
    if (writer.Exists())
        writer->Drain();
}

bool SetAside(const std::filesystem::path& file)
{
    const std::filesystem::path damaged = file.string() + ".damaged";
    std::error_code error;
    if (exists(damaged, error))
    {
        // If "x.damaged" and "x.damaged.1" exist, the former becomes "x.damaged.2", and the file
        // now set aside takes the plain name.
        int number = 1;
        while (std::filesystem::exists(fmt::format("{}.{}", damaged.string(), number), error))
            ++number;
        rename(damaged, fmt::format("{}.{}", damaged.string(), number), error);
    }
    rename(file, damaged, error);
    if (error)
        Log::Error("Could not set {} aside: {}", file.string(), error.message());
    return !error;
}

}
