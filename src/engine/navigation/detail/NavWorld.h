#pragma once

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavBystander.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/detail/Avoidance.h"

namespace engine::detail
{

/// The mesh of the running scene, and whoever is on it.
class NavWorld final : public Object
{
public:
    NavWorld();

    static NavWorld& Get();

    void SetMesh(Lifetime owner, std::unique_ptr<WalkMesh> mesh);
    /// Unless another owner has set one since.
    void DropMesh(Lifetime owner);
    /// The mesh with every obstacle cut out, or null.
    WalkMesh* Mesh();
    /// Grows with every change of the mesh.
    int MeshVersion() const { return _meshVersion; }
    void Invalidate(std::span<const Shape> holes);

    /// The enabled ones.
    std::vector<NavAgent*> agents;
    std::vector<NavObstacle*> obstacles;
    std::vector<NavBystander*> bystanders;

private:
    void Update();

    Lifetime _meshOwner;
    std::unique_ptr<WalkMesh> _mesh;
    int _meshVersion = 0;
    std::vector<NavAgent*> _walkers;
    std::vector<Neighbour> _neighbours;
};

}
