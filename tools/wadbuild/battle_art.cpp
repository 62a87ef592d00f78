/*
 * Draws the battle pictures by formula: backgrounds, boat and water, slimes, the hero in layers,
 * effects and the signs of the hand game. Callers pass an entry number or an index, which picks a
 * drawing or the values that shape it. Colours are looked up by name through pal, so load_art has
 * to run first. Many figures are drawn on a small canvas, outlined there and then doubled by
 * scale_up. The hero's layers take their positions from pose_of, so that body, weapon, head and
 * arms fit when laid over each other.
 */
#include "tools/wadbuild/battle_art.h"

#include "tools/wadbuild/art_source.h"
#include "tools/wadbuild/pixel_art.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

constexpr double pi = 3.14159265358979;

// Sky from `top` to `bottom` colour names over rows 0..horizon, dithered in bands.
void sky(Canvas& c, int horizon, std::initializer_list<const char*> bands)
{
    // At least two names are needed, since each row blends a band with the one after it.
    const std::vector<const char*> b(bands);
    for (int y = 0; y < horizon; ++y) {
        // t runs through the bands: with four names and a horizon of 70, row 35 gives 0.5 * 3 =
        // 1.5, halfway between the second and third colour. The limit on i keeps i + 1 inside the
        // list.
        const double t = static_cast<double>(y) / horizon * (b.size() - 1);
        const int i = std::min(static_cast<int>(t), static_cast<int>(b.size()) - 2);
        for (int x = 0; x < c.width; ++x)
            c.set(x, y, dither(pal(b[i]), pal(b[i + 1]), t - i, x, y));
    }
}

// Scatters five clouds, each made of four overlapping ellipses, with their centre rows between top
// and bottom. The seed picks the arrangement, so backgrounds with different seeds get different
// skies.
void clouds(Canvas& c, int top, int bottom, int seed)
{
    for (int k = 0; k < 5; ++k) {
        // Dividing by 256 spreads a noise value of 0 to 255 over the canvas width. The max keeps
        // the remainder from dividing by zero when top and bottom are equal.
        const double cx = noise(k, 0, seed) * c.width / 256.0,
                     cy = top + noise(k, 1, seed) % std::max(1, bottom - top);
        const double rx = 14 + noise(k, 2, seed) % 14;
        // The lobes sit at -1.5, -0.5, 0.5 and 1.5 times half of rx from the centre: for rx 20
        // that is -15, -5, 5 and 15, each 9 wide to either side. The odd ones are raised 3 rows
        // and are taller, which gives the uneven upper edge.
        for (int j = 0; j < 4; ++j)
            shaded_ellipse(c, cx + (j - 1.5) * rx * 0.5, cy - (j % 2) * 3, rx * 0.45, 4 + j % 2 * 2,
                pal("white"), pal("white"), pal("ice"));
    }
}

// Ground from row `from` to the bottom: grass with texture that grows coarser
// towards the viewer.
void grass_ground(Canvas& c, int from, int seed, const char* base = "grass", const char* light = "leaf",
    const char* dark = "moss")
{
    for (int y = from; y < c.height; ++y) {
        // Depth is 0 at the top row and stays below 1 at the last one. The divisor below therefore
        // grows from 1 to 3, so one noise value covers one pixel at the far edge and three near
        // the viewer.
        const double depth = static_cast<double>(y - from) / (c.height - from);
        for (int x = 0; x < c.width; ++x) {
            uint32_t colour = pal(base);
            const int v = noise(x / (1 + static_cast<int>(depth * 3)), y, seed);
            if (v > 225)
                colour = pal(light);
            else if (v < 22)
                colour = pal(dark);
            // The first three rows blend from the dark colour towards the ground with weights 0,
            // 1/3 and 2/3, which softens the edge against whatever was painted above.
            if (y < from + 3)
                colour = dither(pal(dark), colour, (y - from) / 3.0, x, y);
            c.set(x, y, colour);
        }
    }
}

// Paints a row of hills standing on row base. The product of two sines of different wavelengths
// gives an uneven crest, and the factors 0.55 and 0.45 keep it between a tenth of height and the
// full height: with height 22 the hills rise between 2.2 and 22 rows.
void far_hills(Canvas& c, int base, double height, const char* light, const char* dark, int seed)
{
    for (int x = 0; x < c.width; ++x) {
        const double top
            = base - height * (0.55 + 0.45 * std::sin(x / 23.0 + seed) * std::sin(x / 9.0 + seed * 2));
        // The crest gets the light colour, and so does each seventh diagonal, which breaks up the
        // dark slope.
        for (int y = static_cast<int>(top); y < base; ++y)
            c.set(x, y, (x + y) % 7 == 0 || y - top < 1 ? pal(light) : pal(dark));
    }
}

// Paints water from row from to the bottom, turning from the lighter to the deeper colour with
// dithering, and strews wave streaks over it.
void sea_surface(Canvas& c, int from, int seed)
{
    for (int y = from; y < c.height; ++y) {
        const double depth = static_cast<double>(y - from) / (c.height - from);
        // The period grows from 4 to 15 pixels towards the viewer. The division below gives a
        // whole run of pixels the same noise value, so the streaks lengthen with nearness, and y *
        // 3 shifts them from row to row so that they do not stand in columns.
        const int period = 4 + static_cast<int>(depth * 12);
        for (int x = 0; x < c.width; ++x) {
            uint32_t colour = dither(pal("sea"), pal("sea_deep"), depth * 0.9, x, y);
            const int wave = noise((x + y * 3) / period, y, seed);
            if (wave > 232)
                colour = pal("foam");
            else if (wave > 200)
                colour = pal("sky");
            c.set(x, y, colour);
        }
    }
}

// Paints the trees upwards from around row bottom; the ground has to be painted afterwards to
// cover the trunks that reach below it.
void forest_wall(Canvas& c, int bottom)
{
    // Three rows of trees, darker the farther back.
    const char* const shades[3][3]
        = { { "pine", "forest", "outline" }, { "leaf", "pine", "forest" }, { "lime", "leaf", "pine" } };
    // The far row comes first so that nearer trees cover it. With bottom 84 the rows stand at 62,
    // 71 and 80. Sixteen trees 14 apart span more than the 200 pixels of the picture, even with
    // each row shifted 5 further left.
    for (int row = 0; row < 3; ++row) {
        const int base = bottom - 22 + row * 9;
        for (int i = 0; i < 16; ++i) {
            const double x = i * 14 + (noise(i, row, 5) % 9) - row * 5;
            const double r = 10 + noise(i, row, 6) % 6;
            c.fill_rect(static_cast<int>(x) - 1, base - 4, 3, 12, pal("bark"));
            shaded_ellipse(c, x, base - r * 0.9, r, r * 1.15, pal(shades[row][0]), pal(shades[row][1]),
                pal(shades[row][2]));
        }
    }
}

}

// Paints one background of 200 by 150 from far to near: sky, clouds, hills, ground, then details.
// The order matters, because each layer covers the lower edge of the one before. A number outside
// 0 to 8 gets the same lake as 7.
Canvas battle_background(int entry)
{
    // Grass underneath, so nothing between the layers shows through.
    Canvas c(200, 150, pal("grass"));
    switch (entry) {
    case 0: // the open sea
        sky(c, 70, { "blue", "sky", "ice", "white" });
        clouds(c, 20, 50, 1);
        sea_surface(c, 70, 2);
        break;
    case 1: // desert
        sky(c, 76, { "sky", "ice", "straw" });
        far_hills(c, 80, 8, "dune", "tan", 3);
        for (int y = 80; y < 150; ++y)
            for (int x = 0; x < 200; ++x) {
                // The sine is constant along slanted lines, so values above 0.75 form sloping dune
                // crests. White specks are tried only between the crests.
                const double ridge = std::sin(x / 17.0 + y / 6.0);
                c.set(x, y, pal(ridge > 0.75 ? "dune" : noise(x, y, 9) > 240 ? "white" : "sand"));
            }
        break;
    case 2: // forest
        sky(c, 60, { "sky", "ice" });
        forest_wall(c, 84);
        grass_ground(c, 84, 3);
        for (int y = 100; y < 150; ++y)
            for (int x = 0; x < 200; ++x) {
                // d is 0 in the middle of the clearing at (110, 132) and 1 on its rim, 80 across
                // and 26 down. Noise has to exceed d * 200, so the middle is almost wholly bare,
                // while at d = 0.9 only values above 180 are, and the edge frays into the grass.
                const double d = std::hypot((x - 110) / 80.0, (y - 132) / 26.0);
                if (d < 1 && noise(x, y, 11) > d * 200)
                    c.set(x, y, pal(noise(x, y, 12) > 200 ? "dune" : "tan"));
            }
        break;
    case 3: // the plain
    case 8: // the plain at dusk
        if (entry == 3)
            sky(c, 74, { "blue", "sky", "ice" });
        else
            sky(c, 74, { "night", "purple", "rose", "orange" });
        clouds(c, 14, 40, entry);
        far_hills(c, 74, 22, "ice", "sky", 1);
        far_hills(c, 80, 10, "leaf", "pine", 4);
        grass_ground(c, 80, 5);
        for (int y = 80; y < 150; ++y) {
            // The path widens and drifts right as it nears the viewer: at row 80 it covers columns
            // 58 to 62, at row 149 columns 68 to 120.
            const double half = 2 + (y - 80) * 0.35;
            const double cx = 60 + (y - 80) * 0.5;
            for (int x = static_cast<int>(cx - half); x <= cx + half; ++x)
                c.set(x, y, pal(noise(x, y, 13) > 210 ? "dune" : "tan"));
        }
        for (int i = 0; i < 30; ++i) {
            // The scaling places the flowers in columns 0 to 199 and rows 84 to 149, just below
            // the far edge of the grass. One in three is yellow.
            const int x = noise(i, 0, 14) * 200 / 256, y = 84 + noise(i, 1, 14) * 66 / 256;
            c.set(x, y, pal(i % 3 ? "white" : "yellow"));
        }
        // The dusk sky has its own colours, so only the land below row 74 is dimmed. Just one
        // pixel of each neighbouring pair is mixed with the dark colour, in a checkerboard, which
        // keeps the daylight drawing readable.
        if (entry == 8)
            for (int y = 0; y < 150; ++y)
                for (int x = 0; x < 200; ++x)
                    if (((x + y) & 1) && y > 74)
                        c.set(x, y, dither(c.at(x, y), pal("deep"), 0.3, x, y));
        break;
    case 4: // cave
        for (int y = 0; y < 150; ++y)
            for (int x = 0; x < 200; ++x) {
                // One noise field serves the wall above row 78 and the floor below; only the
                // thresholds and colours change there. At v = 0.5 the wall is ink and the floor
                // slate.
                const double v = smooth_noise(x, y, 9, 15);
                c.set(x, y,
                    pal(y < 78 ? (v > 0.6  ? "slate"
                                : v > 0.35 ? "ink"
                                           : "outline")
                               : (v > 0.55 ? "rock" : "slate")));
            }
        // Rock teeth hang from the top edge, 24 apart and 12 wide, their tips between rows 16 and
        // 29.
        for (int i = 0; i < 9; ++i)
            c.fill_triangle(i * 24, 0, i * 24 + 12, 0, i * 24 + 6, 16 + noise(i, 0, 16) % 14, pal("slate"));
        break;
    case 5: // snow field
        sky(c, 74, { "slate", "grey", "silver" });
        far_hills(c, 78, 20, "white", "ice", 2);
        for (int y = 78; y < 150; ++y)
            for (int x = 0; x < 200; ++x)
                c.set(x, y, pal(noise(x, y, 17) > 230 ? "ice" : "snow"));
        // These flakes are spread over the whole picture, sky included, so they are drawn after
        // hills and ground.
        for (int i = 0; i < 80; ++i)
            c.set(noise(i, 0, 18) * 200 / 256, noise(i, 1, 18) * 150 / 256, pal("white"));
        break;
    case 6: // castle hall
        // Each course is 6 rows high with its last row as mortar. The upright joints are 10 apart
        // and move by 5 with each course: at 0, 10, 20 in the first and at 5, 15, 25 in the
        // second.
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 200; ++x)
                c.set(x, y, pal((y % 6 == 5 || (x + (y / 6) * 5) % 10 == 0) ? "slate" : "grey"));
        for (int x = 10; x < 200; x += 46) {
            c.fill_rect(x, 0, 10, 80, pal("silver"));
            c.fill_rect(x, 0, 2, 80, pal("white"));
            c.fill_rect(x + 20, 16, 8, 30, pal("red"));
            c.fill_rect(x + 21, 17, 6, 28, pal("crimson"));
        }
        // The two diagonal sums cut the floor into diamonds, and the parity of their total
        // alternates the colours. x - y goes down to -149; adding 300 keeps it positive, because
        // integer division rounds towards zero and would make the tile around x = y too wide.
        for (int y = 80; y < 150; ++y)
            for (int x = 0; x < 200; ++x)
                c.set(x, y, pal(((x + y) / 10 + (x - y + 300) / 10) % 2 ? "stone" : "silver"));
        break;
    default: // 7: the lake of the water battles
        sky(c, 66, { "sky", "ice", "white" });
        clouds(c, 10, 36, 7);
        far_hills(c, 70, 12, "leaf", "pine", 6);
        sea_surface(c, 70, 8);
        // A line of foam on the first row of water marks the shore below the hills.
        for (int x = 0; x < 200; ++x)
            c.set(x, 70, pal("foam"));
        break;
    }
    return c;
}

