#pragma once

#include <filesystem>
#include <functional>
#include <string>

/// The one thread that writes to the disk, so that the frame never waits for it. Failures are logged.
/// It is drained when the application quits or goes to the background.
namespace engine::FileWriter
{

/// Replaces the file whole or not at all. Of several texts waiting for one file only the newest is written.
/// `onWritten` runs on the main thread once this text, or a newer one, is on the disk; let it hold Refs, as that may
/// be after the services are gone.
void Write(const std::filesystem::path& file, std::string text, std::function<void()> onWritten = {});
/// Runs `job`, which fails by throwing, on the writer's thread. It takes the place of a waiting job of that name.
void Post(std::string name, std::function<void()> job, std::function<void()> onDone = {});
/// Waits for every job, and for those that their callbacks start.
void Drain();

/// Renames an unreadable file to `<name>.damaged`, at once, so that nothing overwrites it. False when that failed.
/// One set aside earlier moves on to `<name>.damaged.1`, `.2`...: it may be the only copy worth having.
bool SetAside(const std::filesystem::path& file);

}
