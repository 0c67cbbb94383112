#pragma once

#include "app/Namespaces.h"
#include "engine/Engine.h"
#include "engine/core/Geometry.h"

namespace engine
{
class Image;
}

/// The parts that racks, boxes and the counter have in common.
namespace goodskit
{
/// A grid of one layer on a model's grid anchor.
Grid& AddGrid(Node& anchor);
/// An empty picture that fills a model's label anchor.
Image& AddPicture(Node& label);
/// Lets the object be moved. It fills `room`, in its own space, and nothing else may stand there.
ObjectPlaceable& MakePlaceable(Node& root, Bounds room);
}
