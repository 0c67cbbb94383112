/*
 * Draws queued meshes as instanced calls. Draw sorts pointers to the items, cuts the sorted list
 * into runs that can share a call, and writes one Instance per item in the same order, so a
 * batch's first and count index both lists. All instances are uploaded together, and DrawBatch
 * points the attributes at its own run. A Solid queue may also fold small batches into one
 * world-space mesh, and draws near batches first; a BackToFront queue keeps its sorted order.
 */
#include "engine/render/detail/MeshQueue.h"

#include "engine/render/detail/Gl.h"

namespace engine::detail
{

namespace
{

// The instance matrix takes locations 6 to 8, one for each column of the shader's mat3x4, so the
// colour follows at 9. Both must match the vertex shader.
constexpr GLuint InstanceRows = 6, InstanceColor = 9;
/// Beyond this many calls, small meshes are merged. Merging costs more than a call, so it goes no further than it must.
constexpr std::size_t CallBudget = 85;

// Negative for an odd number of mirrored axes: scale (-1, 1, 1) gives -1, while (-1, -1, 1) gives
// 1 and is just a turn.
bool IsMirrored(const MeshItem& item)
{
    return glm::determinant(glm::mat3(*item.matrix)) < 0;
}

Color Emission(const Material& material)
{
    return material.emissive ? material.emission : Colors::Black;
}

/// The colour is left out, as each instance has its own.
bool LookAlike(const Material& a, const Material& b)
{
    return &a == &b || (a.texture == b.texture && Emission(a) == Emission(b) && a.doubleSided == b.doubleSided &&
                        a.textureOffset == b.textureOffset && a.textureScale == b.textureScale);
}

// Bones, look and front face are set once for a call, so items that differ in them cannot share
// it, and one with bones is drawn alone.
bool CanShareCall(const MeshItem& a, const MeshItem& b)
{
    return a.mesh == b.mesh && a.features == b.features && a.bones.empty() && LookAlike(*a.material, *b.material) &&
           IsMirrored(a) == IsMirrored(b);
}

// Makes each Vec4 hold a row and drops the last row, (0, 0, 0, 1). A move by 5 along x gives (1,
// 0, 0, 5) as the first row, whose dot product with (position, 1) adds the 5 in the shader.
glm::mat3x4 Rows(const Mat4& matrix)
{
    return glm::mat3x4(glm::transpose(matrix));
}

/// Small and plain, as the far versions of wares are.
bool CanBeMerged(const MeshItem* candidate)
{
    const MeshItem& item = *candidate;
    constexpr std::size_t MostTriangles = 24;
    const Material& material = *item.material;
    // The merged mesh has one white instance colour and one material, so a part may not bring its
    // own tint, texture or glow. Mirrored parts are refused because their winding would be
    // reversed within the shared call.
    const bool isPlain =
        (item.features & (MeshShader::Lit | MeshShader::Textured | MeshShader::Skinned)) == MeshShader::Lit &&
        ToBytes(item.color) == Bytes4(255) && !material.emissive && !material.doubleSided;
    return item.mesh->TriangleCount() <= MostTriangles && isPlain && !IsMirrored(item);
}

void DescribeVertex()
{
    gl::Attribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    gl::Attribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    gl::Attribute(2, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    gl::Attribute(3, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    gl::Attribute(4, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, bones));
    gl::Attribute(5, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, weights));
    for (GLuint location = InstanceRows; location <= InstanceColor; ++location)
        glVertexAttribDivisor(location, 1);
}

/// With GL_STATIC_DRAW the contents are sent only once.
void Bind(gl::MeshBuffers& buffers, std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
          GLenum usage)
{
    const bool isNew = buffers.Bind();
    if (isNew)
        DescribeVertex();
    if (!isNew && usage == GL_STATIC_DRAW)
        return;
    if (usage == GL_STATIC_DRAW)
        ++gl::Stats().meshesUploaded;
    gl::Fill(GL_ARRAY_BUFFER, buffers.vertices, vertices, usage);
    gl::Fill(GL_ELEMENT_ARRAY_BUFFER, buffers.indices, indices, usage);
}

void SetLook(const MeshShader& shader, const MeshItem& item)
{
    const Material& material = *item.material;
    const Color emission = Emission(material);
    glUniform3f(shader.emission, emission.r, emission.g, emission.b);
    gl::Switch(GL_CULL_FACE, !material.doubleSided);
    if (item.features & MeshShader::Textured)
    {
        gl::Bind(*material.texture);
        const Vec4 transform(material.textureScale, material.textureOffset);
        glUniform4fv(shader.textureTransform, 1, &transform.x);
    }
    if (!item.bones.empty())
    {
        // Sized like the shader's array, so an item may bring at most Mesh::MaxBones bones.
        std::array<glm::mat3x4, Mesh::MaxBones> rows;
        std::ranges::transform(item.bones, rows.begin(), Rows);
        glUniformMatrix3x4fv(shader.bones, GLsizei(item.bones.size()), GL_FALSE, &rows[0][0].x);
    }
}

}

void MeshShaders::SetPass(const PassUniforms& uniforms)
{
    if (!_uniforms)
        _uniforms = gl::Name(gl::Name::Kind::Buffer);
    gl::Fill(GL_UNIFORM_BUFFER, _uniforms, std::span(&uniforms, 1));
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, _uniforms);
}

