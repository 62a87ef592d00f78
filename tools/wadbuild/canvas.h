/*
 * Holds a picture as one row-major vector of pixels, with drawing methods that write straight into
 * it and free functions that make and blend its colours.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A plain ARGB picture (0xAARRGGBB) to draw the builder's art into.
struct Canvas {
    int width = 0;
    int height = 0;
    // Holds width * height values; the drawing code computes indexes from width and height, so the
    // three must change together.
    std::vector<uint32_t> pixels;

    Canvas() = default;
    Canvas(int w, int h, uint32_t colour = 0)
        : width(w)
        , height(h)
        , pixels(static_cast<size_t>(w) * h, colour)
    {
    }

    // Points outside the picture are dropped, so callers need not clip.
    void set(int x, int y, uint32_t colour)
    {
        if (x >= 0 && y >= 0 && x < width && y < height)
            pixels[static_cast<size_t>(y) * width + x] = colour;
    }
    // Unlike set, this does no range check: x and y must lie inside the picture.
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    void fill_rect(int x, int y, int w, int h, uint32_t colour);
    void frame_rect(int x, int y, int w, int h, int thickness, uint32_t colour);
    // A rectangle with rounded corners of the given radius.
    void fill_round_rect(int x, int y, int w, int h, int radius, uint32_t colour);
    void fill_ellipse(double cx, double cy, double rx, double ry, uint32_t colour);
    void fill_triangle(double x0, double y0, double x1, double y1, double x2, double y2, uint32_t colour);
    void vertical_gradient(uint32_t top, uint32_t bottom);
};

uint32_t rgb(int r, int g, int b, int a = 255);
uint32_t mix(uint32_t a, uint32_t b, double t);
