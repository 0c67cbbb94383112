/*
 * Reads a binary glTF file into a Model: materials, parts, skins and clips first, then the meshes,
 * then a check of the tree. Numbers pass through Rows, which checks each access against the
 * accessor and its buffer, and points, rotations and matrices are mirrored on the way into the
 * engine's space. Model parts keep the indices of the file's nodes, on which children, roots and
 * bones all rely. Malformed data ends in an exception, either a DataError from Require or the
 * standard one of a failed at().
 */
#include "engine/render/detail/GltfReader.h"

#include "engine/core/Error.h"
#include "engine/core/Files.h"

#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/matrix_decompose.hpp>
#include <tiny_gltf.h>

#include <cstring>
#include <numeric>

namespace engine::detail
{

namespace
{

// glTF is right-handed; negating x brings it into the engine's space and keeps front faces counter-clockwise.
const Vec4 MirrorPoint(-1, 1, 1, 1);
// For a quaternion stored as x, y, z, w. Mirroring x keeps turns about x and reverses those about
// y and z: a quarter turn about y, (0, 0.7, 0, 0.7), becomes (0, -0.7, 0, 0.7).
const Vec4 MirrorRotation(1, -1, -1, 1);
// It is its own inverse, so Mirror * m * Mirror does to the transform m what the two vectors above
// do to points and rotations.
const Mat4 Mirror = glm::scale(Mat4(1), Vec3(MirrorPoint));

void Require(bool condition, const char* complaint)
{
    if (!condition)
        throw DataError(complaint);
}

Color FromLinear(Vec4 linear)
{
    // The sRGB curve, linear near black: 0.5 becomes about 0.735. Alpha is not a colour and stays
    // as it is.
    const auto encode = [](float c) { return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1 / 2.4f) - 0.055f; };
    return {encode(linear.r), encode(linear.g), encode(linear.b), linear.a};
}

template <class Number>
Vec4 ToVec4(std::span<const Number> numbers, Vec4 fallback)
{
    // Components that are absent keep the fallback, so an empty list yields it whole; numbers
    // after the fourth are ignored.
    for (std::size_t i = 0; i < std::min<std::size_t>(numbers.size(), 4); ++i)
        fallback[int(i)] = float(numbers[i]);
    return fallback;
}

/// Checked reading of one accessor's rows, whatever type they are stored as.
class Rows
{
public:
    // Keeps a reference to the accessor and a pointer into the buffer, so the file must outlive
    // the Rows and stay unchanged. An accessor without a buffer view has index -1, which at()
    // refuses.
    Rows(const tinygltf::Model& file, int index) : _accessor(file.accessors.at(index))
    {
        const tinygltf::BufferView& view = file.bufferViews.at(_accessor.bufferView);
        const std::vector<unsigned char>& buffer = file.buffers.at(view.buffer).data;
        _columns = tinygltf::GetNumComponentsInType(_accessor.type);
        _componentSize = tinygltf::GetComponentSizeInBytes(_accessor.componentType);
        _stride = _accessor.ByteStride(view);
        Require(_stride > 0 && _columns > 0 && _componentSize > 0, "an accessor has an unknown type");

        // Must come before the next check, where a count of 0 would make Count() - 1 wrap around.
        Require(std::max({view.byteOffset, _accessor.byteOffset, Count()}) <= buffer.size() && Count() > 0,
                "an accessor is empty or too long");
        const std::size_t start = view.byteOffset + _accessor.byteOffset;
        // The last row needs just its own columns, not a full stride: 3 rows of 12 bytes at a
        // stride of 32 take 2 * 32 + 12 = 76 bytes.
        Require(start + (Count() - 1) * _stride + _columns * _componentSize <= buffer.size(),
                "an accessor reaches past its buffer");
        _data = buffer.data() + start;
    }

    std::size_t Count() const { return _accessor.count; }

