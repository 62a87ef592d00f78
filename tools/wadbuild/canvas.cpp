/*
 * Draws simple shapes into a Canvas by overwriting pixels, with no blending, so later shapes cover
 * earlier ones and a clear colour erases. Shapes are clipped to the picture and may hang over its
 * edges. Colours come from rgb and mix, and the gradient is built from one-pixel-high rectangles.
 */
#include "tools/wadbuild/canvas.h"

#include <algorithm>
#include <cmath>

uint32_t rgb(int r, int g, int b, int a)
{
    // Channels are clamped before packing, so one cannot spill into its neighbour: rgb(300, -5,
    // 16) gives 0xFFFF0010.
    auto c = [](int v) { return static_cast<uint32_t>(std::clamp(v, 0, 255)); };
    return c(a) << 24 | c(r) << 16 | c(g) << 8 | c(b);
}

// Blends all four channels, alpha included, rounding each to nearest. t must lie in 0 to 1, as the
// result is not clamped.
uint32_t mix(uint32_t a, uint32_t b, double t)
{
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const double va = a >> shift & 0xFF;
        const double vb = b >> shift & 0xFF;
        out |= static_cast<uint32_t>(std::lround(va + (vb - va) * t)) << shift;
    }
    return out;
}

void Canvas::fill_rect(int x, int y, int w, int h, uint32_t colour)
{
    for (int j = std::max(0, y); j < std::min(height, y + h); ++j)
        for (int i = std::max(0, x); i < std::min(width, x + w); ++i)
            pixels[static_cast<size_t>(j) * width + i] = colour;
}

void Canvas::frame_rect(int x, int y, int w, int h, int thickness, uint32_t colour)
{
    fill_rect(x, y, w, thickness, colour);
    fill_rect(x, y + h - thickness, w, thickness, colour);
    fill_rect(x, y, thickness, h, colour);
    fill_rect(x + w - thickness, y, thickness, h, colour);
}

void Canvas::fill_round_rect(int x, int y, int w, int h, int radius, uint32_t colour)
{
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            // Distance to the nearest corner's centre, 0 between the corners. With radius 4, pixel
            // (0, 3) gives 16 + 1 > 16 and stays untouched, while (0, 4) gives 16 and is filled.
            const int dx = i < radius ? radius - i : (i >= w - radius ? i - (w - radius - 1) : 0);
            const int dy = j < radius ? radius - j : (j >= h - radius ? j - (h - radius - 1) : 0);
            if (dx * dx + dy * dy <= radius * radius)
                set(x + i, y + j, colour);
        }
}

void Canvas::fill_ellipse(double cx, double cy, double rx, double ry, uint32_t colour)
{
    for (int j = std::max(0, static_cast<int>(cy - ry - 1));
         j < std::min(height, static_cast<int>(cy + ry + 2)); ++j)
        for (int i = std::max(0, static_cast<int>(cx - rx - 1));
             i < std::min(width, static_cast<int>(cx + rx + 2)); ++i) {
            // Pixels are tested at their centres; the loop bounds are a little wider than the
            // ellipse so that rounding loses none.
            const double dx = (i + 0.5 - cx) / rx;
            const double dy = (j + 0.5 - cy) / ry;
            if (dx * dx + dy * dy <= 1.0)
                pixels[static_cast<size_t>(j) * width + i] = colour;
        }
}

void Canvas::fill_triangle(double x0, double y0, double x1, double y1, double x2, double y2, uint32_t colour)
{
    auto edge = [](double ax, double ay, double bx, double by, double px, double py) {
        return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
    };
    const double area = edge(x0, y0, x1, y1, x2, y2);
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i) {
            const double px = i + 0.5, py = j + 0.5;
            const double a = edge(x0, y0, x1, y1, px, py);
            const double b = edge(x1, y1, x2, y2, px, py);
            const double c = edge(x2, y2, x0, y0, px, py);
            // Accepts corners in either turning direction. Pixels on an edge count as inside, so
            // triangles sharing an edge leave no gap; a triangle of zero area draws nothing.
            if ((area > 0 && a >= 0 && b >= 0 && c >= 0) || (area < 0 && a <= 0 && b <= 0 && c <= 0))
                pixels[static_cast<size_t>(j) * width + i] = colour;
        }
}

void Canvas::vertical_gradient(uint32_t top, uint32_t bottom)
{
    // Dividing by height - 1 makes the last row exactly the bottom colour; a picture one row high
    // takes the top colour.
    for (int j = 0; j < height; ++j)
        fill_rect(0, j, width, 1, mix(top, bottom, height > 1 ? static_cast<double>(j) / (height - 1) : 0));
}