// Draws the far side of the hull as the lower half of an ellipse centred at (75, 4). Rows 5 to 8
// form the rim, and below them the planks change colour each 5 rows. The result is 300 by 112, the
// same size as boat_front.
Canvas boat_back()
{
    Canvas half(150, 56);
    for (int y = 0; y < 56; ++y)
        for (int x = 0; x < 150; ++x) {
            const double dx = (x + 0.5 - 75) / 74.0, dy = (y + 0.5 - 4) / 52.0;
            if (dx * dx + dy * dy <= 1 && y > 4)
                half.set(x, y, pal(y < 9 ? "wood" : (y / 5) % 2 ? "wood_dark" : "bark"));
        }
    outline(half, pal("outline"));
    return scale_up(half, 2);
}

Canvas boat_front()
{
    Canvas half(150, 56);
    for (int y = 0; y < 56; ++y)
        for (int x = 0; x < 150; ++x) {
            const double dx = (x + 0.5 - 75) / 74.0;
            // The upper edge lies at row 20 across the boat. Left of dx = -0.55 the squared term
            // lifts it, up to row 2 at dx = -1; the max holds the term at zero everywhere else, so
            // the right end stays level.
            const double top
                = 20 - 18 * std::pow(std::max(0.0, -dx - 0.55) / 0.45, 2); // the prow rises at the left
            // The keel curves from row 55 in the middle to about row 29 at both ends.
            const double bottom = 55 - 26 * dx * dx;
            if (y >= top && y < bottom) {
                // Planks are 7 rows high, counted from the upper edge, so they follow the rise of
                // the prow. The seventh row of each is the dark seam, and the first two rows of
                // the hull become the rail whatever the plank.
                const int plank = static_cast<int>((y - top) / 7);
                const char* colour = (static_cast<int>(y - top) % 7 == 6) ? "wood_dark"
                    : plank % 2                                           ? "wood"
                                                                          : "brown";
                if (y - top < 2)
                    colour = "straw";
                half.set(x, y, pal(colour));
            }
        }
    // Twelve nails, in columns 30, 55, 80 and 105 and rows 24, 32 and 40.
    for (int x = 30; x < 130; x += 25)
        for (int y = 24; y < 48; y += 8)
            half.set(x, y, pal("gold"));
    outline(half, pal("outline"));
    return scale_up(half, 2);
}

// Draws one tile of water, 40 by 16 after doubling, with pixels above the crest left unpainted.
// The alpha values of 230 for foam and 170 for water leave it partly see-through.
Canvas water_surface()
{
    Canvas half(20, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 20; ++x) {
            // Exactly one wave fits the 20 columns, so tiles set side by side join without a step.
            // The crest moves between rows 0.5 and 3.5; a change of width needs the same change in
            // the divisor.
            const double crest = 2 + std::sin(x * 2 * pi / 20) * 1.5;
            if (y < crest)
                continue;
            const bool foam = y < crest + 1;
            half.set(x, y, foam ? pal("foam", 230) : pal(y < crest + 3 ? "sea" : "sea_deep", 170));
        }
    return scale_up(half, 2);
}

Canvas falling_quill()
{
    Canvas half(80, 160);
    // A feather whose nib points down at the bottom middle.
    for (int y = 0; y < 150; ++y) {
        const double t = y / 150.0;
        // The spine bows to the right and returns to column 40 as 1 - t falls to 0, so that it
        // meets the nib: at row 75 it stands near column 48.9.
        const double spine = 40 + 18 * std::sin(t * pi * 0.9) * (1 - t);
        // The vane is 15.4 wide to either side at row 60. From row 120 on the min holds the sine
        // at pi, the width is practically zero, and only the bare spine goes on.
        const double width = 22 * std::sin(std::min(1.0, t * 1.25) * pi) * (1.1 - t);
        for (int x = 0; x < 80; ++x) {
            const double d = x + 0.5 - spine;
            if (std::fabs(d) < 1)
                half.set(x, y, pal("white"));
            else if (std::fabs(d) < width) {
                // Adding 0.8 of the distance from the spine turns the stripes into barbs that
                // slant upwards on both sides, one each five rows.
                const bool barb = (static_cast<int>(y + std::fabs(d) * 0.8) % 5) == 0;
                half.set(x, y, pal(barb ? "gold" : d < 0 ? "yellow" : "straw"));
            }
        }
    }
    // The nib narrows from 2.5 pixels to either side at row 140 to a single pixel at row 159. Rows
    // from 153 down are ink.
    for (int y = 140; y < 160; ++y)
        for (int x = 38; x < 43; ++x)
            if (std::fabs(x + 0.5 - 40.5) < (160 - y) / 8.0)
                half.set(x, y, pal(y > 152 ? "ink" : "silver"));
    outline(half, pal("rust"));
    outline(half, pal("outline"));
    return scale_up(half, 2);
}

namespace {

// Sprite-set shapes in the 128x128 frame: a field below 1 inside the body.
struct SetShape {
    double cx, cy, r; // body centre and size
    double eye_y, eye_dx, mouth_y;
};

const SetShape set_shapes[6] = {
    { 64, 84, 40, 80, 17, 98 }, // drop
    { 64, 80, 44, 74, 18, 94 }, // round
    { 64, 96, 30, 92, 22, 106 }, // wide
    { 64, 72, 54, 62, 15, 82 }, // tall
    { 64, 86, 38, 82, 17, 100 }, // horned
    { 64, 84, 40, 80, 19, 98 }, // crowned
};

// Measures a point against the outline of one set: values below 1 are inside, 1 and above outside.
// Callers use only that comparison, so the cases may scale differently inside. set indexes the
// table directly and has to be 0 to 5.
double set_field(int set, double x, double y)
{
    const SetShape& s = set_shapes[set];
    const double dx = x - s.cx;
    switch (set) {
    case 0: { // a drop: round below, drawn up into a curled tip
        const double dy = y - s.cy;
        if (dy >= 0)
            return std::hypot(dx / (s.r * 1.1), dy / (s.r * 1.0));
        // t climbs from 0 at the body centre to 1 at the tip: for this set the tip is at row 84 -
        // 60 = 24. At t = 0 the width is 44, the same as in the round half below, so the two
        // halves join without a step. The bend moves the tip 10 to the right.
        const double t = std::clamp((s.cy - y) / (s.r * 1.5), 0.0, 1.0);
        const double width = s.r * 1.1 * std::sqrt(std::max(0.0, 1 - t)) * (1 - t * 0.35);
        const double bend = 10 * t * t;
        // Above the tip the clamp holds t at 1, so the value 2 is what shuts those rows out. The
        // floor of 0.01 avoids a division by zero where the width runs out.
        return std::max(std::fabs(dx - bend) / std::max(width, 0.01), t > 0.98 ? 2.0 : 0.0);
    }
    case 1:
        return std::hypot(dx / s.r, (y - s.cy) / (s.r * 0.92));
    case 2:
        // The extra term flattens the underside: straight down from the centre the field reaches 1
        // after 24 units, where the plain ellipse would take 30.
        return std::hypot(dx / (s.r * 1.9), (y - s.cy) / s.r) + (y > s.cy ? (y - s.cy) / (s.r * 4) : 0);
    case 3:
        return std::hypot(dx / (s.r * 0.72), (y - s.cy) / s.r);
    case 4: {
        double f = std::hypot(dx / (s.r * 1.1), (y - s.cy) / s.r);
        // Two little horns.
        for (const double side : { -1.0, 1.0 }) {
            const double hx = s.cx + side * 22, hy = s.cy - s.r * 0.85;
            // Each horn starts at about row 53.7 and is 18 high. It leans 8 outwards and narrows
            // from 7.5 to 0.5 on either side of its middle. Taking the minimum of horn and body
            // joins them into one shape.
            const double t = (hy - y) / 18.0;
            if (t >= 0 && t <= 1) {
                const double horn = std::fabs(x - (hx + side * t * 8)) / (7 * (1 - t) + 0.5);
                f = std::min(f, horn);
            }
        }
        return f;
    }
    default:
        return std::hypot(dx / (s.r * 1.15), (y - s.cy) / (s.r * 0.95));
    }
}

// Gives the tone of a point in the 128 frame: 0 outside, 1 highlight, 2 middle, 3 shade.
// Coordinates may be fractional. The last row counts as outside, and the highlight is tested
// before the shade, so it wins where they overlap.
int set_tone(int set, double x, double y)
{
    if (x < 0 || y < 0 || x >= 128 || y >= 127 || set_field(set, x, y) >= 1)
        return 0;
    const SetShape& s = set_shapes[set];
    const double hx = s.cx - s.r * 0.4, hy = s.cy - s.r * 0.45;
    if (std::hypot((x - hx) / (s.r * 0.32), (y - hy) / (s.r * 0.22)) < 1)
        return 1;
    // A point is shaded when the spot 5 to the right and 6 below it is already outside, which
    // gives a rim on the lower right, or when it lies low in the body: below row 108.8 for set 0.
    if (set_field(set, x + 5, y + 6) >= 1 || y > s.cy + s.r * 0.62)
        return 3;
    return 2;
}

// Coverage of a 128-pixel of the shape, 0..16 samples.
int set_coverage(int set, int x, int y)
{
    int count = 0;
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i)
            count += set_tone(set, x + (i + 0.5) / 4, y + (j + 0.5) / 4) != 0;
    return count;
}

}

