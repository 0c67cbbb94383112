#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <map>

namespace engine
{

/// Named lists of numbers that the artist attached to a part of a model, such as "size".
using ModelExtras = std::map<std::string, std::vector<float>, std::less<>>;

/// The keyframes of one property of one part, which is found by its name.
struct AnimationTrack
{
    enum class Property
    {
        Position,
        Rotation,
        Scale
    };

    std::string target;
    Property property = Property::Position;
    /// Holds each value until the next key, in place of blending.
    bool stepped = false;
    /// Ascending, never empty, and as many as `values`.
    std::vector<float> times;
    /// Local x, y, z, and for a rotation w.
    std::vector<Vec4> values;
};

struct AnimationClip
{
    std::string name;
    float length = 0;
    std::vector<AnimationTrack> tracks;
};

struct Model;
using ModelPtr = std::shared_ptr<const Model>;

/// The contents of a glTF file, in the engine's space. AddModel turns one into scene objects.
struct Model
{
    struct Part
    {
        std::string name;
        Vec3 position;
        Quat rotation = NoRotation;
        Vec3 scale{1};
        /// Indices into `parts`.
        std::vector<int> children;
        MeshPtr mesh;
        /// The mesh of a child named "Far", which is not listed among the children.
        MeshPtr farMesh;
        MaterialPtr material;
        /// An index into `skins`, or -1.
        int skin = -1;
        ModelExtras extras;
    };

    struct Skin
    {
        /// Indices into `parts`.
        std::vector<int> bones;
        std::vector<Mat4> inverseBindPoses;
    };

    std::string path;
    std::vector<Part> parts;
    std::vector<int> roots;
    std::vector<Skin> skins;
    std::vector<MaterialPtr> materials;
    std::vector<AnimationClip> clips;

    /// The model at an asset path such as "models/store.glb", read once in a run.
    /// One that is missing or broken is logged and comes back as a magenta cube.
    static ModelPtr Load(std::string_view path);

    /// Null when there is none of that name.
    const Part* FindPart(std::string_view name) const;
    const AnimationClip* FindClip(std::string_view name) const;
    MaterialPtr FindMaterial(std::string_view name) const;
};

}
