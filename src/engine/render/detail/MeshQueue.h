#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/detail/MeshShader.h"

#include <optional>
#include <span>

namespace engine::detail
{

/// One mesh to draw. What it points to must last until the queue is cleared.
struct MeshItem
{
    const Mesh* mesh;
    const Material* material;
    const Mat4* matrix;
    /// From the mesh's space to the world, for each bone of a skinned mesh.
    std::span<const Mat4> bones;
    Color color;
    /// Of its far side, so that a room sorts after what stands in it.
    float distance = 0;
    /// The MeshShader features that it needs.
    unsigned features = 0;
};

/// The shader variants and the uniform block, which all queues share.
class MeshShaders
{
public:
    void SetPass(const PassUniforms& uniforms);
    const MeshShader& Use(unsigned features);

private:
    std::array<std::optional<MeshShader>, MeshShader::Outlined * 2> _variants;
    gl::Name _uniforms;
};

/// Collects meshes and draws those that look alike as instances of one call.
class MeshQueue
{
public:
    enum class Order
    {
        /// Fewest calls, and within that near things first, so that hidden pixels are not shaded.
        Solid,
        BackToFront
    };

    explicit MeshQueue(Order order) : _order(order) {}

    void Clear() { _items.clear(); }
    void Add(const MeshItem& item) { _items.push_back(item); }
    bool Empty() const { return _items.empty(); }
    std::size_t Triangles() const;
    /// `flipped` says that the projection mirrors the picture.
    void Draw(MeshShaders& shaders, bool flipped = false);

private:
    struct Instance
    {
        glm::mat3x4 rows;
        Bytes4 color;
    };

    struct Batch
    {
        const MeshItem* item;
        std::size_t first, count;
    };

    /// Many small meshes as one, in the world's space.
    struct Merged
    {
        void Add(const MeshItem& part);

        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
        gl::MeshBuffers buffers;
        /// Stands for them all; it has no mesh.
        MeshItem item;
        Mat4 matrix{1};
    };

    void MergeRarestBatches(std::size_t count);
    void FormBatches();
    void DrawBatch(const Batch& batch, MeshShaders& shaders, bool flipped);

    Order _order;
    std::vector<MeshItem> _items;
    std::vector<const MeshItem*> _sorted;
    std::vector<Instance> _instances;
    std::vector<Batch> _batches;
    Merged _merged;
    gl::Name _instanceBuffer;
};

}