// Returns the tones of a set at four times the frame's resolution, row by row, as 512 * 512 bytes
// of 0 to 3. Its sample points are the ones set_coverage counts, so each 4 by 4 block here matches
// one pixel of sprite_source.
std::vector<uint8_t> sprite_shape(int set)
{
    std::vector<uint8_t> tones(512 * 512, 0);
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x)
            tones[static_cast<size_t>(y) * 512 + x]
                = static_cast<uint8_t>(set_tone(set, (x + 0.5) / 4, (y + 0.5) / 4));
    return tones;
}

// Draws the parts of a set that lie over the body: sheen, outline, eyes, mouth and, for set 5, the
// crown. The body itself is not painted; its tones come from sprite_shape. Coverage is computed
// once up front, because the outline test looks at up to eight neighbours of each pixel.
Canvas sprite_source(int set)
{
    const SetShape& s = set_shapes[set];
    Canvas c(128, 128);
    std::vector<int> coverage(128 * 128);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x)
            coverage[static_cast<size_t>(y) * 128 + x] = set_coverage(set, x, y);
    // A pixel counts as covered from 8 of 16 samples on. Places outside the frame count as
    // uncovered, so a body that touches the border still gets a closed line there.
    auto covered
        = [&](int x, int y) { return x >= 0 && y >= 0 && x < 128 && y < 128 && coverage[y * 128 + x] >= 8; };
    // A sheen over the lit side, then the dark outline round the silhouette.
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
            const double hx = s.cx - s.r * 0.42, hy = s.cy - s.r * 0.5;
            if (covered(x, y) && std::hypot((x - hx) / (s.r * 0.2), (y - hy) / (s.r * 0.13)) < 1)
                c.set(x, y, pal("white", 150));
            const int cover = coverage[static_cast<size_t>(y) * 128 + x];
            // The line straddles the silhouette. It takes thinly covered pixels, empty pixels
            // touching a covered one even diagonally, and pixels of the body that lack a covered
            // neighbour on one of the four sides.
            const bool edge = cover > 0 && cover < 8;
            const bool ring = cover == 0
                && (covered(x - 1, y) || covered(x + 1, y) || covered(x, y - 1) || covered(x, y + 1)
                    || covered(x - 1, y - 1) || covered(x + 1, y + 1) || covered(x - 1, y + 1)
                    || covered(x + 1, y - 1));
            if (edge || ring
                || (cover > 0
                    && !(covered(x - 1, y) && covered(x + 1, y) && covered(x, y - 1) && covered(x, y + 1))))
                c.set(x, y, pal("outline"));
        }
    // Eyes with glints, and a mouth.
    for (const double side : { -1.0, 1.0 }) {
        const double ex = s.cx + side * s.eye_dx;
        // The ellipses go from large to small, each leaving a rim of the one before. The pupil is
        // moved by 1 right and down, and the glint comes last so that it stays on top.
        c.fill_ellipse(ex, s.eye_y, 7, 9, pal("outline"));
        c.fill_ellipse(ex, s.eye_y, 5, 7, pal("white"));
        c.fill_ellipse(ex + 1, s.eye_y + 1, 3.2, 4.8, pal("ink"));
        c.fill_rect(static_cast<int>(ex) - 1, static_cast<int>(s.eye_y) - 3, 2, 2, pal("white"));
    }
    for (int x = -7; x <= 7; ++x) {
        // The mouth hangs lowest in the middle: 49 / 16 puts it 3 rows down at x = 0 and 0 at x =
        // 7. For set 0 that is row 101 against row 98.
        const int y = static_cast<int>(s.mouth_y + (49 - x * x) / 16.0);
        c.fill_rect(static_cast<int>(s.cx) + x, y, 1, 2, pal("outline"));
    }
    if (set == 5) {
        // A crown on the big one.
        Canvas crown(48, 26);
        crown.fill_rect(4, 14, 40, 10, pal("gold"));
        crown.fill_rect(4, 14, 40, 3, pal("yellow"));
        for (const int x : { 4, 18, 32 })
            crown.fill_triangle(x, 15, x + 12, 15, x + 6, 2, pal("yellow"));
        crown.fill_ellipse(24, 19, 3, 3, pal("red"));
        crown.fill_ellipse(12, 19, 2, 2, pal("cyan"));
        crown.fill_ellipse(36, 19, 2, 2, pal("cyan"));
        outline(crown, pal("outline"));
        outline(crown, pal("outline"));
        blit(c, crown, static_cast<int>(s.cx) - 24, static_cast<int>(s.cy - s.r * 0.95) - 20);
    }
    return c;
}

