/*
 * Keeps one set of build settings for the run.
 */
#include "app/config/BuildSettings.h"

#include "engine/core/Files.h"
#include "engine/core/RunLocal.h"

using namespace engine;

static RunLocal<std::optional<BuildSettings>> settings;

const BuildSettings& BuildSettings::Instance()
{
    // Already filled if Replace came first, and then the file is not read.
    if (!*settings)
        *settings = Json::Load<BuildSettings>(Files::ProgramFolder() / "config" / "game.json");
    return **settings;
}

void BuildSettings::Replace(BuildSettings replacement)
{
    *settings = std::move(replacement);
}
