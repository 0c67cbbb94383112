/*
 * Moves a car along a chain of way points. Init dresses it, places it on the start point and turns
 * it towards the first target; after that each frame takes a step and, on arrival, shifts to the
 * next point.
 */
#include "characters/cars/AICar.h"

namespace AI::Cars
{

void AICar::Init(AIPoint& starterWayPoint)
{
    SetRandomCarSkin();
    _currentWayPoint = starterWayPoint;
    _targetWayPoint = GetNextTargetPoint(starterWayPoint);
    node->SetPosition(starterWayPoint.Position());
    if (_targetWayPoint)
        RotateToMoveDiraction();
}

void AICar::SetRandomCarSkin()
{
    const Ref<Node> chosen = Random::Pick(carSkins);
    for (const Ref<Node>& skin : carSkins)
        skin->SetActive(skin == chosen);
}

Ref<AIPoint> AICar::GetNextTargetPoint(const AIPoint& from)
{
    return from.ConnectorPoints.empty() ? nullptr : from.ConnectorPoints.front();
}

void AICar::RotateToMoveDiraction()
{
    const Vec3 direction = Normalized(Flat(_targetWayPoint->Position() - _currentWayPoint->Position()));
    // Points that differ only in height give no heading, so the car keeps its rotation.
    if (direction != Vec3(0))
        node->SetRotation(LookRotation(direction));
}

bool AICar::IsDestinated() const
{
    // Height is left out, so a point above or below the car still counts as reached within half a
    // unit.
    return glm::length(Flat(_targetWayPoint->Position() - node->Position())) < 0.5f;
}

void AICar::OnUpdate()
{
    constexpr float TurnSharpness = 10;
    if (!_targetWayPoint)
        return;

    const Vec3 direction = Normalized(_targetWayPoint->Position() - node->Position());
    node->SetPosition(node->Position() + direction * _speed * Time::Delta());
    // A frame of 0.02 seconds turns the car 0.2 of the remaining way.
    if (direction != Vec3(0))
        node->SetRotation(Slerp(node->Rotation(), LookRotation(direction), Time::Delta() * TurnSharpness));
    if (IsDestinated())
        _currentWayPoint = std::exchange(_targetWayPoint, GetNextTargetPoint(*_targetWayPoint));
}

}
