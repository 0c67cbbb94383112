#include "engine/platform/Assets.h"

#include "engine/audio/detail/ClipFile.h"
#include "engine/render/detail/AssetCache.h"

namespace engine::Assets
{

void ReleaseUnused()
{
    // Models first: they hold pictures of their own.
    detail::ReleaseUnusedModels();
    detail::ReleaseUnusedTextures();
    detail::ReleaseUnusedClips();
}

}