const MeshShader& MeshShaders::Use(unsigned features)
{
    // The feature bits are the index, so they must stay below 128, twice Outlined. A variant is
    // compiled when first asked for, then kept.
    std::optional<MeshShader>& shader = _variants[features];
    if (!shader)
        shader.emplace(features);
    glUseProgram(shader->program);
    return *shader;
}

void MeshQueue::Draw(MeshShaders& shaders, bool flipped)
{
    if (_items.empty())
        return;
    FormBatches();
    if (!_instanceBuffer)
        _instanceBuffer = gl::Name(gl::Name::Kind::Buffer);
    gl::Fill(GL_ARRAY_BUFFER, _instanceBuffer, _instances);
    for (const Batch& batch : _batches)
        DrawBatch(batch, shaders, flipped);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
}

std::size_t MeshQueue::Triangles() const
{
    std::size_t triangles = 0;
    for (const MeshItem& item : _items)
        triangles += item.mesh->TriangleCount();
    return triangles;
}

// Folds up to `count` whole batches into one mesh, those with the fewest instances first, as they
// gain least from instancing. Their entries in _instances stay behind unused, so the `first` of
// the other batches remains right.
void MeshQueue::MergeRarestBatches(std::size_t count)
{
    _merged.vertices.clear();
    _merged.indices.clear();
    _merged.item = {.matrix = &_merged.matrix};
    std::ranges::sort(_batches, {}, [](const Batch& batch) { return std::pair(batch.count, batch.item); });
    for (Batch& batch : _batches)
    {
        const auto items = std::span(_sorted).subspan(batch.first, batch.count);
        if (count == 0 || !std::ranges::all_of(items, CanBeMerged))
            continue;
        for (const MeshItem* item : items)
            _merged.Add(*item);
        batch.count = 0;
        --count;
    }

    if (std::erase_if(_batches, [](const Batch& batch) { return batch.count == 0; }) == 0)
        return;
    _batches.push_back({&_merged.item, _instances.size(), 1});
    _instances.push_back({Rows(_merged.matrix), Bytes4(255)});
}

void MeshQueue::Merged::Add(const MeshItem& part)
{
    const auto first = static_cast<std::uint32_t>(vertices.size());
    gl::Stats().verticesMerged += int(part.mesh->Vertices().size());
    for (const std::uint32_t index : part.mesh->Indices())
        indices.push_back(first + index);
    for (Vertex vertex : part.mesh->Vertices())
    {
        vertex.position = *part.matrix * Vec4(vertex.position, 1);
        vertex.normal = *part.matrix * Vec4(vertex.normal, 0);
        vertices.push_back(vertex);
    }
    item.material = part.material;
    item.features |= part.features;
    item.distance = std::max(item.distance, part.distance);
}

void MeshQueue::FormBatches()
{
    _sorted.clear();
    for (const MeshItem& item : _items)
        _sorted.push_back(&item);
    if (_order == Order::BackToFront)
        std::ranges::sort(_sorted, {}, [](const MeshItem* item) { return std::pair(-item->distance, item); });
    else
        std::ranges::sort(_sorted, {}, [](const MeshItem* item) {
            // Mesh, features and texture bring likely sharers together. Distance comes last, so
            // the first item of each run is its nearest, which the final sort of the batches
            // relies on.
            return std::tuple(item->mesh, item->features, item->material->texture.get(), item->distance);
        });

    _instances.clear();
    _batches.clear();
    for (const MeshItem* item : _sorted)
    {
        if (_batches.empty() || !CanShareCall(*_batches.back().item, *item))
            _batches.push_back({item, _instances.size(), 0});
        ++_batches.back().count;
        _instances.push_back({Rows(*item->matrix), ToBytes(item->color)});
    }
    // Merging or sorting again would break the back-to-front order.
    if (_order != Order::Solid)
        return;
    // The extra one makes room for the merged batch: 90 batches ask for 90 - 85 + 1 = 6, which
    // leaves 84 and the merged one, 85 in all.
    if (_batches.size() > CallBudget)
        MergeRarestBatches(_batches.size() - CallBudget + 1);
    std::ranges::sort(_batches, {}, [](const Batch& batch) { return std::pair(batch.item->distance, batch.item); });
}

void MeshQueue::DrawBatch(const Batch& batch, MeshShaders& shaders, bool flipped)
{
    const MeshItem& item = *batch.item;
    SetLook(shaders.Use(item.features), item);
    // Mirroring reverses the winding and a flipped projection reverses it again, so the two
    // together cancel out.
    glFrontFace(IsMirrored(item) != flipped ? GL_CW : GL_CCW);
    const auto& indices = item.mesh ? item.mesh->Indices() : _merged.indices;
    if (item.mesh)
        Bind(item.mesh->deviceCopy.buffers, item.mesh->Vertices(), indices, GL_STATIC_DRAW);
    else
        Bind(_merged.buffers, _merged.vertices, indices, GL_STREAM_DRAW);

    // The call cannot name a first instance, so the attributes are pointed at the batch's own run
    // instead, anew for every batch.
    const std::size_t start = batch.first * sizeof(Instance);
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    for (GLuint row = 0; row < 3; ++row)
        gl::Attribute(InstanceRows + row, 4, GL_FLOAT, sizeof(Instance), start + row * sizeof(Vec4));
    gl::Attribute(InstanceColor, 4, GL_UNSIGNED_BYTE, sizeof(Instance), start + offsetof(Instance, color));

    glDrawElementsInstanced(GL_TRIANGLES, GLsizei(indices.size()), GL_UNSIGNED_INT, nullptr, GLsizei(batch.count));
    gl::CountDraw(indices.size() / 3 * batch.count);
}

}
