#include "engine/render/Model.h"

#include "engine/core/Log.h"
#include "engine/render/detail/AssetCache.h"
#include "engine/render/detail/GltfReader.h"

namespace engine
{

namespace
{

RunLocal<detail::AssetCache<const Model>> cache;

Model ReadOrStandIn(std::string_view path)
{
    try
    {
        return detail::ReadGltf(path);
    }
    catch (const std::exception& error)
    {
        Log::Error("Cannot load the model {}: {}", path, error.what());
    }
    const MaterialPtr magenta = Material::Create({.color = Color::Hex(0xFF00FF)});
    // The unit cube shrinks to 0.3 m and is raised by half of that, so it rests on y = 0.
    const Model::Part cube{
        .name = "Cube", .position = {0, 0.15f, 0}, .scale = Vec3(0.3f), .mesh = Mesh::Cube(), .material = magenta};
    return {.path = std::string(path), .parts = {{.name = "Missing", .children = {1}}, cube}, .roots = {0}};
}

template <class Named>
const Named* Find(const std::vector<Named>& list, std::string_view name)
{
    // The result points into the list, so it is valid only while the model lives.
    const auto found = std::ranges::find(list, name, &Named::name);
    return found == list.end() ? nullptr : &*found;
}

}

ModelPtr Model::Load(std::string_view path)
{
    return cache->Get(path, [&] { return std::make_shared<const Model>(ReadOrStandIn(path)); });
}

const Model::Part* Model::FindPart(std::string_view name) const
{
    return Find(parts, name);
}

const AnimationClip* Model::FindClip(std::string_view name) const
{
    return Find(clips, name);
}

MaterialPtr Model::FindMaterial(std::string_view name) const
{
    const auto found = std::ranges::find(materials, name, &Material::name);
    return found == materials.end() ? nullptr : *found;
}

void detail::ReleaseUnusedModels()
{
    cache->ReleaseUnused();
}

}
