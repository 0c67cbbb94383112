#pragma once

namespace engine::Assets
{

/// Forgets the models, pictures and sound files that nothing uses any more. They are read again when next asked for.
void ReleaseUnused();

}
