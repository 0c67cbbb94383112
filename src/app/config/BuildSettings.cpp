#include "app/config/BuildSettings.h"

#include "engine/core/Files.h"
#include "engine/core/RunLocal.h"
#include "engine/storage/Cipher.h"

#include <fmt/format.h>

using namespace engine;

static void RequireLength(std::string_view name, const std::string& text, size_t length)
{
    if (text.size() != length)
        throw DataError(fmt::format("{}: must be {} characters long, not {}", name, length, text.size()));
}

void FromJson(const Json& json, BuildSettings& settings)
{
    json.ReadFields(settings);
    RequireLength("saveKey", settings.saveKey, Aes::KeySize);
    RequireLength("saveIv", settings.saveIv, Aes::IvSize);
}

const BuildSettings& BuildSettings::Instance()
{
    static RunLocal<std::optional<BuildSettings>> settings;
    if (!*settings)
        *settings = Json::Load<BuildSettings>(Files::ProgramFolder() / "config" / "game.json");
    return **settings;
}
