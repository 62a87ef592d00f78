/*
 * Paints the title picture back to front on one canvas, which title_picture finally doubles to
 * 800x600. The order matters: the island's shallows blend with sea colours already on the canvas,
 * and each later layer covers what lies behind it. Island, mountains and forests share
 * island_shape, so their edges follow one coastline. The trees, castle and lettering are first
 * built on small canvases of their own, so their outlines are worked out apart from the
 * background, and then copied in with blit.
 */
#include "tools/wadbuild/title_art.h"

#include "tools/wadbuild/art_source.h"
#include "tools/wadbuild/font_entries.h"
#include "tools/wadbuild/pixel_art.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Everything is drawn at 400x300 and doubled.
constexpr int w = 400;
constexpr int h = 300;
constexpr int horizon = 100;
// Before the wobble the island spans x 22 to 378 and y 106 to 202. The road, jetty, peaks, tree
// grid and castle use plain numbers that fit this place, so moving the island means moving them
// too.
constexpr double island_x = 200, island_y = 154, island_rx = 178, island_ry = 48;

// Squared distance from the island's centre, 1 on the ellipse, with noise added to make the coast
// uneven. Being squared, a limit of 0.82 lies at about 0.91 of the radius, not 0.82.
double island_shape(int x, int y)
{
    const double dx = (x - island_x) / island_rx, dy = (y - island_y) / island_ry;
    return dx * dx + dy * dy + (smooth_noise(x, y, 11, 21) - 0.5) * 0.35;
}

void sky_and_sea(Canvas& c)
{
    const uint32_t sky[] = { pal("night"), pal("deep"), pal("navy"), pal("blue"), pal("sky"), pal("pink") };
    for (int y = 0; y < horizon; ++y) {
        const double t = static_cast<double>(y) / horizon * 5;
        // Six colours make five blends. Row 30 gives t = 1.5, so band 1 is mixed half and half
        // with band 2. The cap of 4 keeps sky[band + 1] inside the array.
        const int band = std::min(4, static_cast<int>(t));
        for (int x = 0; x < w; ++x)
            c.set(x, y, dither(sky[band], sky[band + 1], t - band, x, y));
    }
    // Stars in the dark top of the sky.
    for (int i = 0; i < 90; ++i) {
        const int x = noise(i, 1, 7) * w / 256, y = noise(i, 2, 7) * 56 / 256;
        c.set(x, y, noise(i, 3, 7) > 200 ? pal("yellow") : pal("white"));
        if (noise(i, 4, 7) > 235) {
            c.set(x - 1, y, pal("silver"));
            c.set(x + 1, y, pal("silver"));
            c.set(x, y - 1, pal("silver"));
            c.set(x, y + 1, pal("silver"));
        }
    }
    // Long low clouds lit from below.
    for (int y = 58; y < horizon - 3; ++y)
        for (int x = 0; x < w; ++x) {
            const double n = smooth_noise(x, y * 3.2, 26, 31);
            // This is 1 on a wavy centre line between rows 72 and 88, 0 eight rows away and
            // negative beyond, so the clouds thin out towards their edges. The noise above is
            // sampled at y * 3.2, which flattens its blobs into streaks.
            const double band = 1 - std::fabs(y - 80 - 8 * std::sin(x / 60.0)) / 8.0;
            if (n * band > 0.34)
                c.set(x, y, n * band > 0.5 ? pal("white") : pal("ice"));
            else if (n * band > 0.28)
                c.set(x, y, pal("silver"));
        }
    for (int y = horizon; y < h; ++y) {
        // The two sea blends meet at t = 0.45, row 190: the first has reached 0.99 there and the
        // second starts at 0, so no step shows.
        const double t = static_cast<double>(y - horizon) / (h - horizon);
        const uint32_t base = dither(pal("sea"), pal("sea_deep"), t * 2.2, 0, y);
        for (int x = 0; x < w; ++x) {
            uint32_t colour = t < 0.45 ? dither(pal("sea"), pal("sea_deep"), t * 2.2, x, y)
                                       : dither(pal("sea_deep"), pal("deep"), (t - 0.45) * 2.2, x, y);
            (void)base;
            // Glints: short light dashes, fewer where the loading lines stand.
            const bool calm = y >= 224 && y < 264;
            // Six neighbouring columns share one noise value, and x % 6 < 4 lights the first four,
            // giving dashes of four pixels with a gap of at least two.
            const int glint = noise(x / 6, y, 41);
            if (!calm && glint > (y < 130 ? 238 : 246) && (x % 6) < 4)
                colour = y < 130 ? pal("foam") : pal("sea");
            c.set(x, y, colour);
        }
    }
}

