/*
 * Couples a node that the game moves with a body that Bullet moves. In a physics step ReadNode
 * takes over changes made to the node, Build and Connect renew Bullet's side where needed,
 * BeginStep applies force and drag, EndStep fetches the new pose and WriteNode shows it. Between
 * steps, ReadNode and WriteNode alone blend the drawn pose. The last pose written is remembered,
 * so whatever differs from it must come from elsewhere.
 */
#include "engine/physics/detail/BodyProxy.h"

#include "engine/physics/Physics.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace engine::detail
{
namespace
{

constexpr float Friction = 0.6f;
constexpr float SleepSpeed = 0.1f;
constexpr float SleepRadiansPerSecond = 0.5f;
/// Thin limbs would spin too easily for the solver to hold them in their joints. Square metres.
constexpr float LeastLimbInertiaPerKilogram = 0.03f;
/// Muscle tone: it keeps a fallen figure from twitching and rolling on. Newton metres per kilogram of the limb.
constexpr float JointFrictionPerKilogram = 0.15f;

bool IsAlike(const Shape& a, const Shape& b)
{
    constexpr float Tolerance = 1e-3f;
    // q and -q are the same rotation, hence the abs. The slack absorbs the rounding of poses taken
    // from world space, which would otherwise rebuild the body again and again.
    return glm::distance(a.center, b.center) < Tolerance && glm::distance(a.HalfSize(), b.HalfSize()) < Tolerance &&
           std::abs(glm::dot(a.rotation, b.rotation)) > 1 - 1e-5f;
}

// Gives a whole jointed figure one family. The chain of parents must not form a loop, or the
// recursion would not end.
const RigidBody& TopOfJoints(const RigidBody& body)
{
    return body.joint && body.joint->parent ? TopOfJoints(*body.joint->parent) : body;
}

}

BodyProxy::BodyProxy(RigidBody& owner) : bullet(1, nullptr, nullptr), _owner(owner)
{
    bullet.setUserPointer(&_filter);
    // Adding a body to the world would otherwise replace its gravity, which Build sets per body.
    bullet.setFlags(BT_DISABLE_WORLD_GRAVITY);
    bullet.setSleepingThresholds(SleepSpeed, SleepRadiansPerSecond);
}

void BodyProxy::SetSimulated(bool isSimulated)
{
    Node& node = *_owner.node;
    ColliderProxy::MarkTreeStale(node);
    if (std::exchange(_isSimulated, isSimulated) == isSimulated)
        return;

    if (!isSimulated)
    {
        // Must come before Remove: BreakJointsOf finds this body's own joint by walking the
        // world's list.
        LeaveWorld();
        PhysicsWorld::Get().Remove(*this);
        for (const Part& part : std::exchange(_parts, {}))
            part.collider->partOf = nullptr;
        return;
    }

    _depth = 0;
    for (Ref<Node> above = node.Parent(); above; above = above->Parent())
        ++_depth;
    _before = _after = _shown = {node.Position(), node.Rotation()};
    _isStale = _isShownAtRest = true;
    PhysicsWorld::Get().Add(*this);
}

void BodyProxy::Halt()
{
    bullet.setLinearVelocity({0, 0, 0});
    bullet.setAngularVelocity({0, 0, 0});
    force = {};
}

void BodyProxy::UpdatePart(ColliderProxy& collider)
{
    const Quat toLocal = glm::conjugate(_owner.node->Rotation());
    Part part{&collider, collider.shape, collider.filter};
    part.shape.center = toLocal * (part.shape.center - _owner.node->Position());
    part.shape.rotation = toLocal * part.shape.rotation;

    // A part that is alike keeps its stored shape, so slow drift adds up against the shape last
    // built until it exceeds the tolerance.
    const auto known = std::ranges::find(_parts, &collider, &Part::collider);
    if (known == _parts.end())
        _parts.push_back(part);
    else if (IsAlike(known->shape, part.shape) && known->filter == part.filter)
        return;
    else
        *known = part;
    _isStale = true;
}

void BodyProxy::RemovePart(const ColliderProxy& collider)
{
    std::erase_if(_parts, [&](const Part& part) { return part.collider == &collider; });
    _isStale = true;
}

void BodyProxy::ReadNode()
{
    const Pose pose{_owner.node->Position(), _owner.node->Rotation()};
    if (pose == _shown || !IsFinite(pose.position) || !std::isfinite(glm::length(pose.rotation)))
        return;

    // Each on its own: turning a walker must not pull it back to where it was last drawn.
    if (pose.position != _shown.position)
        _before.position = _after.position = pose.position;
    if (pose.rotation != _shown.rotation)
        _before.rotation = _after.rotation = pose.rotation;
    _shown = pose;
    PlaceBullet();
}

void BodyProxy::PlaceBullet()
{
    bullet.setCenterOfMassTransform(ToBullet(_after.position, _after.rotation) * _massFrame);
    Wake();
}

void BodyProxy::LeaveWorld()
{
    if (!bullet.isInWorld())
        return;
    PhysicsWorld& world = PhysicsWorld::Get();
    // Taken before removal, which destroys the entry. Whatever rested on this body has to wake,
    // and Bullet must let go of the joints before the body they refer to.
    const btBroadphaseProxy& entry = *bullet.getBroadphaseHandle();
    world.WakeBodiesIn({FromBullet(entry.m_aabbMin), FromBullet(entry.m_aabbMax)});
    world.BreakJointsOf(*this);
    world.dynamics.removeRigidBody(&bullet);
}

void BodyProxy::Build()
{
    // Bullet takes a mass of 0 as immovable, and BeginStep divides by it.
    const Settings settings{std::max(_owner.mass, 1e-3f), _owner.useGravity, _owner.freezeRotation};
    if (!_isStale && settings == _settings)
        return;
    _isStale = false;
    _settings = settings;
    // Connect remakes the joints that this breaks, later in the same step and with the new mass
    // frame.
    LeaveWorld();
    BuildShape();

    btVector3 inertia(1, 1, 1);
    if (!_parts.empty())
        bullet.getCollisionShape()->calculateLocalInertia(settings.mass, inertia);
    if (_owner.joint)
        inertia.setMax(ToBullet(Vec3(LeastLimbInertiaPerKilogram * settings.mass)));
    bullet.setMassProps(settings.mass, inertia);
    bullet.setGravity({0, settings.useGravity ? -Physics::Gravity : 0, 0});
    bullet.setAngularFactor(settings.freezeRotation ? 0 : 1);
    bullet.setFriction(settings.freezeRotation ? 0 : Friction);
    if (settings.freezeRotation)
        bullet.setAngularVelocity({0, 0, 0});

    // The first part's layer speaks for the whole body. Without parts the mask below is 0, so the
    // body falls but touches nothing.
    _filter = _parts.empty() ? Filter{} : _parts.front().filter;
    _filter.family = TopOfJoints(_owner).node.Get();
    PlaceBullet();
    PhysicsWorld::Get().dynamics.addRigidBody(&bullet, Bodies, _parts.empty() ? 0 : Bodies | Scenery);
}

void BodyProxy::BuildShape()
{
    _wholeShape.reset();
    _shapes.clear();
    if (_parts.size() == 1)
    {
        // Bullet keeps a fast body from passing through thin walls only if it is a single convex shape.
        const Shape& shape = _parts.front().shape;
        const Vec3 size = shape.HalfSize();
        const float thinnest = std::min({size.x, size.y, size.z});
        _massFrame = ToBullet(shape.center, shape.rotation);
        bullet.setCollisionShape(_shapes.emplace_back().Set(shape));
        // Half sizes of 0.5, 0.1 and 0.5 start the sweep once a step moves the body more than 0.1,
        // with a sphere of 0.05 that fits inside.
        bullet.setCcdMotionThreshold(thinnest);
        bullet.setCcdSweptSphereRadius(thinnest / 2);
        return;
    }

    Vec3 moment;
    // Products of half sizes stand in for volumes; the constant factor cancels out. A cube of half
    // size 0.5 at x = 0 and one of 1 at x = 3 put the centre at 3 / 1.125, about 2.67. The tiny
    // start avoids dividing by zero.
    float volume = 1e-9f;
    for (const Part& part : _parts)
    {
        const Vec3 size = part.shape.HalfSize();
        moment += part.shape.center * (size.x * size.y * size.z);
        volume += size.x * size.y * size.z;
    }
    _massFrame = ToBullet(moment / volume, NoRotation);

    auto compound = std::make_unique<btCompoundShape>();
    // Bullet keeps the bare pointers; a deque does not move its elements as it grows at the end.
    for (const Part& part : _parts)
        compound->addChildShape(_massFrame.inverseTimes(ToBullet(part.shape.center, part.shape.rotation)),
                                _shapes.emplace_back().Set(part.shape));
    _wholeShape = std::move(compound);
    bullet.setCollisionShape(_wholeShape.get());
    bullet.setCcdMotionThreshold(0);
}

void BodyProxy::Connect()
{
    const std::optional<Joint>& joint = _owner.joint;
    // Tried in every step, so a limb waits until its parent is simulated.
    if (_constraint || !joint || !joint->parent || !Of(*joint->parent).IsSimulated())
        return;

    BodyProxy& parent = Of(*joint->parent);
    const Node& parentNode = *joint->parent->node;
    const Vec3 anchor = glm::conjugate(parentNode.Rotation()) * (_owner.node->Position() - parentNode.Position());
    auto constraint = std::make_unique<btGeneric6DofSpring2Constraint>(
        parent.bullet, bullet, parent._massFrame.inverseTimes(ToBullet(anchor, joint->axesInParent)),
        _massFrame.inverseTimes(ToBullet(Vec3(0), joint->axes)));

    // Bullet measures these angles the other way round.
    constraint->setAngularLowerLimit(ToBullet(-glm::radians(joint->maxAngles)));
    // Negating swaps the ends too: -10 to 45 degrees becomes -45 to 10.
    constraint->setAngularUpperLimit(ToBullet(-glm::radians(joint->minAngles)));
    // Axes 0 to 2 are the shifts, which stay locked by default. A motor with no target speed acts
    // as friction, here 1.5 for a limb of 10 kg.
    for (const int turn : {3, 4, 5})
    {
        constraint->enableMotor(turn, true);
        constraint->setMaxMotorForce(turn, JointFrictionPerKilogram * _settings.mass);
    }
    _constraint = std::move(constraint);
    PhysicsWorld::Get().dynamics.addConstraint(_constraint.get());
}

void BodyProxy::Disconnect(const BodyProxy& leaving)
{
    if (!_constraint || (this != &leaving && &_constraint->getRigidBodyA() != &leaving.bullet))
        return;
    PhysicsWorld::Get().dynamics.removeConstraint(_constraint.get());
    _constraint.reset();
    Wake();
}

void BodyProxy::BeginStep(float seconds)
{
    if (!bullet.isActive())
        return;
    // 20 N on 2 kg for 0.02 s add 0.2 m/s. The exchange empties the force, so it lasts a single
    // step.
    const btVector3 push = ToBullet(std::exchange(force, {}) * (seconds / _settings.mass));
    bullet.setLinearVelocity((bullet.getLinearVelocity() + push) * Clamp01(1 - _owner.drag * seconds));
    bullet.setAngularVelocity(bullet.getAngularVelocity() * Clamp01(1 - _owner.angularDrag * seconds));
}

void BodyProxy::EndStep()
{
    // Done even when asleep, so that both poses meet and WriteNode can come to rest.
    _before = _after;
    if (!bullet.isActive())
        return;
    const btTransform pose = bullet.getWorldTransform() * _massFrame.inverse();
    _after.position = FromBullet(pose.getOrigin());
    if (!_settings.freezeRotation)
        _after.rotation = FromBullet(pose.getRotation());
    _isShownAtRest = false;
}

void BodyProxy::WriteNode(float blend)
{
    if (_isShownAtRest)
        return;
    _isShownAtRest = !bullet.isActive() && _before == _after;

    // A limb only turns: joints give a little, and a skeleton must not come back from a fall stretched.
    Node& node = *_owner.node;
    if (!_constraint)
        node.SetPosition(Lerp(_before.position, _after.position, blend));
    if (!_settings.freezeRotation)
        node.SetRotation(Slerp(_before.rotation, _after.rotation, blend));
    // Read back, since a limb's position comes from the nodes above it, not from the blend.
    _shown = {node.Position(), node.Rotation()};
}

}