namespace {

// Three palette names for shading one body. Names are kept instead of colours, so the tables can
// be built before load_art has filled the palette.
struct Ramp {
    const char* light;
    const char* middle;
    const char* dark;
};

// design_of reduces its index modulo 14, the number of rows here, and both it and clash_picture
// also pick rows by fixed number. Inserting or moving a row recolours existing slimes.
const Ramp ramps[] = {
    { "sky", "blue", "navy" },
    { "lime", "leaf", "pine" },
    { "pink", "red", "crimson" },
    { "yellow", "gold", "rust" },
    { "pink", "violet", "purple" },
    { "white", "silver", "grey" },
    { "straw", "orange", "rust" },
    { "ice", "cyan", "teal" },
    { "pink", "rose", "crimson" },
    { "dune", "tan", "umber" },
    { "silver", "grey", "slate" },
    { "lime", "cyan", "teal" },
    { "violet", "purple", "ink" },
    { "yellow", "lime", "leaf" },
};

enum class Shape { drop, round, wide, tall, cube, ghost, star };
// design_of casts numbers to Eyes, Mouth and Extra, so the order of the names decides which slime
// gets what. Its divisors 6 and 5 have to match the number of eyes and mouths.
enum class Eyes { dots, round, angry, sleepy, happy, cyclops };
enum class Mouth { smile, fangs, open, none, grin };
enum class Extra {
    none,
    crown,
    helmet,
    horns,
    wings,
    wizard_hat,
    sprout,
    bow,
    halo,
    mustache,
    glasses,
    scarf,
    flower,
    shell,
    sword,
    bandana,
    antennae,
    // Stays last: its value is the number of extras before it, 17 with none included, and
    // design_of divides by it.
    count
};

// design_of fills this by position for the fixed slimes, so the order of the fields matters.
// Fields left out at the end keep their defaults.
struct SlimeDesign {
    Shape shape = Shape::drop;
    Ramp ramp = ramps[0];
    Eyes eyes = Eyes::round;
    Mouth mouth = Mouth::smile;
    Extra extra = Extra::none;
    double size = 1.0;
    bool gleam = false;
};

// Centre, radii and vertical limits of a slime in the 64 by 64 picture. Face and extras are placed
// from these numbers, so they follow the body's shape and size.
struct Body {
    double cx, cy, rx, ry, top, bottom;
};

// Tells whether a point belongs to the body. slime_picture asks it for each pixel centre, and
// again for a shifted point to find the shaded rim.
bool inside_body(Shape shape, const Body& b, double x, double y)
{
    const double dx = (x - b.cx) / b.rx, dy = (y - b.cy) / b.ry;
    switch (shape) {
    case Shape::drop:
        if (y < b.cy) {
            // t is 0 at the centre row and 1 at the tip, one and a half radii above. Leaving at t
            // > 1 also keeps the square root below from getting a negative number.
            const double t = (b.cy - y) / (b.ry * 1.5);
            if (t > 1)
                return false;
            return std::fabs(x - b.cx - 3 * t * t) < b.rx * std::sqrt(1 - t) * (1 - t * 0.3);
        }
        return dx * dx + dy * dy <= 1;
    case Shape::cube: {
        // A square with rounded corners: a point passes if either distance is below 0.65, or if it
        // lies within 0.35 of the corner circle's centre. At (0.9, 0.9) the distance to that
        // centre is about 0.354, so the point is just outside.
        const double ax = std::fabs(dx), ay = std::fabs(dy);
        const double k = 0.35;
        if (ax > 1 || ay > 1)
            return false;
        return ax < 1 - k || ay < 1 - k || std::hypot(ax - (1 - k), ay - (1 - k)) <= k;
    }
    case Shape::ghost:
        if (y > b.cy)
            return std::fabs(dx) <= 1 && y < b.bottom - 3 * (1 + std::sin(x * 0.9));
        return dx * dx + dy * dy <= 1;
    case Shape::star: {
        const double a = std::atan2(dy, dx), r = std::hypot(dx, dy);
        // The limit swings between 0.56 and 1 five times round the centre. With y growing
        // downwards, the quarter turn puts one of the points straight up.
        return r <= 0.78 + 0.22 * std::cos(5 * a + pi / 2);
    }
    default:
        return dx * dx + dy * dy <= 1;
    }
}

// Works out the body for a shape and a size, 1.0 meaning a basic radius of 24. Bodies stand on row
// 62, except the ghost, whose hem ends at row 58 so that it hovers.
Body body_of(Shape shape, double size)
{
    const double r = 24 * size;
    Body b {};
    b.bottom = 62;
    switch (shape) {
    case Shape::wide:
        b.rx = r * 1.3;
        b.ry = r * 0.6;
        break;
    case Shape::tall:
        b.rx = r * 0.75;
        b.ry = r * 1.1;
        break;
    case Shape::cube:
        b.rx = r * 0.95;
        b.ry = r * 0.85;
        break;
    case Shape::ghost:
        b.rx = r * 0.8;
        b.ry = r * 0.8;
        b.bottom = 58;
        break;
    case Shape::drop:
        b.rx = r * 1.05;
        b.ry = r * 0.75;
        break;
    default:
        b.rx = r;
        b.ry = r * 0.92;
        break;
    }
    b.cx = 32;
    // The radius is subtracted so that the body rests on its bottom row: a drop of size 1 has ry
    // 18 and its centre at row 44. The ghost's centre sits higher, which leaves room for the
    // straight skirt below its dome.
    b.cy = shape == Shape::ghost ? b.bottom - r * 1.3 : b.bottom - b.ry;
    b.top = b.cy - b.ry * (shape == Shape::drop ? 2.1 : 1.0);
    return b;
}

// Draws the pair of eyes mirrored about cx, each spread away from it. The single eye cannot be
// made by the mirrored loop, so the loop passes it over and it is drawn once afterwards.
void draw_eyes(Canvas& c, Eyes eyes, double cx, double y, double spread)
{
    const auto ink = pal("outline");
    for (const double side : { -1.0, 1.0 }) {
        const double ex = cx + side * spread;
        switch (eyes) {
        case Eyes::dots:
            c.fill_rect(static_cast<int>(ex) - 1, static_cast<int>(y) - 2, 2, 4, ink);
            break;
        case Eyes::round:
        case Eyes::angry:
            c.fill_ellipse(ex, y, 3.2, 4, ink);
            c.fill_ellipse(ex, y, 2.2, 3, pal("white"));
            c.fill_rect(static_cast<int>(ex + side * 0.5), static_cast<int>(y) - 1, 1, 3, ink);
            if (eyes == Eyes::angry)
                draw_line(c, ex - 3 * side, y - 6, ex + 3 * side, y - 3.5, 1.4, ink);
            break;
        case Eyes::sleepy:
            c.fill_rect(static_cast<int>(ex) - 2, static_cast<int>(y), 5, 1, ink);
            break;
        case Eyes::happy:
            // Five single pixels form an arch whose middle is two rows above its ends, a closed
            // and smiling eye.
            c.set(static_cast<int>(ex) - 2, static_cast<int>(y) + 1, ink);
            c.set(static_cast<int>(ex) - 1, static_cast<int>(y), ink);
            c.set(static_cast<int>(ex), static_cast<int>(y) - 1, ink);
            c.set(static_cast<int>(ex) + 1, static_cast<int>(y), ink);
            c.set(static_cast<int>(ex) + 2, static_cast<int>(y) + 1, ink);
            break;
        case Eyes::cyclops:
            break;
        }
    }
    if (eyes == Eyes::cyclops) {
        c.fill_ellipse(cx, y, 5, 5.5, ink);
        c.fill_ellipse(cx, y, 4, 4.5, pal("white"));
        c.fill_ellipse(cx + 0.5, y + 0.5, 2, 3, pal("crimson"));
        c.set(static_cast<int>(cx) - 1, static_cast<int>(y) - 2, pal("white"));
    }
}

void draw_mouth(Canvas& c, Mouth mouth, double cx, double y)
{
    const auto ink = pal("outline");
    switch (mouth) {
    case Mouth::smile:
        // The curve drops one row in the middle: (9 - 0) / 6 is 1.5 at x = 0, while the ends at x
        // = 3 add nothing.
        for (int x = -3; x <= 3; ++x)
            c.set(static_cast<int>(cx) + x, static_cast<int>(y + (9 - x * x) / 6.0), ink);
        break;
    case Mouth::fangs:
        c.fill_ellipse(cx, y + 1, 5, 2.5, ink);
        c.fill_triangle(cx - 4, y, cx - 2, y, cx - 3, y + 3, pal("white"));
        c.fill_triangle(cx + 2, y, cx + 4, y, cx + 3, y + 3, pal("white"));
        break;
    case Mouth::open:
        c.fill_ellipse(cx, y + 1, 3, 3.5, ink);
        c.fill_ellipse(cx, y + 2.5, 2, 1.5, pal("red"));
        break;
    case Mouth::grin:
        c.fill_rect(static_cast<int>(cx) - 5, static_cast<int>(y), 11, 3, ink);
        // Each second pixel is white, which leaves ink between them and reads as five teeth.
        for (int x = -4; x <= 4; x += 2)
            c.set(static_cast<int>(cx) + x, static_cast<int>(y) + 1, pal("white"));
        break;
    case Mouth::none:
        break;
    }
}

// Adds one accessory, placed from the limits of the body. slime_picture decides when this runs:
// before the body for wings, after the face for the others.
void draw_extra(Canvas& c, Extra extra, const Body& b)
{
    const double top = b.top, cx = b.cx;
    switch (extra) {
    case Extra::crown:
        c.fill_rect(static_cast<int>(cx) - 7, static_cast<int>(top) - 3, 14, 5, pal("gold"));
        for (const int x : { -7, -1, 5 })
            c.fill_triangle(cx + x, top - 2, cx + x + 3, top - 2, cx + x + 1.5, top - 8, pal("yellow"));
        c.set(static_cast<int>(cx), static_cast<int>(top), pal("red"));
        break;
    case Extra::helmet:
        // The dome covers the upper part of the body down to about 0.6 of a radius below top; the
        // grey band laid over its lower edge closes it.
        for (int y = static_cast<int>(top) - 3; y < top + b.ry * 0.6; ++y)
            for (int x = static_cast<int>(cx - b.rx); x <= cx + b.rx; ++x)
                if (std::hypot((x - cx) / (b.rx * 0.85), (y - (top + b.ry * 0.55)) / (b.ry * 0.95)) <= 1)
                    c.set(x, y, pal(x < cx - b.rx * 0.3 ? "white" : "silver"));
        c.fill_rect(static_cast<int>(cx - b.rx * 0.85), static_cast<int>(top + b.ry * 0.55),
            static_cast<int>(b.rx * 1.7), 2, pal("grey"));
        break;
    case Extra::horns: {
        // On the shoulders of the body, not on a drop's tip.
        const double base = b.cy - b.ry * 0.75;
        for (const double side : { -1.0, 1.0 })
            c.fill_triangle(cx + side * b.rx * 0.3, base + 3, cx + side * b.rx * 0.7, base + 5,
                cx + side * b.rx * 0.75, base - 8, pal("white"));
        break;
    }
    case Extra::wings:
        for (const double side : { -1.0, 1.0 }) {
            const double wx = cx + side * (b.rx + 1);
            c.fill_triangle(wx, b.cy - 2, wx + side * 12, b.cy - 12, wx + side * 9, b.cy + 2, pal("purple"));
            c.fill_triangle(wx, b.cy - 2, wx + side * 9, b.cy + 2, wx + side * 5, b.cy + 5, pal("violet"));
        }
        break;
    case Extra::wizard_hat:
        c.fill_triangle(cx - 11, top + 3, cx + 11, top + 3, cx + 3, top - 16, pal("navy"));
        c.fill_rect(static_cast<int>(cx) - 13, static_cast<int>(top) + 1, 26, 3, pal("blue"));
        c.set(static_cast<int>(cx) + 1, static_cast<int>(top) - 6, pal("yellow"));
        break;
    case Extra::sprout:
        c.fill_rect(static_cast<int>(cx), static_cast<int>(top) - 5, 1, 6, pal("pine"));
        c.fill_ellipse(cx - 3, top - 6, 3, 1.6, pal("lime"));
        c.fill_ellipse(cx + 4, top - 5, 3, 1.6, pal("leaf"));
        break;
    case Extra::bow:
        c.fill_triangle(cx + 2, top + 1, cx + 9, top - 4, cx + 9, top + 5, pal("red"));
        c.fill_triangle(cx + 2, top + 1, cx - 5, top - 4, cx - 5, top + 5, pal("red"));
        c.fill_ellipse(cx + 2, top + 1, 1.5, 1.5, pal("pink"));
        break;
    case Extra::halo:
        // Forty points at equal angles trace a flat ring, 8 wide and 2.5 high to either side,
        // centred 6 rows above the body. Its middle stays unpainted.
        for (int i = 0; i < 40; ++i) {
            const double a = i * 2 * pi / 40;
            c.set(static_cast<int>(cx + 8 * std::cos(a)), static_cast<int>(top - 6 + 2.5 * std::sin(a)),
                pal("yellow"));
        }
        break;
    case Extra::mustache:
        c.fill_ellipse(cx - 4, b.cy + 1, 4, 1.6, pal("bark"));
        c.fill_ellipse(cx + 4, b.cy + 1, 4, 1.6, pal("bark"));
        break;
    case Extra::glasses:
        // Nothing to draw here: slime_picture paints the glasses in the place of the eyes.
        break;
    case Extra::scarf:
        c.fill_rect(static_cast<int>(cx - b.rx * 0.9), static_cast<int>(b.cy + b.ry * 0.35),
            static_cast<int>(b.rx * 1.8), 3, pal("red"));
        c.fill_rect(
            static_cast<int>(cx + b.rx * 0.4), static_cast<int>(b.cy + b.ry * 0.35), 3, 8, pal("crimson"));
        break;
    case Extra::flower:
        for (int k = 0; k < 5; ++k) {
            const double a = k * 2 * pi / 5;
            c.fill_ellipse(cx + 6 + 2.2 * std::cos(a), top + 1 + 2.2 * std::sin(a), 1.7, 1.7, pal("pink"));
        }
        c.fill_ellipse(cx + 6, top + 1, 1.2, 1.2, pal("yellow"));
        break;
    case Extra::shell:
        // Lines across the lower body each 4 rows suggest the plates; the first lies just under
        // the centre.
        for (int y = static_cast<int>(b.cy + b.ry * 0.1); y < b.bottom; y += 4)
            c.fill_rect(static_cast<int>(cx - b.rx), y, static_cast<int>(b.rx * 2), 1, pal("slate"));
        break;
    case Extra::sword:
        c.fill_rect(static_cast<int>(cx + b.rx) + 1, static_cast<int>(b.cy) - 14, 2, 16, pal("white"));
        c.fill_rect(static_cast<int>(cx + b.rx) - 1, static_cast<int>(b.cy) + 2, 6, 2, pal("gold"));
        c.fill_rect(static_cast<int>(cx + b.rx) + 1, static_cast<int>(b.cy) + 4, 2, 3, pal("bark"));
        break;
    case Extra::bandana:
        c.fill_rect(static_cast<int>(cx - b.rx * 0.8), static_cast<int>(top + 3),
            static_cast<int>(b.rx * 1.6), 3, pal("red"));
        c.fill_triangle(
            cx + b.rx * 0.7, top + 4, cx + b.rx + 5, top + 1, cx + b.rx + 4, top + 8, pal("crimson"));
        break;
    case Extra::antennae:
        for (const double side : { -1.0, 1.0 }) {
            draw_line(c, cx + side * 3, top + 2, cx + side * 7, top - 8, 1, pal("outline"));
            c.fill_ellipse(cx + side * 7, top - 9, 2, 2, pal("yellow"));
        }
        break;
    case Extra::none:
    case Extra::count:
        break;
    }
}

// Paints a slime from its design at 64 by 64 and returns it doubled. The order is wings, body,
// glints, face, extra, emblem and outline. Wings come first so that the body hides their roots,
// and the outline comes last so that it takes in whatever the extra and the emblem added.
Canvas slime_picture(const SlimeDesign& d, const std::function<void(Canvas&, const Body&)>& emblem = {})
{
    Canvas c(64, 64);
    const Body b = body_of(d.shape, d.size);
    if (d.extra == Extra::wings)
        draw_extra(c, d.extra, b);
    const Ramp& ramp = d.ramp;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const double px = x + 0.5, py = y + 0.5;
            if (!inside_body(d.shape, b, px, py))
                continue;
            // The rim is where a point 2.5 further right and down has left the body, plus the
            // lowest 3 rows. It is chosen before the lit spot, so light at the upper left never
            // cuts into the shade.
            const bool rim = !inside_body(d.shape, b, px + 2.5, py + 2.5) || py > b.bottom - 3;
            const double hx = b.cx - b.rx * 0.42, hy = b.cy - b.ry * 0.5;
            const bool lit = std::hypot((px - hx) / (b.rx * 0.4), (py - hy) / (b.ry * 0.35)) < 1;
            c.set(x, y, pal(rim ? ramp.dark : lit ? ramp.light : ramp.middle));
        }
    // Glints.
    c.fill_rect(
        static_cast<int>(b.cx - b.rx * 0.5), static_cast<int>(b.cy - b.ry * 0.55), 3, 2, pal("white"));
    c.set(static_cast<int>(b.cx - b.rx * 0.62), static_cast<int>(b.cy - b.ry * 0.3), pal("white"));
    // The gleam is a white cross of nine pixels each way, on the side away from the other glints.
    if (d.gleam)
        for (int i = -4; i <= 4; ++i) {
            c.set(
                static_cast<int>(b.cx + b.rx * 0.45) + i, static_cast<int>(b.cy - b.ry * 0.4), pal("white"));
            c.set(
                static_cast<int>(b.cx + b.rx * 0.45), static_cast<int>(b.cy - b.ry * 0.4) + i, pal("white"));
        }
    const double face_y = d.shape == Shape::wide ? b.cy - 1 : b.cy - b.ry * 0.12;
    // The minimum of 4 keeps the two eyes of a narrow body from running together. The mouth below
    // likewise stays at least 5 rows under the eyes.
    const double spread = std::max(4.0, b.rx * 0.36);
    // Glasses take the place of the eyes altogether, so the eye kind of such a design has no
    // effect.
    if (d.extra == Extra::glasses) {
        for (const double side : { -1.0, 1.0 }) {
            c.fill_ellipse(b.cx + side * spread, face_y, 4.5, 4, pal("outline"));
            c.fill_ellipse(b.cx + side * spread, face_y, 3.2, 2.8, pal("ice"));
        }
        c.fill_rect(static_cast<int>(b.cx) - 2, static_cast<int>(face_y) - 1, 4, 1, pal("outline"));
    } else
        draw_eyes(c, d.eyes, b.cx, face_y, spread);
    draw_mouth(c, d.mouth, b.cx, face_y + std::max(5.0, b.ry * 0.4));
    if (d.extra != Extra::wings)
        draw_extra(c, d.extra, b);
    // The test is needed because calling an empty std::function throws.
    if (emblem)
        emblem(c, b);
    outline(c, pal("outline"));
    return scale_up(c, 2);
}

