#pragma once

#include "engine/scene/Node.h"
#include "engine/widgets/detail/PictureSheets.h"

namespace engine::detail
{

/// Readies the glyphs and small pictures of every widget before it is first shown, hidden ones included, a little in
/// each frame: the frame that opens a window then pays only for drawing it.
class WidgetPreparer
{
public:
    /// The work that one frame may do, in glyphs; about half a millisecond each in software. The whole game's takes
    /// about a second at the start.
    static constexpr int Allowance = 8;
    /// Decoding a picture of 256 by 256 and copying it into a sheet costs about three glyphs.
    static constexpr int PictureCost = 3;
    /// Widgets looked at in one frame, ready or not.
    static constexpr int MostVisits = 256;
    /// After a sweep that found everything ready, the frames before the next.
    static constexpr int FramesAtRest = 30;

    /// Needs the context that the sheets are drawn with.
    void Step(PictureSheets& sheets);

private:
    void StartSweep();

    /// Nodes still to look at in this sweep over every canvas, the next one last.
    std::vector<Ref<Node>> _toVisit;
    bool _isSweeping = false;
    /// Whether this sweep has found anything to ready.
    bool _sweepReadied = false;
    int _framesAtRest = 0;
};

}
