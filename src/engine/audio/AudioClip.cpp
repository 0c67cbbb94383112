/*
 * Turns paths into ClipFile objects through one table per run, so clips of the same path share one
 * file and compare equal. The table's own reference keeps a file loaded until ReleaseUnusedClips
 * drops it.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/detail/ClipFile.h"
#include "engine/core/Json.h"
#include "engine/core/RunLocal.h"

#include <map>

namespace engine
{
namespace
{

RunLocal<std::map<std::string, std::shared_ptr<const detail::ClipFile>, std::less<>>> files;

}

AudioClip::AudioClip(std::string_view path)
{
    if (path.empty())
        return;
    auto known = files->find(path);
    if (known == files->end())
        known = files->emplace(path, std::make_shared<detail::ClipFile>(std::string(path))).first;
    _file = known->second;
}

std::string_view AudioClip::Path() const
{
    return _file ? _file->path : std::string_view();
}

float AudioClip::Length() const
{
    return _file ? _file->length : 0;
}

void FromJson(const Json& json, AudioClip& clip)
{
    clip = AudioClip(json.As<std::string>());
}

void detail::ReleaseUnusedClips()
{
    // A count of 1 is the table's own; a clip or a playing voice raises it.
    std::erase_if(*files, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}
