/*
 * Stores poses relative to the parent and works out world poses only when they are read. A change
 * to a local value marks the node and all below it stale; the next reading computes the node and
 * any stale ancestors. World setters convert to local values and go through the same path.
 */
#include "engine/scene/Node.h"

namespace engine
{

Node& Node::SetLocalPosition(Vec3 position)
{
    if (std::exchange(_localPosition, position) != position)
        MarkMoved();
    return *this;
}

Node& Node::SetLocalRotation(Quat rotation)
{
    if (std::exchange(_localRotation, rotation) != rotation)
        MarkMoved();
    return *this;
}

Node& Node::SetLocalScale(Vec3 scale)
{
    if (std::exchange(_localScale, scale) != scale)
        MarkMoved();
    return *this;
}

Quat Node::Rotation() const
{
    UpdateWorldPose();
    return _worldRotation;
}

Vec3 Node::WorldScale() const
{
    // Multiplies axis by axis and leaves rotation out, so a turned node below an unevenly scaled
    // parent gets only an approximate scale.
    return _parent ? _parent->WorldScale() * _localScale : _localScale;
}

Node& Node::SetPosition(Vec3 position)
{
    // Directly below the hidden root, world and local values are taken as equal, which holds while
    // that root keeps its identity pose.
    return SetLocalPosition(_parent && _parent->_parent ? _parent->ToLocal(position) : position);
}

Node& Node::SetRotation(Quat rotation)
{
    return SetLocalRotation(_parent && _parent->_parent ? glm::normalize(glm::conjugate(_parent->Rotation()) * rotation)
                                                        : rotation);
}

void Node::LookAt(Vec3 point, Vec3 up)
{
    // A point at the node's own position gives no direction, and the rotation is left alone.
    if (const Vec3 direction = Normalized(point - Position()); direction != Vec3(0))
        SetRotation(LookRotation(direction, up));
}

Vec3 Node::ToLocal(Vec3 worldPoint) const
{
    const Vec3 local = glm::inverse(glm::mat3(WorldMatrix())) * (worldPoint - Position());
    return IsFinite(local) ? local : Vec3(0); // A node scaled to nothing has only one point.
}

void Node::ComputeWorldPose() const
{
    const glm::mat3 axes = glm::mat3_cast(_localRotation);
    _worldMatrix = Mat4(Vec4(axes[0] * _localScale.x, 0), Vec4(axes[1] * _localScale.y, 0),
                        Vec4(axes[2] * _localScale.z, 0), Vec4(_localPosition, 1));
    _worldRotation = _localRotation;
    if (_parent)
    {
        // WorldMatrix() brings the parent up to date first, which is why its _worldRotation can be
        // read directly on the next line.
        _worldMatrix = _parent->WorldMatrix() * _worldMatrix;
        _worldRotation = _parent->_worldRotation * _localRotation;
    }
    _isPoseStale = false;
    ++_poseVersion;
}

void Node::MarkMoved()
{
    // Below a stale node everything is stale already.
    if (std::exchange(_isPoseStale, true))
        return;
    if (_isWatched)
        for (const auto& behaviour : _behaviours)
            behaviour->OnMoved();
    for (const auto& child : _children)
        child->MarkMoved();
}

}
