/*
 * Gives the builder's pictures their pixel operations: copying and mirroring canvases, alpha
 * blending, outlining, repeatable noise, and shading of colours and ellipses. Nothing here keeps
 * state between calls, so a picture depends on its arguments and the palette alone. The noise is a
 * plain integer hash, which smooth_noise samples at cell corners and blends. The stone, leaf and
 * flame helpers just pick three palette colours for shaded_ellipse.
 */
#include "tools/wadbuild/pixel_art.h"

#include "tools/wadbuild/art_source.h"

#include <algorithm>
#include <cmath>

Canvas scale_up(const Canvas& source, int factor)
{
    Canvas out(source.width * factor, source.height * factor);
    // Integer division maps a block of target pixels to one source pixel: with factor 2, target
    // columns 6 and 7 both read source column 3.
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            out.pixels[static_cast<size_t>(y) * out.width + x] = source.at(x / factor, y / factor);
    return out;
}

Canvas mirrored(const Canvas& source)
{
    Canvas out(source.width, source.height);
    for (int y = 0; y < source.height; ++y)
        for (int x = 0; x < source.width; ++x)
            out.set(source.width - 1 - x, y, source.at(x, y));
    return out;
}

void blit(Canvas& target, const Canvas& source, int x0, int y0)
{
    for (int y = 0; y < source.height; ++y)
        for (int x = 0; x < source.width; ++x) {
            const int tx = x0 + x, ty = y0 + y;
            if (tx < 0 || ty < 0 || tx >= target.width || ty >= target.height)
                continue;
            const uint32_t s = source.at(x, y);
            const uint32_t alpha = s >> 24;
            if (alpha == 0)
                continue;
            const uint32_t d = target.at(tx, ty);
            // An opaque source or a clear target needs no mixing, and copying keeps the source
            // colour exact.
            if (alpha == 255 || (d >> 24) == 0) {
                target.set(tx, ty, s);
                continue;
            }
            const double a = alpha / 255.0;
            const double da = (d >> 24) / 255.0;
            // The usual "over" rule for colours not premultiplied by alpha. Alpha 128 over an
            // opaque pixel gives out_a 1, and a channel of 200 over 100 becomes 150. Since alpha
            // is above 0 here, the division by out_a is never by zero.
            const double out_a = a + da * (1 - a);
            uint32_t out = static_cast<uint32_t>(std::lround(out_a * 255)) << 24;
            for (int shift = 0; shift < 24; shift += 8) {
                const double sc = s >> shift & 0xFF, dc = d >> shift & 0xFF;
                out |= static_cast<uint32_t>(std::lround((sc * a + dc * da * (1 - a)) / out_a)) << shift;
            }
            target.set(tx, ty, out);
        }
}

void outline(Canvas& canvas, uint32_t colour)
{
    // Neighbours are tested on a copy; otherwise fresh outline pixels would count as visible and
    // the outline would spread across the canvas.
    const Canvas before = canvas;
    auto visible = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < before.width && y < before.height && (before.at(x, y) >> 24) >= 128;
    };
    for (int y = 0; y < canvas.height; ++y)
        for (int x = 0; x < canvas.width; ++x)
            if ((before.at(x, y) >> 24) == 0
                && (visible(x - 1, y) || visible(x + 1, y) || visible(x, y - 1) || visible(x, y + 1)))
                canvas.set(x, y, colour);
}

int noise(int x, int y, int seed)
{
    // Unsigned arithmetic wraps by definition, so negative coordinates are valid input and the
    // result does not depend on the platform.
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u
        + static_cast<uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<int>((h ^ (h >> 16)) & 0xFF);
}