// Turns an entry number into a design by arithmetic alone, so the same entry always gets the same
// slime. Entries start at 25: a lower number would make the table indices negative.
SlimeDesign design_of(int entry)
{
    const int i = entry - 25;
    SlimeDesign d;
    const Shape shapes[]
        = { Shape::drop, Shape::round, Shape::wide, Shape::tall, Shape::cube, Shape::ghost, Shape::star };
    // The added quotients shift each cycle after a full round, so neighbouring rounds differ.
    // Entry 40 gives i = 15: shape 47 % 7 = 5, the ghost; ramp 76 % 14 = 6, the orange one; eyes
    // 22 % 6 = 4, happy; mouth 33 % 5 = 3, none; extra 105 % 17 = 3, horns.
    d.shape = shapes[(i * 3 + i / 7) % 7];
    d.ramp = ramps[(i * 5 + i / 14) % 14];
    d.eyes = static_cast<Eyes>((i / 2 + i) % 6);
    d.mouth = static_cast<Mouth>((i * 2 + i / 5) % 5);
    d.extra = static_cast<Extra>((i * 7 + i / 17) % static_cast<int>(Extra::count));
    // Sizes run from 0.72 to 1.0 in nine steps of 0.035; entry 40 gets 0.825.
    d.size = 0.72 + ((i * 11) % 9) * 0.035;
    // The armoured slime that rings when struck, and the one that spits shots.
    if (entry == 109 || entry == 61) {
        d = SlimeDesign { Shape::round, ramps[10], Eyes::angry, Mouth::grin, Extra::helmet, 0.95,
            entry == 61 };
    } else if (entry == 123 || entry == 124) {
        d = SlimeDesign { Shape::drop, ramps[6], Eyes::angry, entry == 124 ? Mouth::open : Mouth::fangs,
            Extra::horns, 0.9 };
    } else if (entry == 69) {
        d = SlimeDesign { Shape::drop, ramps[0], Eyes::round, Mouth::smile, Extra::none, 0.85 };
    }
    return d;
}

// The mark shown under a slime: a ring of runes on the ground.
Canvas mark_picture()
{
    Canvas c(64, 24);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 64; ++x) {
            // r is measured on an ellipse of 30 by 10. The x distance is divided by 3 for the
            // angle too, so that the marks are spaced evenly along the flattened ring.
            const double r = std::hypot((x + 0.5 - 32) / 30.0, (y + 0.5 - 12) / 10.0);
            const double a = std::atan2(y + 0.5 - 12, (x + 0.5 - 32) / 3.0);
            if ((r > 0.86 && r < 1) || (r > 0.6 && r < 0.68))
                c.set(x, y, pal(r > 0.86 ? "cyan" : "violet"));
            else if (r < 0.86 && r > 0.68 && std::fabs(std::sin(a * 6)) < 0.3)
                c.set(x, y, pal("white"));
        }
    return scale_up(c, 2);
}

}

// Returns the ground mark for entry 60 and a slime for any other entry, which has to be 25 or more
// for design_of.
Canvas battle_figure(int entry)
{
    if (entry == 60)
        return mark_picture();
    return slime_picture(design_of(entry));
}

// Draws the water in front of a figure standing in it: the upper 44 rows stay unpainted, and the
// alpha values let what is behind shine through. row is one of six variants, 0 to 5, and indexes
// the tints directly.
Canvas water_overlay(int row)
{
    const char* tints[6] = { "foam", "ice", "cyan", "foam", "sky", "ice" };
    Canvas half(64, 64);
    for (int y = 44; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // Four waves of 16 columns fill the width. Each row number moves them by 5 columns, so
            // the variants differ in phase as well as in tint.
            const double crest = 47 + 1.5 * std::sin((x + row * 5) * 2 * pi / 16);
            if (y < crest)
                continue;
            if (y < crest + 1.2)
                half.set(x, y, pal(tints[row], 240));
            else
                half.set(x, y, pal(y < crest + 6 ? "sea" : "sea_deep", 190));
        }
    for (int k = 0; k < 3; ++k) {
        // The three streaks use rows 52, 55 and 58 in an order that rotates with row, and move 2
        // columns to the right with each one.
        const int x = 10 + k * 18 + row * 2, y = 52 + (k + row) % 3 * 3;
        half.fill_rect(x, y, 4 + k, 1, pal("foam", 220));
    }
    return scale_up(half, 2);
}

