/*
 * Reads the bytes of a clip whole but takes only the length from them; Decode opens a new decoder
 * over the same bytes on each call.
 */
#include "engine/audio/detail/ClipFile.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace engine::detail
{
namespace
{

// The decoder reads the bytes in place, so they must outlive the stream. Null when they are not
// Ogg or cannot be opened.
std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> Open(const std::string& bytes)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    return {bytes.starts_with("OggS") ? stb_vorbis_open_memory(data, int(bytes.size()), nullptr, nullptr) : nullptr,
            stb_vorbis_close};
}

}

// `path` is declared before `bytes`, so it is already set when the file is read.
ClipFile::ClipFile(std::string assetPath)
    : path(std::move(assetPath)), bytes(Files::Read(Files::Asset(path)).value_or(""))
{
    if (const auto stream = Open(bytes))
        length = stb_vorbis_stream_length_in_seconds(stream.get());
    if (length <= 0)
        Log::Error("The clip {} is missing or is not Ogg Vorbis", path);
}

Samples ClipFile::Decode() const
{
    const auto stream = Open(bytes);
    if (!stream)
        return {};

    const stb_vorbis_info info = stb_vorbis_get_info(stream.get());
    Samples samples{.channels = std::min(info.channels, 2), .rate = int(info.sample_rate)};
    std::array<std::int16_t, 8192> block;
    // Frames count samples per channel: the block holds 4096 stereo frames. 0 marks the end.
    while (const int frames =
               stb_vorbis_get_samples_short_interleaved(stream.get(), samples.channels, block.data(), block.size()))
        samples.values.insert(samples.values.end(), block.begin(), block.begin() + frames * samples.channels);
    return samples;
}

}
