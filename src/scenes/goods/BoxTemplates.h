#pragma once

namespace engine
{
class Container;
}

/// Binds the factories of the four product boxes and of the rack box, and the room inside each size.
void BindBoxFactories(engine::Container& container);
