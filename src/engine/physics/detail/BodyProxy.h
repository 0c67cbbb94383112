#pragma once

#include "engine/physics/RigidBody.h"
#include "engine/physics/detail/Bullet.h"

#include <deque>

namespace engine::detail
{

class ColliderProxy;

/// Keeps a rigid body, its node and Bullet's body in step.
class BodyProxy
{
public:
    explicit BodyProxy(RigidBody& owner);

    static BodyProxy& Of(const RigidBody& body) { return *body._proxy; }

    bool IsSimulated() const { return _isSimulated; }
    void SetSimulated(bool isSimulated);
    void Halt();
    void Wake() { bullet.activate(true); }
    /// How many nodes were above its own when it began to be simulated.
    int Depth() const { return _depth; }

    /// Adds the collider to the shape, or notices that it has moved within it.
    void UpdatePart(ColliderProxy& collider);
    void RemovePart(const ColliderProxy& collider);

    /// Takes over whatever the game has done to the node's position or rotation.
    void ReadNode();
    /// Rebuilds Bullet's body if its parts or settings have changed.
    void Build();
    void Connect();
    void Disconnect(const BodyProxy& leaving);
    void BeginStep(float seconds);
    void EndStep();
    /// Puts the node between the poses before (0) and after (1) the last step.
    void WriteNode(float blend);

    btRigidBody bullet;
    Vec3 force;

private:
    struct Pose
    {
        Vec3 position;
        Quat rotation = NoRotation;

        bool operator==(const Pose&) const = default;
    };

    struct Part
    {
        ColliderProxy* collider;
        /// Relative to the node's position and rotation.
        Shape shape;
        Filter filter;
    };

    struct Settings
    {
        float mass = 0;
        bool useGravity = false;
        bool freezeRotation = false;

        bool operator==(const Settings&) const = default;
    };

    void BuildShape();
    void LeaveWorld();
    void PlaceBullet();

    RigidBody& _owner;
    bool _isSimulated = false;
    bool _isStale = true;
    int _depth = 0;
    Settings _settings;
    Filter _filter;
    std::vector<Part> _parts;
    std::deque<BulletShape> _shapes;
    std::unique_ptr<btCollisionShape> _wholeShape;
    std::unique_ptr<btTypedConstraint> _constraint;
    /// Bullet's body sits at the centre of mass: this is its pose relative to the node.
    btTransform _massFrame = btTransform::getIdentity();

    Pose _before;
    Pose _after;
    /// What the node had when we last touched it.
    Pose _shown;
    bool _isShownAtRest = true;
};

}
