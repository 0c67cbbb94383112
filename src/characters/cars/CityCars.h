/*
 * Creates the cars as children of its own node when it starts, and hands each one its start point,
 * from which it drives by itself.
 */
#pragma once

#include "app/Namespaces.h"
#include "characters/cars/AICar.h"
#include "characters/way_points/AILocationWayPoints.h"

namespace AI::Cars
{

/// Puts one car on each of the first start points.
class CityCars : public Behaviour
{
public:
    Template carPrefab;

private:
    void OnStart() override { CreateCars(); }

    void CreateCars()
    {
        const auto& starts = AILocationWayPoints::Instance().WayPoints.at(AIPoint::WayPointType::StartEndCars);
        for (int i = 0; i < _carsInCityCount; ++i)
        {
            // `at` throws past the end, so the location needs at least as many start points as
            // there are cars.
            AIPoint& start = *starts.at(i);
            Instantiate<AICar>(carPrefab, {.parent = node}).Init(start);
        }
    }

    int _carsInCityCount = 7;
};

}