void island(Canvas& c)
{
    // Foam and shallows around the shore, then sand, then grass.
    for (int y = horizon - 40; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The limits are tested from the middle outwards, so each ring needs only its outer
            // bound. In the last ring the blend weight runs from 0 at 1.05 to 1 at 1.3, fading
            // teal into the sea read back from the canvas.
            const double d = island_shape(x, y);
            if (d < 0.82) {
                const double light = smooth_noise(x, y, 6, 23);
                c.set(x, y, light > 0.62 ? pal("leaf") : light > 0.3 ? pal("grass") : pal("moss"));
            } else if (d < 0.95)
                c.set(x, y, d < 0.88 && noise(x, y, 3) > 120 ? pal("dune") : pal("sand"));
            else if (d < 1.05)
                c.set(x, y, (x + y) % 3 ? pal("foam") : pal("cyan"));
            else if (d < 1.3 && y > horizon)
                c.set(x, y, dither(pal("teal"), c.at(x, y), (d - 1.05) * 4, x, y));
        }
    // A sandy road from the castle gate down to the harbour.
    for (int y = 118; y < 196; ++y) {
        // The slope carries the road from about x 203 at row 118 to about 294 at row 195, beside
        // the jetty. The forests repeat this line without the sine, so change both together.
        const double cx = 200 + (y - 118) * 1.2 + 6 * std::sin(y / 9.0);
        for (int x = static_cast<int>(cx) - 2; x <= static_cast<int>(cx) + 2; ++x)
            if (island_shape(x, y) < 0.82)
                c.set(x, y, std::abs(x - static_cast<int>(cx)) == 2 ? pal("dune") : pal("sand"));
    }
    // A small jetty and a boat.
    c.fill_rect(292, 196, 3, 14, pal("wood_dark"));
    c.fill_rect(291, 196, 5, 2, pal("wood"));
    c.fill_rect(300, 206, 14, 3, pal("umber"));
    c.fill_rect(302, 209, 10, 1, pal("outline"));
    c.fill_rect(306, 196, 1, 10, pal("bark"));
    c.fill_triangle(307, 196, 307, 205, 314, 204, pal("white"));
}

void mountains(Canvas& c)
{
    struct Peak {
        double x, top, half_width;
    };
    const Peak peaks[]
        = { { 52, 84, 34 }, { 92, 70, 40 }, { 128, 88, 30 }, { 306, 86, 30 }, { 346, 76, 34 } };
    for (const Peak& p : peaks)
        for (int y = static_cast<int>(p.top); y < 150; ++y)
            for (int x = static_cast<int>(p.x - p.half_width * 2); x < p.x + p.half_width * 2; ++x) {
                // Half the mountain's width on this row: 0 at the top, half_width * 1.6 at row
                // 150. The first peak, at row 117, is halfway down and reaches 27.2 pixels to each
                // side. The x loop goes out to twice half_width, which leaves room for the ragged
                // edge.
                const double reach = (y - p.top) / (150 - p.top) * p.half_width * 1.6;
                const double dx = x + 0.5 - p.x;
                const double ragged = (noise(x, y / 3, 13) % 3) - 1;
                if (std::fabs(dx) > reach + ragged || island_shape(x, y + 10) > 0.75)
                    continue;
                const bool snow = y < p.top + 12 + 3 * std::sin(x * 1.3);
                const bool lit = dx < -reach * 0.15 + std::sin(y * 0.6);
                uint32_t colour = snow ? (lit ? pal("snow") : pal("ice")) : lit ? pal("stone") : pal("rock");
                if (!snow && noise(x, y, 19) > 236)
                    colour = pal("slate");
                if (std::fabs(std::fabs(dx) - reach) < 1)
                    colour = pal("slate");
                c.set(x, y, colour);
            }
}