double smooth_noise(double x, double y, double cell, int seed)
{
    const double gx = x / cell, gy = y / cell;
    // Floor rather than truncation keeps negative coordinates in the right cell. For x = 7 and
    // cell = 5, gx is 1.4, so ix is 1, fx is 0.4 and the eased weight sx is 0.352.
    const int ix = static_cast<int>(std::floor(gx)), iy = static_cast<int>(std::floor(gy));
    const double fx = gx - ix, fy = gy - iy;
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    auto v = [&](int i, int j) { return noise(i, j, seed) / 255.0; };
    const double top = v(ix, iy) + (v(ix + 1, iy) - v(ix, iy)) * sx;
    const double bottom = v(ix, iy + 1) + (v(ix + 1, iy + 1) - v(ix, iy + 1)) * sx;
    return top + (bottom - top) * sy;
}

uint32_t shade(uint32_t colour, double factor)
{
    uint32_t out = colour & 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8) {
        const double v = (colour >> shift & 0xFF) * factor;
        // Clamping stops a bright channel from spilling into the next: 200 * 1.5 is 300 and
        // becomes 255. The limits are long because std::lround returns long.
        out |= static_cast<uint32_t>(std::clamp(std::lround(v), 0l, 255l)) << shift;
    }
    return out;
}

uint32_t dither(uint32_t a, uint32_t b, double t, int x, int y)
{
    static const int bayer[4][4] = { { 0, 8, 2, 10 }, { 12, 4, 14, 6 }, { 3, 11, 1, 9 }, { 15, 7, 13, 5 } };
    // The half step puts thresholds between 0.03 and 0.97, so t = 0 gives a everywhere and t = 1
    // gives b everywhere; t = 0.5 gives b to 8 of 16 pixels.
    return (bayer[y & 3][x & 3] + 0.5) / 16.0 < t ? b : a;
}

void shaded_ellipse(Canvas& canvas, double cx, double cy, double rx, double ry, uint32_t light,
    uint32_t middle, uint32_t dark)
{
    for (int y = static_cast<int>(cy - ry - 1); y <= static_cast<int>(cy + ry + 1); ++y)
        for (int x = static_cast<int>(cx - rx - 1); x <= static_cast<int>(cx + rx + 1); ++x) {
            const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            const double d = dx * dx + dy * dy;
            if (d > 1)
                continue;
            // The light spot is centred up and left of the middle and is tested first, so it wins
            // over the dark rim, which needs both the outer part and the lower right.
            const double lx = dx + 0.45, ly = dy + 0.5;
            const double lit = lx * lx + ly * ly;
            canvas.set(x, y, lit < 0.35 ? light : (d > 0.72 && dx + dy > -0.1) ? dark : middle);
        }
}

void stone_ellipse(Canvas& canvas, double cx, double cy, double rx, double ry)
{
    shaded_ellipse(canvas, cx, cy, rx, ry, pal("silver"), pal("stone"), pal("rock"));
}

void leaf_ellipse(Canvas& canvas, double cx, double cy, double rx, double ry)
{
    shaded_ellipse(canvas, cx, cy, rx, ry, pal("lime"), pal("leaf"), pal("pine"));
}

void flame_ellipse(Canvas& canvas, double cx, double cy, double rx, double ry)
{
    shaded_ellipse(canvas, cx, cy, rx, ry, pal("yellow"), pal("orange"), pal("red"));
}

void draw_line(Canvas& canvas, double x0, double y0, double x1, double y1, double thickness, uint32_t colour)
{
    // A length of at least 1 keeps steps positive, so a line whose ends coincide still stamps its
    // disc. Discs lie at most half a pixel apart, which leaves no gaps.
    const double length = std::max(1.0, std::hypot(x1 - x0, y1 - y0));
    const int steps = static_cast<int>(length * 2) + 1;
    const double r = thickness / 2;
    for (int i = 0; i <= steps; ++i) {
        const double px = x0 + (x1 - x0) * i / steps, py = y0 + (y1 - y0) * i / steps;
        for (int y = static_cast<int>(py - r - 1); y <= static_cast<int>(py + r + 1); ++y)
            for (int x = static_cast<int>(px - r - 1); x <= static_cast<int>(px + r + 1); ++x)
                if (std::hypot(x + 0.5 - px, y + 0.5 - py) <= r)
                    canvas.set(x, y, colour);
    }
}
