#pragma once

#include "tools/wadbuild/canvas.h"

#include <cstdint>

// Drawing helpers shared by the builder's pictures. Pictures are designed at
// half size and doubled, so every picture of both files shares one pixel scale.

// Each pixel becomes a factor x factor block.
Canvas scale_up(const Canvas& source, int factor);

// A left-right mirror.
Canvas mirrored(const Canvas& source);

// Draws `source` over `target` with its top-left corner at (x, y), blending by alpha.
void blit(Canvas& target, const Canvas& source, int x, int y);

// Every clear pixel next to (left, right, above, below) a visible one becomes `colour`:
// the dark outline of figures.
void outline(Canvas& canvas, uint32_t colour);

// A value 0..255 fixed by (x, y, seed): the builder's noise, the same on every run.
int noise(int x, int y, int seed);
// Smooth noise 0..1 over cells of the given size.
double smooth_noise(double x, double y, double cell, int seed);

// Channels scaled by `factor` (below 1 darkens), alpha kept.
uint32_t shade(uint32_t colour, double factor);

// Ordered dithering between two colours: pixel (x, y) takes b where the 4x4
// threshold is below t (0..1).
uint32_t dither(uint32_t a, uint32_t b, double t, int x, int y);

// A filled circle or ellipse with a lit top-left and a shaded lower right.
void shaded_ellipse(Canvas& canvas, double cx, double cy, double rx, double ry, uint32_t light,
    uint32_t middle, uint32_t dark);

// Shaded ellipses in the palette's shades of grey stone, of leaves and of a flame.
void stone_ellipse(Canvas& canvas, double cx, double cy, double rx, double ry);
void leaf_ellipse(Canvas& canvas, double cx, double cy, double rx, double ry);
void flame_ellipse(Canvas& canvas, double cx, double cy, double rx, double ry);

// A line of the given thickness.
void draw_line(Canvas& canvas, double x0, double y0, double x1, double y1, double thickness, uint32_t colour);
