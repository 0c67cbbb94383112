#include "engine/widgets/detail/WidgetPreparer.h"

#include "engine/render/detail/Gl.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/detail/WidgetSystem.h"
#include "engine/widgets/text/Label.h"

namespace engine::detail
{

namespace
{

/// Decodes and uploads a picture, or copies it into its sheet. One larger than a swatch is left for when it is shown,
/// as it would take a frame of its own.
bool PreparePicture(const Image& image, PictureSheets& sheets, int& allowance)
{
    constexpr int LargestSide = 512, SheetCellSide = 256;
    const TexturePtr& texture = image.texture;
    if (!texture || sheets.Knows(texture) || std::max(texture->Width(), texture->Height()) > LargestSide)
        return false;
    const int cells = std::max(texture->Width() * texture->Height() / (SheetCellSide * SheetCellSide), 1);
    allowance -= WidgetPreparer::PictureCost * cells;
    if (sheets.Find(texture).sheet >= 0)
        sheets.UploadAdded();
    else
        gl::Bind(*texture);
    return true;
}

}

void WidgetPreparer::Step(PictureSheets& sheets)
{
    if (_framesAtRest > 0)
    {
        --_framesAtRest;
        return;
    }
    int allowance = Allowance;
    for (int visits = 0; visits < MostVisits && allowance > 0; ++visits)
    {
        if (_toVisit.empty())
        {
            // Once all is ready new widgets are rare, and the frames in between stay cheap.
            if (std::exchange(_isSweeping, false) && !_sweepReadied)
            {
                _framesAtRest = FramesAtRest;
                return;
            }
            StartSweep();
            continue;
        }
        const Ref<Node> node = _toVisit.back();
        if (!node)
        {
            _toVisit.pop_back();
            continue;
        }
        const int before = allowance;
        if (const Ref<Label> label = node->Get<Label>(); label && !label->PrepareGlyphs(allowance))
            return;
        if (const Ref<Image> image = node->Get<Image>())
            PreparePicture(*image, sheets, allowance);
        _sweepReadied |= allowance < before;
        _toVisit.pop_back();
        for (int i = node->ChildCount() - 1; i >= 0; --i)
            _toVisit.emplace_back(node->ChildAt(i));
    }
}

void WidgetPreparer::StartSweep()
{
    _isSweeping = true;
    _sweepReadied = false;
    // Screen canvases go on last, so that they are looked at first.
    for (const Canvas::Space space : {Canvas::Space::World, Canvas::Space::Screen})
        for (const Ref<Canvas>& canvas : WidgetSystem::Current().All(space))
            if (canvas && !canvas->IsPartOfAnother())
                _toVisit.emplace_back(*canvas->node);
}

}