namespace {

// The hero's battle figure, drawn at 200x200 and doubled into layers of
// 400x400 that all share one frame: the foot point is at (136, 194), the
// hero faces left towards the slimes. Three stances: standing (b), weapon
// raised (a) and swung (c).
enum class Stance { raised, stand, swing };

// The palette names of one set of clothes, filled by position in the table below.
struct Outfit {
    const char* cloth;
    const char* cloth_shade;
    const char* cloth_dark;
    const char* legs;
    const char* legs_shade;
    const char* boots;
    const char* trim;
};

// The index matters beyond the colours: hero_base gives outfit 1 a cape, and outfit 2 plates and
// runes.
const Outfit outfits[3] = {
    { "leaf", "grass", "pine", "tan", "umber", "bark", "wood_dark" },
    { "blue", "navy", "deep", "white", "silver", "umber", "gold" },
    { "silver", "grey", "slate", "grey", "slate", "slate", "violet" },
};

// Joint positions in the 200 by 200 drawing. pose_of fills them by position, so a field added in
// the middle would shift the values after it.
struct Pose {
    double hip_front_x, hip_back_x, hip_y;
    double foot_front_x, foot_back_x;
    double torso_x, torso_y, lean;
    double head_x, head_y;
    double hand_x, hand_y; // where the weapon is held
    double tip_x, tip_y; // the weapon's far end
};

// Gives the joints of a stance. Base, weapon, head, raised arm and grip are separate pictures that
// each ask here, so moving a joint moves it in all of them. Hand and tip must not coincide,
// because hero_weapon divides by the distance between them.
Pose pose_of(Stance s)
{
    switch (s) {
    case Stance::raised:
        return { 130, 148, 152, 118, 158, 138, 128, 4, 138, 84, 150, 58, 186, 14 };
    case Stance::swing:
        return { 118, 146, 156, 100, 160, 126, 134, -10, 116, 96, 94, 136, 26, 160 };
    default:
        return { 128, 146, 152, 120, 152, 137, 128, 0, 134, 84, 110, 140, 114, 50 };
    }
}

void limb(Canvas& c, double x0, double y0, double x1, double y1, double width, const char* colour)
{
    draw_line(c, x0, y0, x1, y1, width, pal(colour));
}

// Finishes a layer in place and returns it doubled. The outline is drawn before the doubling, so
// its pixels grow to the same blocks as the rest.
Canvas finish_layer(Canvas& half)
{
    outline(half, pal("outline"));
    return scale_up(half, 2);
}

// Draws the body layer without head or weapon, from back to front: cape, far arm, legs, torso,
// belt, neck and near arm. Each part hides the joint of the one before, so the order cannot be
// changed freely.
Canvas hero_base(Stance s, int outfit)
{
    const Pose p = pose_of(s);
    const Outfit& o = outfits[outfit];
    Canvas c(200, 200);
    if (outfit == 1) { // the royal cape falls behind
        c.fill_triangle(p.torso_x + 10, p.torso_y - 18, p.torso_x + 34, p.torso_y + 44, p.torso_x - 6,
            p.torso_y + 40, pal("crimson"));
        c.fill_triangle(p.torso_x + 12, p.torso_y - 16, p.torso_x + 28, p.torso_y + 40, p.torso_x + 4,
            p.torso_y + 36, pal("red"));
    }
    // The far arm, behind the body: to the weapon for the raised and swung
    // stances, hanging for the standing one.
    const double shoulder_back_x = p.torso_x + 12 - p.lean, shoulder_y = p.torso_y - 14;
    if (s == Stance::stand) {
        limb(c, shoulder_back_x, shoulder_y, shoulder_back_x + 6, shoulder_y + 30, 9, o.cloth_shade);
        c.fill_ellipse(shoulder_back_x + 6, shoulder_y + 34, 4.5, 4.5, pal("skin_shade"));
    } else {
        limb(c, shoulder_back_x, shoulder_y, p.hand_x + 4, p.hand_y + 4, 9, o.cloth_shade);
        c.fill_ellipse(p.hand_x + 4, p.hand_y + 4, 4.5, 4.5, pal("skin_shade"));
    }
    // Legs and boots.
    limb(c, p.hip_back_x, p.hip_y, p.foot_back_x, 184, 12, o.legs_shade);
    limb(c, p.hip_front_x, p.hip_y, p.foot_front_x, 184, 12, o.legs);
    for (const double fx : { p.foot_back_x, p.foot_front_x }) {
        c.fill_round_rect(static_cast<int>(fx) - 10, 180, 18, 14, 4, pal(o.boots));
        c.fill_rect(static_cast<int>(fx) - 10, 180, 18, 3, pal(outfit == 2 ? "silver" : "wood"));
    }
    // The body.
    for (int y = static_cast<int>(p.torso_y) - 24; y < p.torso_y + 28; ++y) {
        // t goes from 0 at the shoulders towards 1 at the hips, over 52 rows. The middle line
        // shifts by half the lean one way at the top and the other way at the bottom: for the
        // swing, with lean -10, 5 to the right above and almost 5 to the left below.
        const double t = (y - (p.torso_y - 24)) / 52.0;
        const double cx = p.torso_x - p.lean * (0.5 - t);
        const double half = 17 + 3 * std::sin(t * pi);
        for (int x = static_cast<int>(cx - half); x <= cx + half; ++x) {
            // u crosses the torso from 0 at the left to 1 at the right. Shade begins at 0.72 and
            // the dark edge at 0.9, as if light fell from the left, the side he faces.
            const double u = (x - (cx - half)) / (2 * half);
            c.set(x, y, pal(u > 0.72 ? o.cloth_shade : u < 0.22 && t < 0.6 ? o.cloth : o.cloth));
            if (u > 0.9)
                c.set(x, y, pal(o.cloth_dark));
        }
    }
    const double belt_y = p.torso_y + 20;
    c.fill_rect(static_cast<int>(p.torso_x - 20), static_cast<int>(belt_y), 40, 5, pal(o.trim));
    c.fill_rect(static_cast<int>(p.torso_x - 6), static_cast<int>(belt_y), 7, 5, pal("gold"));
    if (outfit == 2) {
        // Rune armour: plates and glowing runes.
        for (int y = static_cast<int>(p.torso_y) - 16; y < belt_y; y += 9)
            c.fill_rect(static_cast<int>(p.torso_x - 16), y, 32, 1, pal("slate"));
        c.fill_rect(static_cast<int>(p.torso_x) - 4, static_cast<int>(p.torso_y) - 14, 9, 30, pal("violet"));
        for (int y = static_cast<int>(p.torso_y) - 10; y < p.torso_y + 14; y += 7)
            c.fill_rect(static_cast<int>(p.torso_x) - 1, y, 3, 3, pal("cyan"));
    } else {
        c.fill_rect(static_cast<int>(p.torso_x - 18), static_cast<int>(p.torso_y) - 24, 36, 3, pal(o.trim));
    }
    // Only the neck belongs to this layer; it starts 12 rows under the head's centre so that the
    // head picture covers its upper end.
    c.fill_rect(static_cast<int>(p.head_x) - 5, static_cast<int>(p.head_y) + 12, 10, 8, pal("skin_shade"));
    // The near arm of the standing and swung stances (the raised stance draws
    // its near arm in the outfit picture).
    const double shoulder_front_x = p.torso_x - 12 - p.lean;
    // The standing arm gets no hand here: it is entry 191 of hero_extra, a separate picture that
    // can lie over the shaft. The swung arm brings its own hand.
    if (s == Stance::stand) {
        limb(c, shoulder_front_x, shoulder_y, p.hand_x + 2, p.hand_y - 4, 10, o.cloth);
    } else if (s == Stance::swing) {
        limb(c, shoulder_front_x, shoulder_y, p.hand_x, p.hand_y, 10, o.cloth);
        c.fill_ellipse(p.hand_x, p.hand_y, 5, 5, pal("skin"));
    }
    return finish_layer(c);
}

// Draws one of four weapons along the line from hand to tip of the stance. The heads are described
// in distances along and across the shaft, so one description serves all three stances.
Canvas hero_weapon(Stance s, int weapon)
{
    const Pose p = pose_of(s);
    Canvas c(200, 200);
    const double dx = p.tip_x - p.hand_x, dy = p.tip_y - p.hand_y;
    const double length = std::hypot(dx, dy);
    // For the standing pose the shaft runs from (110, 140) to (114, 50), about 90 long, so the
    // direction is close to (0.04, -1): straight up.
    const double ux = dx / length, uy = dy / length; // along the shaft, towards the head
    const double nx = -uy, ny = ux; // across it
    // The shaft goes on 26 pixels behind the hand, so that it is held along its length and not at
    // its end.
    const double back_x = p.hand_x - ux * 26, back_y = p.hand_y - uy * 26;
    const char* shaft = weapon == 2 ? "gold" : weapon == 3 ? "bark" : "wood";
    limb(c, back_x, back_y, p.tip_x, p.tip_y, 5, shaft);
    limb(c, back_x + nx, back_y + ny, p.tip_x + nx, p.tip_y + ny, 1.5, weapon == 2 ? "yellow" : "straw");
    // The head, turned towards the slimes (left of the shaft).
    const double side = ny > 0 ? -1 : 1;
    // Turns shaft distances into picture coordinates. along counts back from the tip towards the
    // hand, and negative values reach past the tip; across counts sideways. For the standing pose,
    // (4, 22) lands near (92, 53), to the left of the tip.
    auto at = [&](double along, double across, double& x, double& y) {
        x = p.tip_x - ux * along + nx * across * side;
        y = p.tip_y - uy * along + ny * across * side;
    };
    double x0, y0, x1, y1, x2, y2, x3, y3;
    switch (weapon) {
    case 1: // axe: a broad crescent blade
        at(2, 0, x0, y0);
        at(28, 0, x1, y1);
        at(34, 24, x2, y2);
        at(-4, 24, x3, y3);
        // Two triangles sharing the line from point 0 to point 2 fill the four-cornered blade. The
        // points are reused afterwards for the bright cutting edge.
        c.fill_triangle(x0, y0, x1, y1, x2, y2, pal("silver"));
        c.fill_triangle(x0, y0, x2, y2, x3, y3, pal("silver"));
        at(15, 26, x2, y2);
        c.fill_ellipse(x2, y2, 4, 4, pal("white"));
        at(-2, 22, x0, y0);
        at(32, 22, x1, y1);
        limb(c, x0, y0, x1, y1, 3, "white");
        break;
    case 2: // glaive: a long curved blade on a golden pole
        // The blade's point lies 36 beyond the tip of the pole. The red collar is painted last and
        // hides the join between blade and pole.
        at(-36, 0, x0, y0);
        at(0, 7, x1, y1);
        at(4, -5, x2, y2);
        c.fill_triangle(x0, y0, x1, y1, x2, y2, pal("white"));
        at(-30, 1, x3, y3);
        limb(c, x3, y3, x1, y1, 1.5, "silver");
        at(4, 0, x0, y0);
        c.fill_ellipse(x0, y0, 5, 5, pal("red"));
        break;
    case 3: // mattock: a black pick, pointed one side and flat the other
        // The head crosses the shaft, 22 to one side and 30 to the other. A thinner lighter line
        // over the thick dark one gives it a raised middle.
        at(2, -22, x0, y0);
        at(2, 30, x1, y1);
        limb(c, x0, y0, x1, y1, 8, "slate");
        limb(c, x0, y0, x1, y1, 3, "grey");
        at(0, 34, x2, y2);
        c.fill_ellipse(x2, y2, 3, 3, pal("ink"));
        break;
    default: // hoe: a flat blade across the end
        at(4, -3, x0, y0);
        at(4, 22, x1, y1);
        limb(c, x0, y0, x1, y1, 7, "grey");
        at(7, 22, x2, y2);
        at(7, 0, x3, y3);
        limb(c, x3, y3, x2, y2, 2, "silver");
        break;
    }
    return finish_layer(c);
}

// Draws the head layer for a stance, with helmet or with hair and headband. Both share the skin
// below and the face on top, so the two pictures can be exchanged without the head moving.
Canvas hero_head(Stance s, bool rune_helmet)
{
    const Pose p = pose_of(s);
    Canvas c(200, 200);
    const double hx = p.head_x, hy = p.head_y;
    shaded_ellipse(c, hx, hy, 16, 17, pal("skin"), pal("skin"), pal("skin_shade"));
    if (rune_helmet) {
        for (int y = static_cast<int>(hy) - 22; y < hy + 6; ++y)
            for (int x = static_cast<int>(hx) - 19; x < hx + 20; ++x)
                if (std::hypot((x - hx) / 18.0, (y - hy + 2) / 19.0) <= 1 && !(x < hx - 2 && y > hy - 6))
                    c.set(x, y, pal(x < hx - 6 ? "white" : x < hx + 8 ? "silver" : "grey"));
        c.fill_rect(static_cast<int>(hx) - 18, static_cast<int>(hy) - 7, 20, 3, pal("slate"));
        c.fill_triangle(hx - 2, hy - 22, hx + 26, hy - 30, hx + 18, hy - 14, pal("violet"));
        c.fill_rect(static_cast<int>(hx) + 2, static_cast<int>(hy) - 16, 4, 4, pal("cyan"));
    } else {
        // Spiky brown hair swept back.
        for (int k = 0; k < 6; ++k) {
            // The six tufts follow the skull from the left side over the top to the upper right,
            // at angles from 0.95 pi to 1.75 pi. The first two, towards the brow, are lighter.
            const double a = pi * (0.95 + k * 0.16);
            const double bx = hx + 12 * std::cos(a) + 4, by = hy - 4 + 12 * std::sin(a);
            c.fill_triangle(bx - 7, by + 4, bx + 7, by + 4, bx + 16 * std::cos(a - 0.5) + 6,
                by + 14 * std::sin(a - 0.5), pal(k < 2 ? "brown" : "bark"));
        }
        c.fill_ellipse(hx + 3, hy - 8, 15, 10, pal("brown"));
        c.fill_ellipse(hx + 13, hy - 1, 5, 9, pal("bark"));
        c.fill_rect(static_cast<int>(hx) - 16, static_cast<int>(hy) - 10, 28, 3, pal("red"));
        c.fill_triangle(hx + 14, hy - 10, hx + 30, hy - 4, hx + 24, hy + 2, pal("crimson"));
    }
    // The ear, then the face, turned left.
    c.fill_ellipse(hx + 9, hy + 3, 3, 4, pal("skin_shade"));
    c.set(static_cast<int>(hx) + 9, static_cast<int>(hy) + 3, pal("tan"));
    // Eye, brow and mouth lie left of the centre because he looks left. They follow helmet and
    // hair so that neither covers them.
    c.fill_rect(static_cast<int>(hx) - 10, static_cast<int>(hy) - 2, 3, 7, pal("outline"));
    c.set(static_cast<int>(hx) - 10, static_cast<int>(hy) - 2, pal("white"));
    c.fill_rect(
        static_cast<int>(hx) - 13, static_cast<int>(hy) - 5, 7, 2, pal(rune_helmet ? "slate" : "bark"));
    c.fill_rect(static_cast<int>(hx) - 12, static_cast<int>(hy) + 9, 5, 1, pal("skin_shade"));
    return finish_layer(c);
}

// The raised near arm (outfit picture 1) and the arm thrust forward (outfit picture 2).
Canvas hero_arm(int outfit, bool thrust)
{
    const Pose p = pose_of(Stance::raised);
    const Outfit& o = outfits[outfit];
    Canvas c(200, 200);
    // The shoulder matches the near shoulder in hero_base for the raised stance, (122, 114), so
    // the arm attaches to that body.
    const double sx = p.torso_x - 12 - p.lean, sy = p.torso_y - 14;
    const double hx = thrust ? 90 : p.hand_x - 3, hy = thrust ? 108 : p.hand_y + 2;
    // The elbow bends the arm. Thrust forward, it lies midway to the hand at (90, 108) but 4
    // lower, at (106, 115); raised, it stays near the shoulder's column, at (124, 87), under the
    // hand at (147, 60).
    const double ex = thrust ? (sx + hx) / 2 : sx + 2, ey = thrust ? (sy + hy) / 2 + 4 : (sy + hy) / 2;
    limb(c, sx, sy, ex, ey, 10, o.cloth);
    limb(c, ex, ey, hx, hy, 9, o.cloth);
    // The cuff sits on the wrist side of the hand: to its right when thrust forward, below it when
    // raised.
    c.fill_rect(static_cast<int>(hx + (thrust ? 4 : -5)), static_cast<int>(hy + (thrust ? -5 : 3)), 10, 3,
        pal(o.trim));
    c.fill_ellipse(hx, hy, 5.5, 5, pal("skin"));
    if (thrust)
        c.fill_rect(static_cast<int>(hx) - 9, static_cast<int>(hy) - 2, 6, 4, pal("skin"));
    return finish_layer(c);
}

// Pose extras: grips, the swing's sweep, marks of pain and of victory.
Canvas hero_extra(int entry)
{
    Canvas c(200, 200);
    // Paints the hand at the weapon point of the stance, the same point from which hero_weapon
    // lays out the shaft.
    auto hand = [&](Stance s) {
        const Pose p = pose_of(s);
        c.fill_ellipse(p.hand_x, p.hand_y, 5.5, 5, pal("skin"));
        c.fill_rect(static_cast<int>(p.hand_x) - 5, static_cast<int>(p.hand_y), 10, 1, pal("skin_shade"));
    };
    // Eight rays from one centre, the odd ones half as long, make a sparkle.
    auto star = [&](double x, double y, double r, const char* colour) {
        for (int k = 0; k < 8; ++k) {
            const double a = k * pi / 4;
            const double len = k % 2 ? r * 0.5 : r;
            limb(c, x, y, x + len * std::cos(a), y + len * std::sin(a), 2, colour);
        }
    };
    switch (entry) {
    case 191: // standing: the near hand round the shaft
        hand(Stance::stand);
        break;
    case 156: // raised: the grip and a gleam on the weapon
        hand(Stance::raised);
        star(178, 20, 10, "white");
        break;
    case 190: { // swung: the sweep of the blow, from over the head down to the front
        for (int k = 0; k < 60; ++k) {
            // The angle runs from -70 to about -183 degrees. With y growing downwards, this leads
            // from the upper right over the top to the left. The dots grow from 1.5 to about 5.7,
            // so the trail thickens towards the blow.
            const double a = (-70 - k * 115.0 / 60) * pi / 180;
            const double r = 100 - k * 0.2;
            const double x = 112 + r * std::cos(a), y = 140 + r * std::sin(a) * 0.8;
            c.fill_ellipse(x, y, 1.5 + k / 14.0, 1.5 + k / 14.0, pal(k < 25 ? "ice" : "white"));
        }
        // Sweep, sparkles, glow and ring return here without finish_layer, so that light gets no
        // dark outline.
        return scale_up(c, 2);
    }
    case 169: // hurt: a burst of pain and a drop of sweat
        star(112, 100, 16, "red");
        star(112, 100, 8, "yellow");
        c.fill_ellipse(152, 66, 3, 4.5, pal("sky"));
        break;
    case 189: // the last stance: sparkles of victory
        // The sparkles fall in columns 70 to 189 and rows 20 to 159, in three sizes of 6, 8 and
        // 10.
        for (int k = 0; k < 6; ++k)
            star(70 + noise(k, 0, 189) % 120, 20 + noise(k, 1, 189) % 140, 6 + k % 3 * 2,
                k % 2 ? "yellow" : "white");
        return scale_up(c, 2);
    case 150: // a glow in the thrust hand
        shaded_ellipse(c, 78, 106, 12, 12, pal("white"), pal("cyan"), pal("teal"));
        star(78, 106, 20, "ice");
        return scale_up(c, 2);
    case 153: // a drop of sweat
        c.fill_ellipse(154, 70, 3.5, 5, pal("sky"));
        c.set(153, 68, pal("white"));
        break;
    case 168: // dust at the feet
        // Five puffs, 18 apart along the ground, every other one 4 rows higher.
        for (int k = 0; k < 5; ++k)
            shaded_ellipse(c, 100 + k * 18, 188 - (k % 2) * 4, 9, 6, pal("white"), pal("dune"), pal("tan"));
        break;
    default: // 154: a guarding ring of light
        // The dots alternate in threes between two colours, like dashes. The ring is centred at
        // (136, 120), and its radius of 74 brings its lowest point to the foot line at 194. An
        // unknown entry ends up here too.
        for (int k = 0; k < 120; ++k) {
            const double a = k * 2 * pi / 120;
            c.set(static_cast<int>(136 + 52 * std::cos(a)), static_cast<int>(120 + 74 * std::sin(a)),
                pal(k % 6 < 3 ? "yellow" : "white"));
        }
        return scale_up(c, 2);
    }
    return finish_layer(c);
}

Canvas effect_shot()
{
    Canvas c(28, 28);
    flame_ellipse(c, 14, 14, 11, 11);
    c.fill_ellipse(11, 11, 4, 4, pal("white"));
    outline(c, pal("crimson"));
    return scale_up(c, 2);
}

// x
Canvas effect_drop()
{
    Canvas c(24, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 24; ++x) {
            const double cy = 21, r = 10;
            const double dx = x + 0.5 - 12;
            // The drop is a circle of radius 10 round row 21, with a cone on top whose width grows
            // evenly from nothing at row 1 to the full radius at row 21; at row 11 it is 5 to
            // either side. Cone and circle therefore meet without a step.
            const bool body
                = std::hypot(dx, y + 0.5 - cy) <= r || (y < cy && std::fabs(dx) < r * (y - 1) / (cy - 1));
            if (body)
                c.set(x, y, pal(std::hypot(dx + 4, y - 18) < 3.5 ? "white" : dx > 4 ? "blue" : "sky"));
        }
    outline(c, pal("navy"));
    return scale_up(c, 2);
}

// Draws one of two flame pictures, which sway to opposite sides and differ in the middle colour,
// so that showing them in turn flickers.
Canvas effect_flicker(bool first)
{
    Canvas c(48, 64);
    for (int y = 4; y < 62; ++y) {
        // t is 0 at the foot and 1 at the top row. The sine closes the flame at both ends, and the
        // second factor makes the upper half slimmer: halfway up it is 14.4 to either side.
        const double t = (62 - y) / 58.0;
        const double half = 18 * std::sin(t * pi) * (1 - 0.4 * t);
        const double cx = 24 + (first ? 1 : -1) * 6 * std::sin(t * 5);
        for (int x = 0; x < 48; ++x) {
            // The floor of 0.5 prevents a division by almost zero at the two ends.
            const double d = std::fabs(x + 0.5 - cx) / std::max(0.5, half);
            if (d <= 1)
                c.set(x, y, pal(d < 0.35 ? "white" : d < 0.7 ? (first ? "violet" : "pink") : "purple"));
        }
    }
    outline(c, pal("ink"));
    return scale_up(c, 2);
}

Canvas effect_flash()
{
    Canvas c(120, 180);
    // Sixteen rays alternate between 70 and 40 long, turned by 0.2 so that none lies exactly level
    // or upright. Heights are stretched by 1.2, so a long ray can reach about 84 rows. A white
    // core covers four fifths of each, and the disc painted last hides where they meet.
    for (int k = 0; k < 16; ++k) {
        const double a = k * pi / 8 + 0.2;
        const double len = k % 2 ? 40 : 70;
        draw_line(c, 60, 96, 60 + len * std::cos(a), 96 + len * std::sin(a) * 1.2, k % 2 ? 4 : 7,
            pal("yellow", 220));
        draw_line(
            c, 60, 96, 60 + len * 0.8 * std::cos(a), 96 + len * 0.8 * std::sin(a) * 1.2, 2, pal("white"));
    }
    shaded_ellipse(c, 60, 96, 22, 22, pal("white"), pal("white"), pal("yellow"));
    return scale_up(c, 2);
}

}