    /// The stored number, not scaled to 0..1.
    double Raw(std::size_t row, int column) const
    {
        // Checked on each read because callers use row numbers from elsewhere: an attribute may
        // have fewer rows than the mesh has vertices.
        Require(row < Count() && column < _columns, "an accessor is too short");
        const unsigned char* at = _data + row * _stride + column * _componentSize;
        switch (_accessor.componentType)
        {
        case TINYGLTF_COMPONENT_TYPE_FLOAT:
            return Read<float>(at);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return *at;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            return Read<std::uint16_t>(at);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
            return Read<std::uint32_t>(at);
        }
        // Signed bytes and shorts end up here.
        throw DataError("an accessor has an unsupported component type");
    }

    /// Whole numbers are scaled to 0..1; a missing fourth column reads as 1.
    Vec4 operator[](std::size_t row) const
    {
        const bool whole = _accessor.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT;
        // The largest value of the type: 255 for one byte, 65535 for two. A stored byte of 204
        // thus reads as 0.8.
        const double range = whole ? double((1ull << _componentSize * 8) - 1) : 1;
        Vec4 value(0, 0, 0, 1);
        for (int column = 0; column < std::min(_columns, 4); ++column)
            value[column] = float(Raw(row, column) / range);
        return value;
    }

    std::uint32_t Index(std::size_t row, int column, std::size_t limit) const
    {
        // Uses Raw, since an index must not be scaled. A double holds each 32-bit integer exactly,
        // and the range is checked before the cast, which would be undefined for a number that
        // does not fit.
        const double index = Raw(row, column);
        Require(index >= 0 && index < double(limit), "an index is out of range");
        return std::uint32_t(index);
    }

private:
    // Copies the bytes because nothing ensures that a row is aligned for its type. Integers always
    // pass the finite check; it is there for floats.
    template <class T>
    static double Read(const unsigned char* at)
    {
        T value;
        std::memcpy(&value, at, sizeof value);
        Require(std::isfinite(double(value)), "a number is not finite");
        return value;
    }

