#pragma once

#include "engine/Engine.h"

/// Lets pooled likenesses of a model jump to a target, shrinking on the way.
namespace IngredientFlyCreator
{

/// The likeness takes the mesh and the material on `model`.
void CreateFlyIngredient(const Node& model, Vec3 startPosition, const Node& target, float duration, float scale);
/// Also ends the flights under way. The next one makes a new pool.
void ClearPool();

}