// A round tree of the given colours, its foot at (x, y).
void tree(Canvas& c, int x, int y, bool pine)
{
    // The trunk ends at column 4, row 10, which is why the blit subtracts 4 and 10 to put the foot
    // on (x, y).
    Canvas t(9, 11);
    if (pine) {
        for (int j = 0; j < 9; ++j)
            for (int i = 0; i < 9; ++i)
                if (std::fabs(i - 4.0) <= j * 0.5)
                    t.set(i, j, i < 4 ? pal("leaf") : pal("pine"));
    } else {
        leaf_ellipse(t, 4.5, 4.5, 4, 4);
    }
    t.set(4, 9, pal("bark"));
    t.set(4, 10, pal("bark"));
    outline(t, pal("forest"));
    blit(c, t, x - 4, y - 10);
}

void forests(Canvas& c)
{
    // Rows go from far to near so that nearer trees overlap those behind. The downward shift is at
    // most 2, less than the row step of 3, so it can't upset that order.
    for (int y = 116; y < 206; y += 3)
        for (int x = 30; x < 372; x += 5) {
            const int jx = x + noise(x, y, 51) % 4, jy = y + noise(x, y, 52) % 3;
            const bool near_castle = std::hypot(jx - 200, (jy - 116) * 1.4) < 40;
            // The margin of 7 takes in the road's sideways sway of up to 6, which this straight
            // line leaves out.
            const bool road = std::fabs(jx - (200 + (jy - 118) * 1.2)) < 7 && jy > 114;
            // The limit of 0.6 is well inside the grass limit of 0.82, keeping tree feet back from
            // the beach. Smooth noise makes clumps instead of an even scatter.
            if (island_shape(jx, jy) < 0.6 && !near_castle && !road && smooth_noise(jx, jy, 18, 61) > 0.55)
                tree(c, jx, jy, jx < 160);
        }
}

// The castle on its hill: curtain wall, keep and four towers with pointed roofs.
void castle(Canvas& c)
{
    // The hill.
    for (int y = 92; y < 130; ++y)
        for (int x = 150; x < 250; ++x) {
            const double dx = (x - 200) / 48.0, dy = (y - 130) / 30.0;
            if (dx * dx + dy * dy < 1)
                c.set(x, y, smooth_noise(x, y, 5, 71) > 0.5 ? pal("leaf") : pal("grass"));
        }
    Canvas k(72, 80);
    auto wall = [&](int x, int y, int width, int height) {
        for (int j = 0; j < height; ++j)
            for (int i = 0; i < width; ++i) {
                // Stone courses are four rows high with the last row as mortar. Upright joints
                // come every six columns and shift by three per course: columns 0, 6, 12 in the
                // first, 3, 9, 15 in the next.
                const bool mortar = (j % 4 == 3) || ((i + (j / 4) * 3) % 6 == 0);
                k.set(x + i, y + j, i == 0 ? pal("silver") : mortar ? pal("stone") : pal("silver"));
            }
        // Battlements.
        for (int i = 0; i < width; i += 3)
            k.fill_rect(x + i, y - 2, 2, 2, pal("silver"));
        k.fill_rect(x + width - 1, y, 1, height, pal("grey"));
    };
    auto tower = [&](int x, int y, int width, int height, const char* roof, const char* roof_shade) {
        wall(x, y, width, height);
        for (int j = 0; j < width + 4; ++j) {
            // The roof widens downwards and ends on the row just above y, so its lowest rows cover
            // the battlements wall has drawn. For width 20 it has 24 rows, and the last reaches 10
            // pixels each way.
            const double half = j * (width / 2.0 + 1) / (width + 4);
            for (int i = -static_cast<int>(half); i <= static_cast<int>(half); ++i)
                k.set(x + width / 2 + i, y - width - 4 + j, i < 0 ? pal(roof) : pal(roof_shade));
        }
        k.fill_rect(x + width / 2, y - width - 10, 1, 6, pal("outline"));
        k.fill_rect(x + width / 2 + 1, y - width - 10, 4, 2, pal("yellow"));
        for (int j = 4; j + 5 < height; j += 9)
            k.fill_rect(x + width / 2 - 1, y + j, 2, 3, pal("ink"));
    };
    // The curtain wall goes first because the towers overlap it. It shares its bottom row, 75,
    // with the keep and outer towers; the two inner towers stop at row 55, partway down the wall.
    wall(6, 50, 60, 26);
    tower(26, 34, 20, 42, "red", "crimson");
    tower(2, 44, 12, 32, "sky", "blue");
    tower(58, 44, 12, 32, "sky", "blue");
    tower(15, 40, 10, 16, "red", "crimson");
    tower(47, 40, 10, 16, "red", "crimson");
    // The gate and windows of the keep.
    k.fill_round_rect(31, 60, 10, 16, 4, pal("ink"));
    k.fill_rect(32, 66, 8, 1, pal("bark"));
    k.fill_rect(28, 44, 3, 4, pal("yellow"));
    k.fill_rect(41, 44, 3, 4, pal("yellow"));
    outline(k, pal("outline"));
    blit(c, k, 164, 40);
}