    const tinygltf::Accessor& _accessor;
    const unsigned char* _data;
    int _columns, _componentSize, _stride;
};

MeshPtr ReadMesh(const tinygltf::Model& file, const tinygltf::Primitive& primitive)
{
    Require(primitive.mode == TINYGLTF_MODE_TRIANGLES, "a mesh is not made of triangles");
    // Positions are required and set the number of vertices; at() throws when they are missing.
    std::vector<Vertex> vertices(Rows(file, primitive.attributes.at("POSITION")).Count());
    // Runs the store function for each vertex when the attribute exists; otherwise the vertices
    // keep their defaults. An attribute with too few rows throws in Raw, and surplus rows are
    // ignored.
    const auto read = [&](const char* name, auto store) {
        const auto found = primitive.attributes.find(name);
        if (found == primitive.attributes.end())
            return;
        const Rows rows(file, found->second);
        for (std::size_t i = 0; i < vertices.size(); ++i)
            store(vertices[i], rows, i);
    };
    read("POSITION", [](Vertex& vertex, const Rows& rows, auto i) { vertex.position = rows[i] * MirrorPoint; });
    read("NORMAL", [](Vertex& vertex, const Rows& rows, auto i) { vertex.normal = rows[i] * MirrorPoint; });
    read("TEXCOORD_0", [](Vertex& vertex, const Rows& rows, auto i) { vertex.uv = rows[i]; });
    // Vertex colours are linear in glTF and are encoded like those of the materials, then packed
    // into bytes.
    read("COLOR_0", [](Vertex& vertex, const Rows& rows, auto i) { vertex.color = ToBytes(FromLinear(rows[i])); });
    read("WEIGHTS_0", [](Vertex& vertex, const Rows& rows, auto i) {
        // Weights are stored as bytes: 0.25 becomes 63.75 and is rounded to 64.
        vertex.weights = glm::round(glm::clamp(rows[i], 0.0f, 1.0f) * 255.0f);
    });
    read("JOINTS_0", [](Vertex& vertex, const Rows& rows, auto i) {
        // The skin is not known here, so the limit is the one that holds for all meshes. The cast
        // to a byte relies on MaxBones being at most 256.
        for (int slot = 0; slot < 4; ++slot)
            vertex.bones[slot] = std::uint8_t(rows.Index(i, slot, Mesh::MaxBones));
    });

    // Without indices each three vertices in a row form a triangle, so the list starts as 0, 1, 2
    // and so on.
    std::vector<std::uint32_t> indices(vertices.size());
    std::iota(indices.begin(), indices.end(), 0);
    if (primitive.indices >= 0)
    {
        const Rows rows(file, primitive.indices);
        indices.resize(rows.Count());
        // Checked against the vertex count, so that no triangle refers to a vertex that does not
        // exist.
        for (std::size_t i = 0; i < indices.size(); ++i)
            indices[i] = rows.Index(i, 0, vertices.size());
    }
    Require(indices.size() % 3 == 0, "a triangle is incomplete");
    return std::make_shared<Mesh>(std::move(vertices), std::move(indices));
}

// Returns the picture still encoded, as KeepImageEncoded left it. A picture inside the file is cut
// from its buffer; any other was copied into the image by the loader.
std::string ReadImage(const tinygltf::Model& file, const tinygltf::Image& image)
{
    if (image.bufferView < 0)
        return {image.image.begin(), image.image.end()};
    const tinygltf::BufferView& view = file.bufferViews.at(image.bufferView);
    const std::vector<unsigned char>& buffer = file.buffers.at(view.buffer).data;
    // Written as a subtraction because offset plus length could wrap around; the first half keeps
    // the subtraction itself from doing so.
    Require(view.byteOffset <= buffer.size() && view.byteLength <= buffer.size() - view.byteOffset,
            "a picture reaches past its buffer");
    return {reinterpret_cast<const char*>(buffer.data()) + view.byteOffset, view.byteLength};
}

MaterialPtr ReadMaterial(const tinygltf::Model& file, const tinygltf::Material& source, std::string_view path)
{
    // Kept linear at first, since the emissive flag below asks whether the file gave any emission
    // at all.
    const Vec4 emission = ToVec4<double>(source.emissiveFactor, {0, 0, 0, 1});
    Material material{.name = source.name,
                      .color = FromLinear(ToVec4<double>(source.pbrMetallicRoughness.baseColorFactor, Vec4(1))),
                      .emission = FromLinear(emission),
                      .emissive = Vec3(emission) != Vec3(0),
                      .transparent = source.alphaMode != "OPAQUE",
                      .unlit = source.extensions.contains("KHR_materials_unlit"),
                      .doubleSided = source.doubleSided};
    if (const int texture = source.pbrMetallicRoughness.baseColorTexture.index; texture >= 0)
    {
        const tinygltf::Image& image = file.images.at(file.textures.at(texture).source);
        material.texture = Texture::FromFile(ReadImage(file, image), path, {.repeat = true, .mipmaps = true});
    }
    return Material::Create(std::move(material));
}

// Flattens custom properties into lists of floats: 3 becomes {3} and [1, 2] becomes {1, 2}. A
// value of another kind, such as true, leaves an empty list, so its key can still be found.
ModelExtras ReadExtras(const tinygltf::Value& source)
{
    ModelExtras extras;
    for (const std::string& key : source.Keys())
    {
        const tinygltf::Value& value = source.Get(key);
        std::vector<float>& numbers = extras[key];
        if (value.IsNumber())
            numbers.push_back(float(value.GetNumberAsDouble()));
        for (std::size_t i = 0; i < value.ArrayLen(); ++i)
            numbers.push_back(float(value.Get(int(i)).GetNumberAsDouble()));
    }
    return extras;
}

Model::Part ReadPart(const tinygltf::Node& source)
{
    // The file stores x, y, z, w, while the Quat constructor below takes w first. A missing
    // rotation falls back to no turn.
    const Vec4 turn = ToVec4<double>(source.rotation, {0, 0, 0, 1}) * MirrorRotation;
    Model::Part part{.name = source.name,
                     .position = ToVec4<double>(source.translation, Vec4(0)) * MirrorPoint,
                     .rotation = glm::normalize(Quat(turn.w, turn.x, turn.y, turn.z)),
                     .scale = ToVec4<double>(source.scale, Vec4(1)),
                     .children = source.children,
                     .skin = source.skin,
                     .extras = ReadExtras(source.extras)};
    // A node has either a matrix or separate position, rotation and scale. The matrix, when given,
    // overwrites all three.
    if (source.matrix.size() == 16)
    {
        Vec3 skew;
        Vec4 perspective;
        const Mat4 matrix = Mirror * Mat4(glm::make_mat4(source.matrix.data())) * Mirror;
        glm::decompose(matrix, part.scale, part.rotation, part.position, skew, perspective);
    }
    // The length of the rotation is not finite as soon as one of its four numbers is not, so one
    // test covers them.
    Require(IsFinite(part.position) && IsFinite(part.scale) && std::isfinite(glm::length(part.rotation)),
            "a node's pose is not finite");
    return part;
}

Model::Skin ReadSkin(const tinygltf::Model& file, const tinygltf::Skin& source)
{
    Require(source.joints.size() <= Mesh::MaxBones, "a skin has too many bones");
    // The order matters: vertices refer to bones by their place in this list, and inverseBindPoses
    // runs parallel to it.
    Model::Skin skin{.bones = source.joints};
    const Rows rows(file, source.inverseBindMatrices);
    for (std::size_t bone = 0; bone < skin.bones.size(); ++bone)
    {
        // A negative index turns into a huge one in the cast and fails here too.
        Require(std::size_t(skin.bones[bone]) < file.nodes.size(), "a skin names a missing bone");
        Mat4 matrix;
        for (int i = 0; i < 16; ++i)
            matrix[i / 4][i % 4] = float(rows.Raw(bone, i));
        skin.inverseBindPoses.push_back(Mirror * matrix * Mirror);
    }
    return skin;
}

AnimationClip ReadClip(const tinygltf::Model& file, const tinygltf::Animation& source)
{
    using enum AnimationTrack::Property;
    AnimationClip clip{.name = source.name};
    for (const tinygltf::AnimationChannel& channel : source.channels)
    {
        // Weights drive morph targets, which ReadMesh does not read.
        if (channel.target_path == "weights")
            continue;
        const tinygltf::AnimationSampler& sampler = source.samplers.at(channel.sampler);
        // A track finds its part by name rather than by index.
        AnimationTrack track{.target = file.nodes.at(channel.target_node).name,
                             .stepped = sampler.interpolation == "STEP"};
        // Weights were skipped above, so whatever is neither translation nor rotation is taken as
        // scale.
        if (channel.target_path != "translation")
            track.property = channel.target_path == "rotation" ? Rotation : Scale;
        // A scale along x is the same seen in a mirror, so it is left alone.
        const Vec4 mirror = track.property == Position   ? MirrorPoint
                            : track.property == Rotation ? MirrorRotation
                                                         : Vec4(1);
        // A spline stores each value between its two tangents.
        const bool spline = sampler.interpolation == "CUBICSPLINE";
        const Rows times(file, sampler.input), values(file, sampler.output);
        for (std::size_t key = 0; key < times.Count(); ++key)
        {
            track.times.push_back(times[key].x);
            // For a spline, key 2 has its value in row 7, between the tangents in rows 6 and 8,
            // which are dropped.
            track.values.push_back(values[spline ? key * 3 + 1 : key] * mirror);
        }
        // Equal times are allowed. There is at least one key, because Rows refuses an empty
        // accessor, so back() below is valid.
        Require(std::ranges::is_sorted(track.times), "a clip's keys are out of order");
        clip.length = std::max(clip.length, track.times.back());
        clip.tracks.push_back(std::move(track));
    }
    return clip;
}

/// A part has one mesh and one material, so the further primitives of a glTF mesh become children.
void AttachMeshes(const tinygltf::Model& file, Model& model)
{
    const MaterialPtr plain = Material::Create({});
    // Keyed by address, so that nodes sharing a glTF mesh share one Mesh too. The file is not
    // changed meanwhile, which keeps the addresses valid.
    std::map<const tinygltf::Primitive*, MeshPtr> meshes;
    // Counts the file's nodes, not the parts: the surfaces appended below make the list of parts
    // grow, and they come after all nodes so that node indices stay right.
    for (std::size_t node = 0; node < file.nodes.size(); ++node)
    {
        if (file.nodes[node].mesh < 0)
            continue;
        for (const tinygltf::Primitive& primitive : file.meshes.at(file.nodes[node].mesh).primitives)
        {
            // Looked up afresh for each primitive, since the append below may move the parts. It
            // also hangs all further surfaces directly on the node rather than on each other.
            Model::Part* part = &model.parts[node];
            if (part->mesh)
            {
                // The size before the append is the index that the new part will get.
                part->children.push_back(int(model.parts.size()));
                part = &model.parts.emplace_back(Model::Part{.name = part->name + " surface", .skin = part->skin});
            }
            MeshPtr& mesh = meshes[&primitive];
            part->mesh = mesh = mesh ? mesh : ReadMesh(file, primitive);
            part->material = primitive.material < 0 ? plain : model.materials.at(primitive.material);
        }
    }
}

/// Makes sure that the parts form a tree, and folds far versions into their parents.
void Link(Model& model, int index, std::vector<bool>& reached)
{
    Model::Part& part = model.parts.at(index);
    // A second visit means two parents or a cycle. Testing before the descent is what ends the
    // recursion on a cycle.
    Require(!reached[index], "the nodes do not form a tree");
    Require(part.skin < int(model.skins.size()), "a node names a missing skin");
    reached[index] = true;
    for (const int child : part.children)
        Link(model, child, reached);
    // Done after the children have been visited, so they are checked as well. The far part stays
    // in model.parts, as removing it would shift the indices of others; it merely stops being a
    // child.
    std::erase_if(part.children, [&](int child) {
        if (model.parts[child].name != "Far")
            return false;
        part.farMesh = model.parts[child].mesh;
        return true;
    });
}

// Takes the place of the parser's picture decoder and reports success without decoding; ReadImage
// later picks up the bytes.
bool KeepImageEncoded(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
                      int size, void*)
{
    // The parser has not checked that a buffer view lies within its buffer.
    if (image->bufferView < 0)
        image->image.assign(bytes, bytes + size);
    return true;
}

}