// Finds the picture for an entry by searching the layer tables, then the arm tables, then the
// effects. What none of them claims goes to hero_extra.
Canvas hero_or_effect(int entry)
{
    // The three layer sets: a (raised) 159-167, c (swung) 170-178, b (standing) 180-188.
    const struct {
        // Position in the array is meaning: base is indexed by outfit and weapon by weapon kind.
        // Entry 172, for instance, is weapon[1] of the swing set, so it becomes the swung axe;
        // entry 187 is base[1] of the standing set, the outfit with the cape.
        Stance stance;
        int base[3];
        int weapon[4];
        int top_rune, top_other;
    } sets[] = {
        { Stance::raised, { 163, 166, 159 }, { 165, 161, 164, 167 }, 160, 162 },
        { Stance::stand, { 184, 187, 180 }, { 186, 182, 185, 188 }, 181, 183 },
        { Stance::swing, { 174, 177, 170 }, { 176, 172, 175, 178 }, 171, 173 },
    };
    for (const auto& set : sets) {
        for (int outfit = 0; outfit < 3; ++outfit)
            if (set.base[outfit] == entry)
                return hero_base(set.stance, outfit);
        for (int weapon = 0; weapon < 4; ++weapon)
            if (set.weapon[weapon] == entry)
                return hero_weapon(set.stance, weapon);
        if (entry == set.top_rune || entry == set.top_other)
            return hero_head(set.stance, entry == set.top_rune);
    }
    // Indexed by outfit as well: 158 is the raised arm of outfit 1, and 149 the thrust arm of
    // outfit 2.
    const int arm_raised[3] = { 157, 158, 155 }, arm_thrust[3] = { 151, 152, 149 };
    for (int outfit = 0; outfit < 3; ++outfit) {
        if (entry == arm_raised[outfit])
            return hero_arm(outfit, false);
        if (entry == arm_thrust[outfit])
            return hero_arm(outfit, true);
    }
    switch (entry) {
    case 143:
        return effect_shot();
    case 146:
        return effect_drop();
    case 147:
    case 148:
        return effect_flicker(entry == 147);
    case 179:
        return effect_flash();
    case 144:
    case 145:
        // These two entries yield a canvas of a single pixel, with nothing drawn on it.
        return Canvas(1, 1);
    default:
        return hero_extra(entry);
    }
}