// "Quillmoor" in the interface font at four times its size, set by the
// letters' own widths, gold with a dark outline and a deep shadow.
void lettering(Canvas& c)
{
    const char* name = "Quillmoor";
    const std::vector<std::vector<uint8_t>> glyphs = latin_glyphs16();
    const int scale = 2; // font pixels are 2 half-size pixels here: 16x16 cells become 32x32
    struct Span {
        int left, right;
    };
    std::vector<Span> spans;
    int width = 0;
    for (const char* p = name; *p; ++p) {
        const std::vector<uint8_t>& g = glyphs[static_cast<unsigned char>(*p)];
        // Starts inside out so that the first inked pixel sets both ends. Each character of the
        // name must have ink: a blank one would keep these values and take 28 from the width.
        Span s { 16, -1 };
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                if (g[y * 16 + x]) {
                    s.left = std::min(s.left, x);
                    s.right = std::max(s.right, x);
                }
        spans.push_back(s);
        width += (s.right - s.left + 1 + 2) * scale;
    }
    // Drops the gap counted after the last letter.
    width -= 2 * scale;
    Canvas letters(width + 8, 16 * scale + 8);
    int pen = 4;
    for (size_t i = 0; i < spans.size(); ++i) {
        const std::vector<uint8_t>& g = glyphs[static_cast<unsigned char>(name[i])];
        for (int y = 0; y < 16 * scale; ++y)
            for (int x = spans[i].left * scale; x < (spans[i].right + 1) * scale; ++x)
                if (g[(y / scale) * 16 + x / scale]) {
                    // Rows 0 to 5 are white, 6 to 13 go from yellow to gold, and from row 14 gold
                    // turns to orange.
                    const double t = static_cast<double>(y) / (14 * scale);
                    uint32_t colour = t < 0.18 ? pal("white")
                        : t < 0.5              ? dither(pal("yellow"), pal("gold"), (t - 0.18) * 3, x, y)
                                               : dither(pal("gold"), pal("orange"), (t - 0.5) * 2.2, x, y);
                    letters.set(pen + x - spans[i].left * scale, 4 + y, colour);
                }
        // Must match the step used to add up width above, or the letters no longer fit the canvas.
        pen += (spans[i].right - spans[i].left + 1 + 2) * scale;
    }
    // Copied before the outlines are added, so it holds the bare letter shapes; pixels with
    // nonzero alpha are then recoloured.
    Canvas shadow = letters;
    for (uint32_t& p : shadow.pixels)
        if (p >> 24)
            p = pal("deep");
    outline(letters, pal("outline"));
    outline(letters, pal("ink"));
    outline(shadow, pal("deep"));
    // Taking off the 4 pixel margin centres the letters themselves.
    const int x0 = (w - width) / 2 - 4, y0 = 4;
    blit(c, shadow, x0 + 3, y0 + 4);
    blit(c, letters, x0, y0);
}

}

Canvas title_picture()
{
    Canvas c(w, h);
    sky_and_sea(c);
    island(c);
    mountains(c);
    forests(c);
    castle(c);
    lettering(c);
    return scale_up(c, 2);
}
