#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine
{

class Json;

namespace detail
{
struct ClipFile;
}

/// An Ogg Vorbis file of the assets folder. Cheap to copy. An empty clip plays nothing.
class AudioClip
{
public:
    AudioClip() = default;
    /// "sounds/jump.ogg"; "" is the empty clip. A missing or broken file is logged once, and is silent and of no
    /// length.
    explicit AudioClip(std::string_view path);

    explicit operator bool() const { return _file != nullptr; }
    bool operator==(const AudioClip&) const = default;

    std::string_view Path() const;
    /// In seconds.
    float Length() const;

private:
    friend class AudioSource;

    std::shared_ptr<const detail::ClipFile> _file;
};

/// In a data file a clip is its path.
void FromJson(const Json& json, AudioClip& clip);

}