namespace {

// The three hand signs of the three-way game, in the order in which each beats the next:
// 1 the fist, 2 two fingers, 3 the open hand. Lit versions glow.
Canvas hand_sign(int value, bool lit)
{
    // Palm, heel of the hand and thumb are common to all signs; only the fingers differ. A value
    // other than 2 or 3 gives the fist.
    Canvas c(40, 40);
    const char* skin = "skin";
    const char* shade = "skin_shade";
    c.fill_round_rect(10, 16, 20, 18, 6, pal(skin));
    c.fill_rect(10, 30, 20, 4, pal(shade));
    c.fill_round_rect(5, 20, 8, 7, 3, pal(skin)); // the thumb
    if (value == 3) {
        // The two outer fingers start 4 rows lower than the middle ones, as on a real hand.
        for (int k = 0; k < 4; ++k)
            c.fill_round_rect(11 + k * 5, 3 + (k == 0 || k == 3 ? 4 : 0), 4, 16, 2, pal(skin));
    } else if (value == 2) {
        draw_line(c, 15, 18, 11, 3, 4.5, pal(skin));
        draw_line(c, 21, 18, 25, 3, 4.5, pal(skin));
        for (int k = 0; k < 2; ++k)
            c.fill_rect(22 + k * 4, 14, 3, 4, pal(shade));
    } else {
        for (int k = 0; k < 4; ++k)
            c.fill_round_rect(11 + k * 5, 12, 5, 7, 2, pal(skin));
        // Three short lines separate the four knuckles; the first knuckle needs none on its left.
        for (int k = 1; k < 4; ++k)
            c.fill_rect(11 + k * 5, 15, 1, 4, pal(shade));
    }
    c.fill_rect(12, 34, 16, 4, pal(lit ? "gold" : "blue"));
    outline(c, pal("outline"));
    if (lit) {
        outline(c, pal("yellow"));
        outline(c, pal("white", 200));
    }
    return scale_up(c, 2);
}

Canvas arrow(int direction)
{
    // 0 left, 1 up, 2 right.
    Canvas c(24, 24);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
            // The pixel is turned into the arrow's own frame, so one shape serves all directions.
            // For up, the pixel (12, 6) has u = 0.5 and v = -5.5 and becomes u = 5.5 and v = 0.5,
            // which lies inside the head.
            double u = x + 0.5 - 12, v = y + 0.5 - 12; // u along the arrow, pointing right
            if (direction == 0)
                u = -u;
            if (direction == 1) {
                const double t = u;
                u = -v;
                v = t;
            }
            // The head narrows from about 9.5 to either side at its base to nothing at u = 10; the
            // shaft keeps 3.5 and ends at u = -9.
            const bool head = u > 0 && std::fabs(v) < (10 - u) * 0.95;
            const bool shaft = u <= 0 && u > -9 && std::fabs(v) < 3.5;
            if (head || shaft)
                c.set(x, y, pal(v < 0 ? "yellow" : "gold"));
        }
    outline(c, pal("outline"));
    return scale_up(c, 2);
}

Canvas ball()
{
    Canvas c(24, 24);
    shaded_ellipse(c, 12, 12, 10, 10, pal("white"), pal("yellow"), pal("gold"));
    c.fill_ellipse(9, 9, 3, 2.5, pal("white"));
    outline(c, pal("rust"));
    outline(c, pal("outline"));
    return scale_up(c, 2);
}

}

// Returns the picture for an entry of the hand game: slimes holding a sign, the signs lit and
// unlit, the arrows and the ball. An entry not listed gives a slime without a sign.
Canvas clash_picture(int entry)
{
    auto slime_with_sign = [](int value) {
        SlimeDesign d;
        d.shape = Shape::round;
        d.size = 0.85;
        d.mouth = Mouth::grin;
        d.eyes = Eyes::angry;
        d.ramp = value == 1 ? ramps[9] : value == 2 ? ramps[5] : value == 3 ? ramps[2] : ramps[10];
        // The emblem runs inside slime_picture before outlining and doubling, so the sign is
        // outlined together with the slime. value is captured by copy and 0 leaves the hands
        // empty.
        return slime_picture(d, [value](Canvas& c, const Body& b) {
            if (value == 0)
                return;
            // The sign the slime plays, held over its head.
            Canvas sign = hand_sign(value, false);
            // hand_sign returns 80 by 80. Taking each fourth pixel gives 20 by 20, which the
            // doubling in slime_picture brings to 40 by 40.
            Canvas small(20, 20);
            for (int y = 0; y < 20; ++y)
                for (int x = 0; x < 20; ++x)
                    small.set(x, y, sign.at(x * 4, y * 4));
            // For this body, round and of size 0.85, the top is near row 24, so the sign starts at
            // row 6: inside the 64 rows and just touching the head.
            blit(c, small, static_cast<int>(b.cx) - 10, static_cast<int>(b.top) - 18);
        });
    };
    switch (entry) {
    case 194:
        return slime_with_sign(1);
    case 197:
        return slime_with_sign(2);
    case 199:
        return slime_with_sign(3);
    case 193:
        return ball();
    case 195:
    case 196:
        return hand_sign(1, entry == 195);
    case 203:
    case 204:
        return hand_sign(2, entry == 203);
    case 200:
    case 201:
        return hand_sign(3, entry == 200);
    case 198:
        return arrow(0);
    case 205:
        return arrow(1);
    case 202:
        return arrow(2);
    default:
        return slime_with_sign(0);
    }
}

Canvas keyboard_overlay()
{
    // A brass-cornered wooden frame round the board at (17, 320), 765x255.
    Canvas c(800, 600);
    // The frame is 8 thick on all sides: 9 + 8 = 17 and 312 + 8 = 320 give the board's corner, and
    // 790 - 8 - 17 = 765 and 583 - 8 - 320 = 255 its size. Moving the board means changing these
    // four together.
    const int x0 = 9, y0 = 312, x1 = 790, y1 = 583;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            // d is the distance to the nearest edge, 0 on the outermost pixels. It picks the
            // colour in rings of two, and from 8 on the pixel belongs to the board and stays
            // unpainted.
            const int d = std::min(std::min(x - x0, x1 - 1 - x), std::min(y - y0, y1 - 1 - y));
            if (d >= 8)
                continue;
            const char* colour = d < 2 ? "outline" : d < 4 ? "wood" : d < 6 ? "wood_dark" : "bark";
            if (d >= 2 && d < 4 && ((x - y) / 3) % 5 == 0)
                colour = "straw";
            c.set(x, y, pal(colour));
        }
    // The corner plates come after the frame to cover its mitred joins. At 16 pixels they are
    // twice as wide as the frame, so each reaches 8 pixels over a corner of the board.
    for (const int cx : { x0, x1 - 16 })
        for (const int cy : { y0, y1 - 16 }) {
            c.fill_rect(cx, cy, 16, 16, pal("outline"));
            c.fill_rect(cx + 2, cy + 2, 12, 12, pal("gold"));
            c.fill_rect(cx + 2, cy + 2, 12, 3, pal("yellow"));
            c.fill_rect(cx + 6, cy + 6, 4, 4, pal("rust"));
        }
    return c;
}