Model ReadGltf(std::string_view path)
{
    const std::optional<std::string> bytes = Files::Read(Files::Asset(path));
    Require(bytes.has_value(), "the file cannot be read");

    tinygltf::TinyGLTF parser;
    tinygltf::Model file;
    std::string error, warning;
    parser.SetImageLoader(KeepImageEncoded, nullptr);
    if (!parser.LoadBinaryFromMemory(&file, &error, &warning, reinterpret_cast<const unsigned char*>(bytes->data()),
                                     unsigned(bytes->size()), Files::Asset(path).parent_path()))
        throw DataError(error.substr(0, error.find('\n')));

    // A file that names no default scene has -1 there, and its first scene is used.
    Model model{.path = std::string(path), .roots = file.scenes.at(std::max(file.defaultScene, 0)).nodes};
    Require(!model.roots.empty(), "the scene is empty");
    // Materials come before AttachMeshes, which looks them up by index.
    for (const tinygltf::Material& material : file.materials)
        model.materials.push_back(ReadMaterial(file, material, path));
    for (const tinygltf::Node& node : file.nodes)
        model.parts.push_back(ReadPart(node));
    for (const tinygltf::Skin& skin : file.skins)
        model.skins.push_back(ReadSkin(file, skin));
    for (const tinygltf::Animation& animation : file.animations)
        model.clips.push_back(ReadClip(file, animation));
    // Must precede Link, which takes the meshes of far parts, and the sizing of the list below,
    // since it adds parts.
    AttachMeshes(file, model);

    std::vector<bool> reached(model.parts.size());
    for (const int root : model.roots)
        Link(model, root, reached);
    return model;
}

}
