/*
 * Finds files relative to the executable and reads them whole, as raw bytes.
 */
#include "engine/core/Files.h"

#include <array>
#include <cstdio>
#include <memory>

namespace engine::Files
{

const std::filesystem::path& ProgramFolder()
{
    // Independent of the working directory; the link is read only once.
    static const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return folder;
}

std::filesystem::path Asset(std::string_view path)
{
    return ProgramFolder() / "assets" / path;
}

std::optional<std::string> Read(const std::filesystem::path& path)
{
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file)
        return std::nullopt;
    std::string contents;
    std::array<char, 16384> block;
    while (const std::size_t size = std::fread(block.data(), 1, block.size(), file.get()))
        contents.append(block.data(), size);
    // fread also returns 0 on an error, so without this a half-read file would pass as complete.
    if (std::ferror(file.get()))
        return std::nullopt;
    return contents;
}

}
