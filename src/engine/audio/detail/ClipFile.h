#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine::detail
{

struct Samples
{
    /// Interleaved when there are two channels.
    std::vector<std::int16_t> values;
    int channels = 1;
    int rate = 0;
};

/// Forgets the files that no clip holds any more.
void ReleaseUnusedClips();

/// A clip as it is on disk. Only its length is read until somebody can hear it.
struct ClipFile
{
    explicit ClipFile(std::string assetPath);

    /// Safe on any thread.
    Samples Decode() const;

    std::string path;
    std::string bytes;
    float length = 0;
};

}
