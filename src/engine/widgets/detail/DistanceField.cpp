/*
 * Turns a glyph's coverage bitmap into a distance field of half its size. Two grids at full size
 * are seeded from the coverage, one for the distance to ink and one for the distance to paper, and
 * Spread fills in the cells between the seeds. The difference of the two roots is the signed
 * depth, positive inside, which is averaged over two by two cells and scaled to a byte.
 */
#include "engine/widgets/detail/DistanceField.h"

namespace engine::detail
{

namespace
{

constexpr float Far = 1e9f;

/// Squared distances to the nearest seed, by the lower envelope of parabolas along every column and then every row.
class DistanceGrid
{
public:
    DistanceGrid(int width, int height, float initial)
        : _width(width),
          _height(height),
          _cells(width * height, initial),
          _line(std::max(width, height)),
          _apex(_line.size()),
          _border(_line.size() + 1)
    {
    }

    float& At(int x, int y) { return _cells[y * _width + x]; }

    void Spread()
    {
        for (int x = 0; x < _width; ++x)
            SpreadAlong(&At(x, 0), _width, _height);
        for (int y = 0; y < _height; ++y)
            SpreadAlong(&At(0, y), 1, _width);
    }

private:
    void SpreadAlong(float* cells, int stride, int count)
    {
        // The cells are overwritten below while their old values are still needed, hence the copy.
        for (int i = 0; i < count; ++i)
            _line[i] = cells[i * stride];

        // Where the parabolas standing at a and b meet. With equal heights at 4 and 0 this is 16 /
        // 8 = 2, halfway; a height of 4 at a moves it to 20 / 8 = 2.5.
        const auto crossing = [&](int a, int b) {
            return (_line[a] - _line[b] + float(a * a - b * b)) / float(2 * (a - b));
        };
        _apex[0] = 0;
        _border[0] = -Far;
        _border[1] = Far;
        for (int i = 1, top = 0; i < count; ++i)
        {
            // A parabola that the new one undercuts from its very start is nowhere lowest, so it
            // is dropped. The first has nothing before it and stays.
            while (top > 0 && crossing(i, _apex[top]) <= _border[top])
                --top;
            _border[top + 1] = crossing(i, _apex[top]);
            _apex[++top] = i;
            _border[top + 1] = Far;
        }
        for (int i = 0, top = 0; i < count; ++i)
        {
            while (_border[top + 1] < float(i))
                ++top;
            cells[i * stride] = _line[_apex[top]] + float((i - _apex[top]) * (i - _apex[top]));
        }
    }

    int _width, _height;
    std::vector<float> _cells, _line;
    std::vector<int> _apex;
    // Parabola k is lowest from _border[k] to _border[k + 1], so there is one more border than
    // there are parabolas.
    std::vector<float> _border;
};

}

GlyphBitmap ToDistanceField(const GlyphBitmap& glyph, int reach)
{
    // Even offsets keep the halved glyph on whole pixels.
    const int marginX = 2 * reach + (glyph.left & 1), marginY = 2 * reach + (glyph.top & 1);
    // With left 3, width 20 and reach 8, marginX is 17, the field is 27 wide and its left is -7. A
    // glyph without pixels gives a field of zeros.
    GlyphBitmap field{.width = (glyph.width + marginX + 1) / 2 + reach,
                      .height = (glyph.height + marginY + 1) / 2 + reach,
                      .left = (glyph.left - marginX) / 2,
                      .top = (glyph.top + marginY) / 2};

    DistanceGrid toInk(field.width * 2, field.height * 2, Far), toPaper(field.width * 2, field.height * 2, 0);
    for (int y = 0; y < glyph.height; ++y)
        for (int x = 0; x < glyph.width; ++x)
        {
            const int coverage = glyph.coverage[y * glyph.width + x];
            if (coverage == 0)
                continue;
            // A partly covered pixel tells how far its centre is from the outline.
            const float inside = float(coverage) / 255 - 0.5f;
            // Coverage 64 is about 0.25 short of half, so the pixel lies 0.25 outside: toInk gets
            // 0.0625 and toPaper 0.
            toInk.At(x + marginX, y + marginY) = inside < 0 ? inside * inside : 0;
            toPaper.At(x + marginX, y + marginY) = coverage == 255 ? Far : inside > 0 ? inside * inside : 0;
        }
    toInk.Spread();
    toPaper.Spread();

    const auto depth = [&](int x, int y) { return std::sqrt(toPaper.At(x, y)) - std::sqrt(toInk.At(x, y)); };
    field.coverage.reserve(field.width * field.height);
    for (int y = 0; y < field.height * 2; y += 2)
        for (int x = 0; x < field.width * 2; x += 2)
        {
            // Dividing by 8 takes the mean of four depths and halves it into pixels of the field.
            // At reach 8, a depth of 4 gives 0.75 and is stored as 191.
            const float pixels = (depth(x, y) + depth(x + 1, y) + depth(x, y + 1) + depth(x + 1, y + 1)) / 8;
            field.coverage.push_back(std::uint8_t(Clamp01(0.5f + pixels / float(2 * reach)) * 255 + 0.5f));
        }
    return field;
}

}
