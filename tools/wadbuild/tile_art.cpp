/*
 * Paints the hundred map tiles in code and returns them as opaque canvases of 40x40 pixels. A
 * table of painter functions is indexed by tile number, and each painter covers its tile with a
 * ground or wall texture and then sets details or an outlined figure on top. Later strokes cover
 * earlier ones, so the order of calls inside a painter is part of the picture. Variation comes
 * from seeded noise, which makes the result the same on every run. tile_pictures runs the painters
 * in number order, makes leftover transparent pixels opaque and doubles the size.
 */
#include "tools/wadbuild/tile_art.h"

#include "tools/wadbuild/art_source.h"
#include "tools/wadbuild/pixel_art.h"

#include <cmath>
#include <functional>

namespace {

// Tiles are drawn at 20x20 and doubled. Textures use noise of the pixel inside
// the tile only, so a tile joins copies of itself without seams.
constexpr int n = 20;

// The position in this list is the tile number and has to agree with the index used in painters().
// Leaving out an entry would shift the later names and put a null pointer at the end.
const char* const names[100] = {
    "grass", // 0
    "broadleaf forest", // 1
    "hill", // 2
    "mountain", // 3
    "grass with flowers", // 4
    "dirt path", // 5
    "cobbled road", // 6
    "sand", // 7
    "bridge, north-south", // 8
    "sea", // 9
    "bridge, east-west", // 10
    "pine forest", // 11
    "town paving", // 12
    "tilled field", // 13
    "snowy peak", // 14
    "shore, land north", // 15
    "shore, land south", // 16
    "shore, land west", // 17
    "shore, land east", // 18
    "shore, land north-west", // 19
    "shore, land north-east", // 20
    "shore, land south-west", // 21
    "shore, land south-east", // 22
    "house door", // 23
    "castle gate", // 24
    "cave mouth", // 25
    "stairs up", // 26
    "stairs down", // 27
    "ladder", // 28
    "tall grass", // 29
    "flower bed", // 30
    "snow field", // 31
    "ice", // 32
    "swamp", // 33
    "stepping stones", // 34
    "wheat", // 35
    "patterned rug", // 36
    "chequered floor", // 37
    "wooden floor", // 38
    "shop counter", // 39
    "stone floor", // 40
    "red carpet", // 41
    "blue carpet", // 42
    "jetty planks", // 43
    "graveyard earth", // 44
    "plain floor", // 45
    "stone wall", // 46
    "castle wall", // 47
    "wooden wall", // 48
    "red roof", // 49
    "red roof eave", // 50
    "blue roof", // 51
    "blue roof eave", // 52
    "mine track", // 53
    "thatched roof", // 54
    "thatched eave", // 55
    "house wall", // 56
    "rubble", // 57
    "house wall with window", // 58
    "shop wall with sign", // 59
    "magic circle", // 60
    "roof ridge", // 61
    "wooden fence", // 62
    "low stone wall", // 63
    "stone counter", // 64
    "bookshelf", // 65
    "barrels", // 66
    "wheat, cut", // 67
    "cave rock", // 68
    "worn floor", // 69
    "bed, head", // 70
    "bed, foot", // 71
    "table", // 72
    "stool", // 73
    "cupboard", // 74
    "fireplace", // 75
    "jars", // 76
    "crates", // 77
    "great tree", // 78
    "bush", // 79
    "boulder", // 80
    "well", // 81
    "signpost", // 82
    "gravestone", // 83
    "cliff face", // 84
    "cliff edge", // 85
    "waterfall", // 86
    "pillar", // 87
    "castle wall with banner", // 88
    "castle window", // 89
    "throne", // 90
    "altar", // 91
    "organ pipes", // 92
    "statue plinth", // 93
    "wall torch", // 94
    "mossy wall", // 95
    "ice wall", // 96
    "lava", // 97
    "void", // 98
    "iron bars", // 99
};

using Paint = std::function<void(Canvas&)>;

void fill(Canvas& c, const char* colour) { c.fill_rect(0, 0, n, n, pal(colour)); }

// Scatters a colour over the pixels whose noise is above `threshold` (0..255).
void speckle(Canvas& c, const char* colour, int threshold, int seed)
{
    // Higher thresholds give fewer specks. The comparison is strict, so 232 lets through the
    // values 233 to 255, about 9% of the pixels.
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            if (noise(x, y, seed) > threshold)
                c.set(x, y, pal(colour));
}

// Plain grass uses seed 1; tiles that set something on grass pass another seed so that their tufts
// fall elsewhere.
void grass(Canvas& c, int seed = 1)
{
    fill(c, "grass");
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const int v = noise(x, y, seed);
            if (v > 232) {
                c.set(x, y, pal("leaf"));
                // The shadow under a tuft in the bottom row wraps to row 0 of the same column,
                // where it meets the tuft when the tile is repeated downwards. If the pixel below
                // has its own tuft, the loop paints over the shadow when it gets there.
                c.set(x, (y + 1) % n, pal("moss"));
            } else if (v < 14)
                c.set(x, y, pal("moss"));
        }
}

void dirt(Canvas& c, int seed = 2)
{
    fill(c, "tan");
    speckle(c, "dune", 232, seed);
    // The shifted seed gives a second pattern unrelated to the first; with the same seed, the dark
    // specks would all land on the lighter ones.
    speckle(c, "umber", 240, seed + 50);
}

void sand(Canvas& c, int seed = 3)
{
    fill(c, "sand");
    speckle(c, "dune", 225, seed);
    speckle(c, "white", 250, seed + 50);
}

void water(Canvas& c, int seed = 4)
{
    fill(c, "sea");
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Dividing x by 4 gives four neighbouring pixels the same noise value, which makes
            // horizontal dashes. One column of the four is left out, so a dash is three pixels
            // long and adjoining dashes stay apart.
            const int v = noise(x / 4, y, seed);
            if (v > 215 && x % 4 != 3)
                c.set(x, y, pal(v > 240 ? "foam" : "sky"));
            else if (v < 30 && x % 4 != 0)
                c.set(x, y, pal("sea_deep"));
        }
}

// Draws a figure on its own canvas, outlines it and sets it on the tile.
void object(Canvas& c, const Paint& paint, const char* line = "outline")
{
    // outline() colours clear pixels beside visible ones, so the figure needs a canvas without the
    // ground: on the filled tile there would be no clear pixels to colour. A figure that reaches
    // the tile's edge gets no line there and runs on into the next tile.
    Canvas o(n, n);
    paint(o);
    outline(o, pal(line));
    blit(c, o, 0, 0);
}

void bricks(Canvas& c, int bw, int bh, const char* face, const char* mortar, const char* light)
{
    fill(c, face);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const int row = y / bh;
            // Odd rows shift by half a brick. With bricks of 10x5, row 0 has upright joints at x =
            // 9 and 19, and row 1 at x = 4 and 14. Two bricks across and four rows down fill the
            // tile exactly, so walls of that size continue from tile to tile.
            const int offset = (row % 2) * (bw / 2);
            // Mortar is tested before the light edge, so the joints stay unbroken where the two
            // meet.
            if (y % bh == bh - 1 || (x + offset) % bw == bw - 1)
                c.set(x, y, pal(mortar));
            else if (y % bh == 0 || (x + offset) % bw == 0)
                c.set(x, y, pal(light));
        }
}

void planks(Canvas& c, bool horizontal, const char* face, const char* seam, const char* light)
{
    fill(c, face);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const int across = horizontal ? y : x, along = horizontal ? x : y;
            const int board = across / 5;
            // The boards are five pixels wide, the fifth being the seam. The end joint moves with
            // the board number: boards 0 to 3 have theirs at 0, 13, 6 and 19 along the board, so
            // joints of neighbouring boards do not line up.
            if (across % 5 == 4 || (along + board * 7) % 20 == 0)
                c.set(x, y, pal(seam));
            else if (across % 5 == 0)
                c.set(x, y, pal(light));
            else if (noise(x, y, 9) > 242)
                c.set(x, y, pal(seam));
        }
}

void shingles(Canvas& c, const char* face, const char* dark, const char* light)
{
    fill(c, face);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const int row = y / 4, offset = (row % 2) * 2;
            const int cx = (x + offset) % 4;
            // A shingle is four pixels square and odd rows shift by two. Its last line is dark
            // right across, and the line above is dark just at columns 0 and 3, which rounds the
            // lower corners.
            if (y % 4 == 3 || (y % 4 == 2 && (cx == 0 || cx == 3)))
                c.set(x, y, pal(dark));
            else if (y % 4 == 0 && cx == 1)
                c.set(x, y, pal(light));
        }
}

// The roof's lower edge: a band of its dark colour over the wooden beam.
void roof_eave(Canvas& c, const char* face, const char* dark, const char* light)
{
    // Starting with the same shingles lets an eave continue a roof tile of the same colours above
    // it. The bands then cover rows 14 to 19, with the outline laid over the last row of the beam.
    shingles(c, face, dark, light);
    c.fill_rect(0, 14, n, 3, pal(dark));
    c.fill_rect(0, 17, n, 3, pal("bark"));
    c.fill_rect(0, 19, n, 1, pal("outline"));
}

// The sea with a beach along the land sides: north, south, west, east.
void shore(Canvas& c, bool north, bool south, bool west, bool east)
{
    // Seed 4 is also water()'s default, so the open part of a shore has the same waves as the
    // plain sea tile.
    water(c, 4);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Distance into the water from the nearest land side, with a gentle
            // wave that repeats every tile so neighbouring shores meet.
            double d = 99;
            const double wave_x = std::sin(x * 6.2832 / n) * 0.8, wave_y = std::sin(y * 6.2832 / n) * 0.8;
            if (north)
                d = std::min(d, y - wave_x);
            if (south)
                d = std::min(d, n - 1 - y - wave_x);
            if (west)
                d = std::min(d, x - wave_y);
            if (east)
                d = std::min(d, n - 1 - x - wave_y);
            // The smallest distance decides, so two land sides meet in a rounded-off corner
            // without extra code. For land in the north at x = 0, where the wave is 0, rows 0 to 2
            // are grass, 3 and 4 sand, 5 foam, 6 and 7 a chequer of shallow water, and the rest
            // sea. The leaf spots use the seed and threshold of plain grass, so they match that
            // tile.
            if (d < 3)
                c.set(x, y, noise(x, y, 1) > 232 ? pal("leaf") : pal("grass"));
            else if (d < 5)
                c.set(x, y, noise(x, y, 3) > 220 ? pal("dune") : pal("sand"));
            else if (d < 6)
                c.set(x, y, pal("foam"));
            else if (d < 7.5)
                c.set(x, y, (x + y) % 2 ? pal("cyan") : pal("sea"));
        }
}

// A mountain filling the tile from a point at the top: colour(x, y, dx) names the colour of a
// pixel dx from the middle, negative on the lit west side.
void peak(Canvas& o, const std::function<const char*(int x, int y, double dx)>& colour)
{
    for (int y = 1; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Half the width grows by 0.55 a row: row 1 is two pixels wide and the full tile width
            // is reached at row 17. Row 0 stays empty, which leaves room for the outline above the
            // point.
            const double half = (y - 1) * 0.55 + 1;
            const double dx = x + 0.5 - 10;
            if (std::fabs(dx) <= half)
                o.set(x, y, pal(colour(x, y, dx)));
        }
}

void tree_round(Canvas& o, int x, int y, int r)
{
    // The trunk comes first because the crown overlaps its top row.
    o.fill_rect(x - 1, y + r - 1, 2, 3, pal("bark"));
    leaf_ellipse(o, x, y, r, r);
    o.set(x - r / 2, y - r / 2, pal("lime"));
}

void tree_pine(Canvas& o, int x, int y, int height)
{
    o.fill_rect(x - 1, y + height - 2, 2, 3, pal("bark"));
    for (int j = 0; j < height; ++j) {
        // The remainder widens the branches within a tier of four rows and j / 3 widens the whole
        // tree. The half widths from the top are 0, 1, 2, 4, then 1, 2, 4, 5, so each new tier
        // starts narrow again.
        const int half = (j % 4) + j / 3;
        for (int i = -half; i <= half; ++i)
            o.set(x + i, y + j, i < 0 ? pal("leaf") : pal("pine"));
    }
}

// The furniture tiles start with this same floor, so the boards run on unchanged from a plain
// floor tile into a tile with a bed or table.
void floor_boards(Canvas& c) { planks(c, true, "wood", "wood_dark", "straw"); }

void stone_floor(Canvas& c)
{
    fill(c, "stone");
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            if (x % 10 == 9 || y % 10 == 9)
                c.set(x, y, pal("rock"));
            else if (x % 10 == 0 || y % 10 == 0)
                c.set(x, y, pal("silver"));
    speckle(c, "grey", 246, 12);
}

void carpet(Canvas& c, const char* face, const char* dark, const char* trim)
{
    fill(c, face);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // The sum of dx and dy is constant along a diamond: the trim passes through (9, 3) and
            // (15, 9). The dark diagonals start outside it, and as their period of 4 divides 20,
            // they continue into neighbouring carpet tiles.
            const int dx = std::abs(x - 9), dy = std::abs(y - 9);
            if (dx + dy == 6)
                c.set(x, y, pal(trim));
            else if ((x + y) % 4 == 0 && dx + dy > 7)
                c.set(x, y, pal(dark));
        }
}

void stairs(Canvas& c, bool down)
{
    for (int s = 0; s < 5; ++s) {
        const int y = s * 4;
        // A higher t is darker. Going down, t runs 0, 0.2, 0.4, 0.6, 0.8 from the top, giving
        // silver, silver, stone, rock, slate; going up, the dark end is at the top instead. The
        // limits are strict, so 0.6 already counts as rock and 0.8 as slate.
        const double t = down ? s / 5.0 : 1 - s / 5.0;
        c.fill_rect(0, y, n, 4, pal(t < 0.3 ? "silver" : t < 0.6 ? "stone" : t < 0.8 ? "rock" : "slate"));
        c.fill_rect(0, y + 3, n, 1, pal(down ? "ink" : "slate"));
        c.fill_rect(0, y, n, 1, pal("silver"));
    }
    c.fill_rect(0, 0, 2, n, pal("slate"));
    c.fill_rect(n - 2, 0, 2, n, pal("slate"));
}

void castle_wall(Canvas& c) { bricks(c, 10, 5, "silver", "grey", "white"); }

void house_wall(Canvas& c)
{
    fill(c, "straw");
    speckle(c, "sand", 200, 21);
    // The beams follow the speckle so that no plaster specks land on the wood.
    c.fill_rect(0, 0, n, 2, pal("wood_dark"));
    c.fill_rect(0, 18, n, 2, pal("wood_dark"));
    c.fill_rect(0, 0, 2, n, pal("wood_dark"));
    c.fill_rect(18, 0, 2, n, pal("wood_dark"));
}

// Fills the table by tile number. The order of the assignments matters just for the painters that
// capture p: they hold a copy of the table made at that moment, so a tile they reuse must have
// been assigned before them. An index left unassigned would hold an empty function, and calling
// that throws.
std::vector<Paint> painters()
{
    std::vector<Paint> p(100);
    p[0] = [](Canvas& c) { grass(c); };
    p[1] = [](Canvas& c) {
        grass(c, 5);
        object(
            c,
            [](Canvas& o) {
                // The five trees are drawn into one figure, so the outline goes round the group
                // and not between touching crowns. The crowns centred at x = 19 and x = 1 run over
                // the sides of the tile and close the gap between neighbouring forest tiles.
                tree_round(o, 5, 6, 5);
                tree_round(o, 15, 4, 5);
                tree_round(o, 10, 13, 5);
                tree_round(o, 19, 15, 4);
                tree_round(o, 1, 16, 4);
            },
            "forest");
    };
    p[2] = [](Canvas& c) {
        grass(c, 6);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                // Each value is the distance from a hill's centre in units of its radii, so below
                // 1 is inside. Where the hills overlap, the light is decided by the first one.
                const double d1 = std::hypot((x - 6) / 6.5, (y - 13) / 6.0);
                const double d2 = std::hypot((x - 14) / 6.0, (y - 8) / 5.5);
                if (d1 < 1 || d2 < 1) {
                    const bool lit = (d1 < 1 ? x < 5 && y < 12 : x < 13 && y < 7);
                    c.set(x, y, pal(lit ? "lime" : "leaf"));
                    // Taking the smaller distance keeps the dark rim on the outside of the joined
                    // shape; a pixel near the edge of one hill but deep inside the other gets
                    // none.
                    const double d = std::min(d1, d2);
                    if (d > 0.85)
                        c.set(x, y, pal("moss"));
                }
            }
    };
    p[3] = [](Canvas& c) {
        grass(c, 7);
        object(
            c,
            [](Canvas& o) {
                peak(o, [](int x, int y, double dx) {
                    // The sign of dx picks the lit or the shaded side, and each side has its own
                    // noise seed for its flecks.
                    return dx < 0 ? (noise(x, y, 30) > 200 ? "tan" : "stone")
                                  : (noise(x, y, 31) > 200 ? "umber" : "rock");
                });
                o.set(9, 4, pal("white"));
            },
            "ink");
    };
    p[4] = [](Canvas& c) {
        grass(c, 8);
        const char* colours[] = { "white", "yellow", "pink", "white" };
        for (int i = 0; i < 7; ++i) {
            // The remainder plus 2 gives 2 to 17, so a flower and the moss pixel below it stay
            // inside the tile. White is listed twice in colours and so comes up more often.
            const int x = 2 + noise(i, 0, 40) % 16, y = 2 + noise(i, 1, 40) % 16;
            c.set(x, y, pal(colours[i % 4]));
            c.set(x, y + 1, pal("moss"));
        }
    };
    p[5] = [](Canvas& c) { dirt(c); };
    p[6] = [](Canvas& c) {
        fill(c, "slate");
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                // A cobble cell is 6x5 with odd rows shifted by three. Column 0 and the last row
                // of a cell are left as the slate underneath, so a stone covers 5x4 pixels, lit on
                // its left and top.
                const int row = y / 5, cx = (x + (row % 2) * 3) % 6, cy = y % 5;
                if (cx > 0 && cy < 4)
                    c.set(x, y, pal(cx == 1 || cy == 0 ? "silver" : cy == 3 ? "grey" : "stone"));
            }
    };
    p[7] = [](Canvas& c) { sand(c); };
    p[8] = [](Canvas& c) {
        water(c);
        c.fill_rect(3, 0, 14, n, pal("wood"));
        // The deck reaches both ends of the tile and the plank seams repeat every 4 pixels, so
        // bridge tiles can be strung together. The rails come last because they overlap the edges
        // of the deck.
        for (int y = 0; y < n; y += 4)
            c.fill_rect(3, y + 3, 14, 1, pal("wood_dark"));
        c.fill_rect(2, 0, 2, n, pal("bark"));
        c.fill_rect(16, 0, 2, n, pal("bark"));
    };
    p[9] = [](Canvas& c) { water(c); };
    p[10] = [](Canvas& c) {
        water(c);
        c.fill_rect(0, 3, n, 14, pal("wood"));
        for (int x = 0; x < n; x += 4)
            c.fill_rect(x + 3, 3, 1, 14, pal("wood_dark"));
        c.fill_rect(0, 2, n, 2, pal("bark"));
        c.fill_rect(0, 16, n, 2, pal("bark"));
    };
    p[11] = [](Canvas& c) {
        grass(c, 9);
        object(
            c,
            [](Canvas& o) {
                tree_pine(o, 5, 1, 10);
                tree_pine(o, 15, 0, 9);
                tree_pine(o, 10, 8, 11);
                tree_pine(o, 18, 10, 9);
                tree_pine(o, 1, 11, 8);
            },
            "forest");
    };
    p[12] = [](Canvas& c) {
        fill(c, "sand");
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x)
                if (x % 10 == 9 || (y % 7 == 6 && (x / 10) % 2 == 0) || (y % 7 == 3 && (x / 10) % 2 == 1))
                    c.set(x, y, pal("dune"));
        speckle(c, "white", 248, 13);
    };
    p[13] = [](Canvas& c) {
        fill(c, "umber");
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x)
                if (y % 5 == 0)
                    c.set(x, y, pal("tan"));
                else if (y % 5 == 4)
                    c.set(x, y, pal("bark"));
        // The crop grid repeats every 5 pixels like the furrows, which puts the plants at rows 2,
        // 7, 12 and 17, in the middle of the strips between the light and dark lines.
        for (int x = 2; x < n; x += 5)
            for (int y = 2; y < n; y += 5) {
                c.set(x, y, pal("leaf"));
                c.set(x + 1, y - 1, pal("lime"));
            }
    };
    p[14] = [](Canvas& c) {
        fill(c, "snow");
        speckle(c, "ice", 220, 14);
        object(
            c,
            [](Canvas& o) {
                peak(o, [](int x, int y, double dx) {
                    // The sine makes a ragged snow line between rows 6.5 and 9.5: at x = 2 the
                    // limit is about 9.4, so snow reaches row 9, while at x = 5 it is about 6.6
                    // and snow ends at row 6.
                    const bool snowy = y < 8 + std::sin(x) * 1.5;
                    return snowy ? (dx < 0 ? "snow" : "ice") : (dx < 0 ? "stone" : "rock");
                });
            },
            "ink");
    };
    // The flags are the land sides in the order north, south, west, east. Corner shores set two of
    // them: tile 19 passes north and west.
    p[15] = [](Canvas& c) { shore(c, true, false, false, false); };
    p[16] = [](Canvas& c) { shore(c, false, true, false, false); };
    p[17] = [](Canvas& c) { shore(c, false, false, true, false); };
    p[18] = [](Canvas& c) { shore(c, false, false, false, true); };
    p[19] = [](Canvas& c) { shore(c, true, false, true, false); };
    p[20] = [](Canvas& c) { shore(c, true, false, false, true); };
    p[21] = [](Canvas& c) { shore(c, false, true, true, false); };
    p[22] = [](Canvas& c) { shore(c, false, true, false, true); };
    p[23] = [](Canvas& c) {
        house_wall(c);
        c.fill_round_rect(4, 3, 12, 17, 5, pal("bark"));
        c.fill_round_rect(5, 4, 10, 16, 4, pal("wood_dark"));
        for (int x = 7; x < 15; x += 3)
            c.fill_rect(x, 5, 1, 15, pal("bark"));
        // The knob sits on the board line at x = 13, so it has to be drawn after the lines.
        c.set(13, 12, pal("yellow"));
        c.fill_rect(3, 19, 14, 1, pal("stone"));
    };
    p[24] = [](Canvas& c) {
        castle_wall(c);
        // Both arches are given heights that end at row 22, below the tile. Their rounded lower
        // corners fall outside, and the gate stands straight on the bottom edge.
        c.fill_round_rect(2, 2, 16, 20, 7, pal("slate"));
        c.fill_round_rect(4, 4, 12, 18, 5, pal("ink"));
        for (int x = 5; x < 16; x += 3)
            c.fill_rect(x, 4, 1, 9, pal("grey"));
        c.fill_rect(4, 8, 12, 1, pal("grey"));
    };
    p[25] = [](Canvas& c) {
        fill(c, "rock");
        speckle(c, "stone", 200, 25);
        speckle(c, "slate", 215, 26);
        // Three ellipses, darker inwards, with centres that move down from 14 to 16. The rock
        // border is therefore thickest at the top and the mouth opens through the bottom of the
        // tile.
        c.fill_ellipse(10, 14, 8, 10, pal("slate"));
        c.fill_ellipse(10, 15, 6.5, 9, pal("ink"));
        c.fill_ellipse(10, 16, 4.5, 7, pal("outline"));
    };
    p[26] = [](Canvas& c) { stairs(c, false); };
    p[27] = [](Canvas& c) { stairs(c, true); };
    p[28] = [](Canvas& c) {
        fill(c, "rock");
        speckle(c, "slate", 210, 28);
        c.fill_rect(5, 0, 2, n, pal("wood"));
        c.fill_rect(13, 0, 2, n, pal("wood"));
        // Rungs lie 5 pixels apart, at rows 2, 7, 12 and 17, so ladder tiles placed above each
        // other keep an even spacing.
        for (int y = 2; y < n; y += 5)
            c.fill_rect(5, y, 10, 2, pal("wood_dark"));
    };
    p[29] = [](Canvas& c) {
        fill(c, "leaf");
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                // The noise is read with y fixed at 0, so it shifts a whole column and not single
                // pixels. Down a column the pattern repeats every 5 rows, which fits the tile four
                // times.
                const int v = (x * 3 + y * 7 + noise(x, 0, 29) % 3) % 5;
                c.set(x, y, pal(v == 0 ? "moss" : v == 1 ? "grass" : v == 2 ? "lime" : "leaf"));
            }
    };
    p[30] = [](Canvas& c) {
        fill(c, "umber");
        const char* colours[] = { "red", "yellow", "pink", "violet", "white" };
        for (int y = 1; y < n; y += 4)
            for (int x = 1 + (y / 4 % 2) * 2; x < n; x += 4) {
                c.set(x, y + 1, pal("leaf"));
                c.set(x - 1, y + 1, pal("grass"));
                // Moving 4 pixels along a row steps the colour back by one place in the list of
                // five, so the row cycles through them all. In row 1 the places are 2, 1, 0, 4, 3
                // for x = 1, 5, 9, 13, 17.
                c.set(x, y, pal(colours[(x + y) % 5]));
                c.set(x + 1, y, pal(colours[(x + y + 2) % 5]));
            }
    };
    p[31] = [](Canvas& c) {
        fill(c, "snow");
        speckle(c, "ice", 215, 31);
        speckle(c, "white", 240, 32);
    };
    p[32] = [](Canvas& c) {
        fill(c, "ice");
        for (int i = 0; i < n; ++i) {
            // Neither 7 nor 3 shares a factor with 20, so the remainders visit every row and every
            // column once. The scratches spread over the whole tile instead of bunching up.
            c.set(i, (i * 7) % n, pal("white"));
            c.set((i * 3) % n, i, pal("snow"));
        }
        speckle(c, "sky", 240, 33);
    };
    p[33] = [](Canvas& c) {
        fill(c, "moss");
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const double v = smooth_noise(x, y, 5, 34);
                // The value changes gradually between neighbouring pixels, so the higher limit
                // marks the inside of a pool and the forest colour forms its margin.
                if (v > 0.62)
                    c.set(x, y, pal(v > 0.72 ? "teal" : "forest"));
            }
        speckle(c, "lime", 245, 35);
    };
    p[34] = [](Canvas& c) {
        water(c, 36);
        object(
            c,
            [](Canvas& o) {
                stone_ellipse(o, 5, 5, 4, 3);
                stone_ellipse(o, 14, 11, 4, 3);
                stone_ellipse(o, 6, 16, 3.5, 2.5);
            },
            "slate");
    };
    p[35] = [](Canvas& c) {
        fill(c, "hay");
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x)
                if ((x + (y / 3) % 2) % 3 == 0)
                    c.set(x, y, pal(y % 3 == 0 ? "yellow" : "straw"));
                else if (noise(x, y, 37) > 230)
                    c.set(x, y, pal("gold"));
    };
    p[36] = [](Canvas& c) {
        carpet(c, "red", "crimson", "yellow");
        // The borders are painted over the finished carpet and close the rug off on all sides. The
        // carpets below have no border, so they can run on from tile to tile.
        c.frame_rect(0, 0, n, n, 1, pal("gold"));
        c.frame_rect(1, 1, n - 2, n - 2, 1, pal("crimson"));
    };
    p[37] = [](Canvas& c) {
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x)
                c.set(x, y, pal(((x / 5) + (y / 5)) % 2 ? "slate" : "silver"));
    };
    p[38] = [](Canvas& c) { planks(c, true, "wood_dark", "bark", "wood"); };
    p[39] = [](Canvas& c) {
        floor_boards(c);
        // From back to front: the top in rows 3 to 7, then the front panel, with dark lines at
        // rows 7 and 18 drawn last to mark the edges. The counter spans the full width, so several
        // tiles make one long counter.
        c.fill_rect(0, 3, n, 5, pal("straw"));
        c.fill_rect(0, 3, n, 1, pal("white"));
        c.fill_rect(0, 8, n, 10, pal("wood_dark"));
        for (int x = 4; x < n; x += 5)
            c.fill_rect(x, 9, 1, 9, pal("bark"));
        c.fill_rect(0, 7, n, 1, pal("bark"));
        c.fill_rect(0, 18, n, 1, pal("outline"));
    };
    p[40] = [](Canvas& c) { stone_floor(c); };
    p[41] = [](Canvas& c) { carpet(c, "red", "crimson", "gold"); };
    p[42] = [](Canvas& c) { carpet(c, "blue", "navy", "sky"); };
    p[43] = [](Canvas& c) {
        planks(c, false, "wood", "bark", "straw");
        c.fill_rect(0, 9, n, 2, pal("wood_dark"));
    };
    p[44] = [](Canvas& c) {
        fill(c, "umber");
        speckle(c, "bark", 200, 44);
        speckle(c, "moss", 230, 45);
    };
    p[45] = [](Canvas& c) { floor_boards(c); };
    p[46] = [](Canvas& c) { bricks(c, 10, 5, "stone", "slate", "silver"); };
    p[47] = [](Canvas& c) {
        castle_wall(c);
        c.fill_rect(0, 0, n, 3, pal("white"));
        for (int x = 0; x < n; x += 5)
            c.fill_rect(x + 3, 0, 2, 2, pal("grey"));
    };
    p[48] = [](Canvas& c) {
        planks(c, false, "wood", "wood_dark", "straw");
        c.fill_rect(0, 0, n, 2, pal("bark"));
        c.fill_rect(0, 18, n, 2, pal("bark"));
    };
    p[49] = [](Canvas& c) { shingles(c, "red", "crimson", "pink"); };
    p[50] = [](Canvas& c) { roof_eave(c, "red", "crimson", "pink"); };
    p[51] = [](Canvas& c) { shingles(c, "blue", "navy", "sky"); };
    p[52] = [](Canvas& c) { roof_eave(c, "blue", "navy", "sky"); };
    p[53] = [](Canvas& c) {
        fill(c, "rock");
        speckle(c, "stone", 215, 53);
        // Sleepers first, rails across them, then the light left edge of the rails. Sleepers
        // repeat every 4 rows, so the spacing holds from one track tile to the next.
        for (int y = 1; y < n; y += 4)
            c.fill_rect(2, y, 16, 2, pal("wood_dark"));
        c.fill_rect(5, 0, 2, n, pal("grey"));
        c.fill_rect(13, 0, 2, n, pal("grey"));
        c.fill_rect(5, 0, 1, n, pal("silver"));
        c.fill_rect(13, 0, 1, n, pal("silver"));
    };
    p[54] = [](Canvas& c) {
        fill(c, "hay");
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x)
                if ((x + y / 5 * 2) % 3 == 0)
                    c.set(x, y, pal(y % 5 == 4 ? "umber" : "straw"));
                else if (y % 5 == 4)
                    c.set(x, y, pal("umber"));
    };
    p[56] = [](Canvas& c) { house_wall(c); };
    p[57] = [](Canvas& c) {
        stone_floor(c);
        object(
            c,
            [](Canvas& o) {
                stone_ellipse(o, 5, 6, 3, 2);
                stone_ellipse(o, 13, 13, 4, 3);
                stone_ellipse(o, 15, 4, 2, 1.5);
                stone_ellipse(o, 4, 15, 2, 1.5);
            },
            "slate");
    };
    p[58] = [](Canvas& c) {
        house_wall(c);
        c.fill_rect(5, 5, 10, 9, pal("wood_dark"));
        c.fill_rect(6, 6, 8, 7, pal("sky"));
        c.fill_rect(6, 6, 3, 2, pal("white"));
        c.fill_rect(9, 6, 1, 7, pal("wood_dark"));
        c.fill_rect(6, 9, 8, 1, pal("wood_dark"));
        c.fill_rect(4, 14, 12, 2, pal("wood"));
    };
    p[59] = [](Canvas& c) {
        house_wall(c);
        c.fill_rect(3, 4, 14, 9, pal("bark"));
        c.fill_rect(4, 5, 12, 7, pal("wood"));
        c.fill_rect(7, 6, 6, 1, pal("outline"));
        c.fill_rect(6, 8, 8, 1, pal("outline"));
        c.fill_rect(8, 10, 4, 1, pal("outline"));
        c.fill_rect(5, 2, 1, 2, pal("ink"));
        c.fill_rect(14, 2, 1, 2, pal("ink"));
    };
    p[60] = [](Canvas& c) {
        stone_floor(c);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const double r = std::hypot(x + 0.5 - 10, y + 0.5 - 10);
                const double a = std::atan2(y + 0.5 - 10, x + 0.5 - 10);
                // Two rings and the spokes. The sine of 2.5 times the angle is zero at 0, 72 and
                // 144 degrees on either side, which gives five spokes, the first pointing right.
                // They end inside the outer ring, and the colour changes where that ring begins.
                if ((r > 7.5 && r < 8.7) || (r > 4.5 && r < 5.4)
                    || (r < 8 && std::fabs(std::sin(a * 2.5)) < 0.12))
                    c.set(x, y, pal(r > 7.5 ? "cyan" : "violet"));
            }
    };
    p[61] = [](Canvas& c) {
        shingles(c, "red", "crimson", "pink");
        c.fill_rect(0, 7, n, 6, pal("crimson"));
        c.fill_rect(0, 7, n, 1, pal("pink"));
        c.fill_rect(0, 12, n, 1, pal("outline"));
    };
    p[62] = [](Canvas& c) {
        grass(c, 62);
        object(
            c,
            [](Canvas& o) {
                o.fill_rect(0, 7, n, 2, pal("wood"));
                o.fill_rect(0, 12, n, 2, pal("wood"));
                // Posts are 10 pixels apart and the rails touch both sides of the tile, so the
                // outline puts no upright line where two fences join.
                for (const int x : { 3, 13 }) {
                    o.fill_rect(x, 4, 3, 13, pal("wood"));
                    o.fill_rect(x + 2, 4, 1, 13, pal("wood_dark"));
                }
            },
            "bark");
    };
    p[63] = [](Canvas& c) {
        grass(c, 63);
        object(
            c,
            [](Canvas& o) {
                for (int row = 0; row < 3; ++row)
                    for (int i = -1; i < 4; ++i) {
                        const int x = i * 6 + (row % 2) * 3;
                        stone_ellipse(o, x + 3, 7 + row * 4, 3, 2.2);
                    }
            },
            "slate");
    };
    p[64] = [](Canvas& c) {
        stone_floor(c);
        c.fill_rect(0, 3, n, 5, pal("white"));
        c.fill_rect(0, 8, n, 10, pal("grey"));
        for (int x = 0; x < n; x += 10)
            c.fill_rect(x, 9, 2, 9, pal("silver"));
        c.fill_rect(0, 7, n, 1, pal("silver"));
        c.fill_rect(0, 18, n, 1, pal("outline"));
    };
    p[65] = [](Canvas& c) {
        fill(c, "bark");
        const char* books[] = { "red", "blue", "leaf", "gold", "violet", "crimson", "navy", "orange" };
        for (int shelf = 0; shelf < 3; ++shelf) {
            const int y = 1 + shelf * 6;
            c.fill_rect(1, y, 18, 5, pal("ink"));
            for (int x = 1; x < 19; ++x)
                if (noise(x, shelf, 65) > 40)
                    c.fill_rect(x, y + noise(x, shelf, 66) % 2, 1, 5 - noise(x, shelf, 66) % 2,
                        pal(books[noise(x, shelf, 67) % 8]));
            c.fill_rect(0, y + 5, n, 1, pal("wood"));
        }
    };
    p[66] = [](Canvas& c) {
        floor_boards(c);
        object(c, [](Canvas& o) {
            for (const int x : { 5, 14 }) {
                o.fill_round_rect(x - 4, 3, 8, 15, 3, pal("wood"));
                o.fill_rect(x - 4, 6, 8, 1, pal("grey"));
                o.fill_rect(x - 4, 14, 8, 1, pal("grey"));
                o.fill_rect(x + 2, 4, 1, 13, pal("wood_dark"));
                o.fill_rect(x - 2, 4, 1, 13, pal("straw"));
            }
        });
    };
    p[67] = [](Canvas& c) {
        fill(c, "straw");
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x)
                if ((x + y) % 4 == 0)
                    c.set(x, y, pal("hay"));
        speckle(c, "yellow", 235, 68);
    };
    p[68] = [](Canvas& c) {
        fill(c, "slate");
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const double v = smooth_noise(x, y, 4, 69);
                // One smooth value is cut into four bands, so the colours form patches with one
                // inside another rather than loose specks.
                c.set(x, y, pal(v > 0.66 ? "grey" : v > 0.45 ? "slate" : v > 0.3 ? "rock" : "ink"));
            }
    };
    p[69] = [](Canvas& c) {
        floor_boards(c);
        speckle(c, "tan", 200, 70);
    };
    p[70] = [](Canvas& c) {
        floor_boards(c);
        object(c, [](Canvas& o) {
            o.fill_rect(2, 1, 16, 19, pal("wood_dark"));
            o.fill_rect(3, 2, 14, 18, pal("white"));
            o.fill_round_rect(5, 3, 10, 6, 2, pal("silver"));
            o.fill_round_rect(5, 3, 10, 5, 2, pal("white"));
            // The blanket runs to the bottom edge here and starts at row 0 in the bed's foot, with
            // the same left edge and width. The two tiles have to be changed together to keep the
            // bed in one piece.
            o.fill_rect(3, 11, 14, 9, pal("blue"));
            o.fill_rect(3, 11, 14, 2, pal("sky"));
        });
    };
    p[71] = [](Canvas& c) {
        floor_boards(c);
        object(c, [](Canvas& o) {
            o.fill_rect(2, 0, 16, 18, pal("wood_dark"));
            o.fill_rect(3, 0, 14, 15, pal("blue"));
            for (int y = 2; y < 15; y += 4)
                o.fill_rect(3, y, 14, 1, pal("navy"));
            o.fill_rect(3, 15, 14, 2, pal("wood"));
        });
    };
    p[72] = [](Canvas& c) {
        floor_boards(c);
        object(c, [](Canvas& o) {
            o.fill_rect(1, 4, 18, 10, pal("wood"));
            o.fill_rect(1, 4, 18, 2, pal("straw"));
            o.fill_rect(1, 12, 18, 2, pal("wood_dark"));
            o.fill_rect(2, 14, 2, 5, pal("wood_dark"));
            o.fill_rect(16, 14, 2, 5, pal("wood_dark"));
            o.fill_rect(8, 6, 4, 3, pal("white"));
            o.fill_rect(9, 5, 2, 1, pal("red"));
        });
    };
    p[73] = [](Canvas& c) {
        floor_boards(c);
        object(c, [](Canvas& o) {
            o.fill_ellipse(10, 9, 6, 4, pal("wood"));
            o.fill_ellipse(10, 8, 5, 3, pal("straw"));
            o.fill_rect(5, 11, 2, 6, pal("wood_dark"));
            o.fill_rect(13, 11, 2, 6, pal("wood_dark"));
        });
    };
    p[74] = [](Canvas& c) {
        floor_boards(c);
        object(c, [](Canvas& o) {
            o.fill_rect(2, 1, 16, 18, pal("wood"));
            o.fill_rect(3, 2, 6, 15, pal("wood_dark"));
            o.fill_rect(11, 2, 6, 15, pal("wood_dark"));
            o.fill_rect(4, 3, 4, 13, pal("wood"));
            o.fill_rect(12, 3, 4, 13, pal("wood"));
            o.set(8, 9, pal("yellow"));
            o.set(11, 9, pal("yellow"));
        });
    };
    p[75] = [](Canvas& c) {
        bricks(c, 6, 4, "crimson", "bark", "red");
        // The opening reaches the tile's bottom row. The flame is drawn directly on the tile and
        // not through object(), so it has no dark outline.
        c.fill_round_rect(3, 6, 14, 14, 4, pal("ink"));
        flame_ellipse(c, 10, 16, 4, 3);
        c.set(9, 13, pal("white"));
        c.fill_rect(2, 4, 16, 2, pal("stone"));
    };
    p[76] = [](Canvas& c) {
        floor_boards(c);
        object(c, [](Canvas& o) {
            shaded_ellipse(o, 6, 12, 4, 5, pal("orange"), pal("rust"), pal("umber"));
            o.fill_rect(5, 6, 3, 2, pal("rust"));
            shaded_ellipse(o, 14, 9, 3.5, 4.5, pal("sky"), pal("blue"), pal("navy"));
            o.fill_rect(13, 3, 3, 2, pal("blue"));
        });
    };
    p[77] = [](Canvas& c) {
        floor_boards(c);
        object(c, [](Canvas& o) {
            for (const auto& b :
                { std::pair<int, int>(1, 8), std::pair<int, int>(10, 8), std::pair<int, int>(5, 0) }) {
                o.fill_rect(b.first, b.second, 9, 9, pal("wood"));
                o.frame_rect(b.first, b.second, 9, 9, 1, pal("wood_dark"));
                draw_line(o, b.first, b.second, b.first + 8, b.second + 8, 1, pal("wood_dark"));
            }
        });
    };
    p[78] = [](Canvas& c) {
        grass(c, 78);
        object(
            c,
            [](Canvas& o) {
                o.fill_rect(8, 12, 4, 7, pal("bark"));
                o.fill_rect(8, 12, 1, 7, pal("umber"));
                // The crown covers the upper part of the trunk, so the trunk has to be drawn
                // first.
                leaf_ellipse(o, 10, 8, 9, 7.5);
                o.set(6, 5, pal("lime"));
                o.set(12, 9, pal("pine"));
            },
            "forest");
    };
    p[79] = [](Canvas& c) {
        grass(c, 79);
        object(
            c,
            [](Canvas& o) {
                leaf_ellipse(o, 7, 12, 6, 5);
                leaf_ellipse(o, 13, 11, 6, 5.5);
                o.set(6, 10, pal("red"));
                o.set(14, 9, pal("red"));
            },
            "forest");
    };
    p[80] = [](Canvas& c) {
        grass(c, 80);
        object(
            c, [](Canvas& o) { stone_ellipse(o, 10, 11, 8, 7); }, "ink");
    };
    p[81] = [](Canvas& c) {
        grass(c, 81);
        object(c, [](Canvas& o) {
            // The smaller ellipse leaves a stone ring around the water. Posts, roof and rope
            // follow because they stand in front of both.
            o.fill_ellipse(10, 12, 8, 6, pal("stone"));
            o.fill_ellipse(10, 11, 6, 4, pal("sea_deep"));
            o.fill_rect(3, 2, 2, 10, pal("wood_dark"));
            o.fill_rect(15, 2, 2, 10, pal("wood_dark"));
            o.fill_rect(2, 1, 16, 2, pal("red"));
            o.fill_rect(9, 3, 1, 6, pal("silver"));
        });
    };
    p[82] = [](Canvas& c) {
        grass(c, 82);
        object(c, [](Canvas& o) {
            o.fill_rect(9, 8, 2, 11, pal("wood_dark"));
            o.fill_rect(3, 3, 14, 6, pal("wood"));
            o.fill_rect(3, 3, 14, 1, pal("straw"));
            o.fill_rect(5, 5, 8, 1, pal("bark"));
            o.fill_rect(5, 7, 6, 1, pal("bark"));
        });
    };
    p[83] = [](Canvas& c) {
        grass(c, 83);
        object(c, [](Canvas& o) {
            o.fill_round_rect(5, 3, 10, 14, 4, pal("stone"));
            // The plain rectangle squares off the lower corners that the rounded one left, so the
            // stone is round at the top alone.
            o.fill_rect(5, 10, 10, 7, pal("stone"));
            o.fill_rect(12, 5, 2, 12, pal("rock"));
            o.fill_rect(9, 6, 2, 6, pal("rock"));
            o.fill_rect(7, 8, 6, 1, pal("rock"));
            o.fill_rect(3, 17, 14, 2, pal("umber"));
        });
    };
    p[84] = [](Canvas& c) {
        fill(c, "tan");
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                // Each group of five columns has its ledges two rows higher than the group to its
                // left, which gives the slanting layers of the rock.
                if ((y + (x / 5) * 2) % 6 == 0)
                    c.set(x, y, pal("umber"));
                else if ((y + (x / 5) * 2) % 6 == 1)
                    c.set(x, y, pal("dune"));
                // A separate test and not another else, so a crack can cross the ledges. Dividing
                // y by 3 holds the noise for three rows, which makes cracks of some length instead
                // of dots.
                if (x % 5 == 4 && noise(x, y / 3, 84) > 120)
                    c.set(x, y, pal("umber"));
            }
    };
    // The captured copy of the table already holds tile 84, assigned just above; moving this
    // assignment before it would leave an empty function to call.
    p[85] = [p](Canvas& c) {
        p[84](c);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < n; ++x)
                if (y < 6 + std::sin(x * 6.2832 / n))
                    c.set(x, y, pal(noise(x, y, 85) > 230 ? "leaf" : "grass"));
        for (int x = 0; x < n; ++x)
            c.set(x, static_cast<int>(6 + std::sin(x * 6.2832 / n)), pal("moss"));
    };
    p[86] = [](Canvas& c) {
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                // The value does not depend on y, so a column has one colour from top to bottom
                // and the streaks join when waterfall tiles are stacked.
                const int v = (x * 5 + noise(x, 0, 86) % 7) % 6;
                c.set(x, y, pal(v == 0 ? "white" : v < 3 ? "foam" : v < 5 ? "sky" : "sea"));
            }
        c.fill_rect(0, 0, 2, n, pal("rock"));
        c.fill_rect(18, 0, 2, n, pal("rock"));
    };
    p[87] = [](Canvas& c) {
        stone_floor(c);
        object(c, [](Canvas& o) {
            o.fill_rect(5, 0, 10, n, pal("silver"));
            o.fill_rect(5, 0, 2, n, pal("white"));
            o.fill_rect(12, 0, 3, n, pal("grey"));
            o.fill_rect(4, 16, 12, 4, pal("stone"));
            o.fill_rect(4, 0, 12, 3, pal("stone"));
        });
    };
    p[88] = [](Canvas& c) {
        castle_wall(c);
        c.fill_rect(5, 0, 10, 16, pal("crimson"));
        c.fill_rect(6, 0, 8, 15, pal("red"));
        c.fill_triangle(5, 16, 15, 16, 10, 20, pal("crimson"));
        c.fill_rect(8, 4, 4, 4, pal("yellow"));
        c.fill_rect(9, 5, 2, 2, pal("gold"));
    };
    p[89] = [](Canvas& c) {
        castle_wall(c);
        c.fill_round_rect(6, 3, 8, 14, 4, pal("slate"));
        c.fill_round_rect(7, 4, 6, 12, 3, pal("navy"));
        c.fill_rect(9, 4, 2, 12, pal("slate"));
        c.set(8, 6, pal("sky"));
    };
    p[90] = [](Canvas& c) {
        carpet(c, "red", "crimson", "gold");
        object(c, [](Canvas& o) {
            o.fill_round_rect(4, 1, 12, 12, 4, pal("gold"));
            o.fill_rect(6, 3, 8, 10, pal("crimson"));
            o.fill_rect(3, 10, 14, 5, pal("gold"));
            o.fill_rect(5, 11, 10, 3, pal("red"));
            o.fill_rect(4, 15, 2, 3, pal("rust"));
            o.fill_rect(14, 15, 2, 3, pal("rust"));
            o.set(10, 2, pal("cyan"));
        });
    };
    // The altar stands on the chequered floor taken from the captured table, so tile 37 has to be
    // assigned before this point.
    p[91] = [p](Canvas& c) {
        p[37](c);
        object(c, [](Canvas& o) {
            o.fill_rect(2, 6, 16, 11, pal("white"));
            o.fill_rect(2, 6, 16, 3, pal("gold"));
            o.fill_rect(4, 9, 12, 8, pal("silver"));
            o.fill_rect(9, 10, 2, 6, pal("gold"));
            o.fill_rect(7, 12, 6, 2, pal("gold"));
            o.fill_rect(5, 3, 2, 3, pal("white"));
            o.fill_rect(13, 3, 2, 3, pal("white"));
            o.set(5, 2, pal("yellow"));
            o.set(14, 2, pal("yellow"));
        });
    };
    p[92] = [](Canvas& c) {
        fill(c, "bark");
        for (int i = 0; i < 6; ++i) {
            // The tops for the six pipes are at rows 6, 4, 2, 4, 6 and 8, which makes the third
            // the tallest. The height of 16 - top ends them all at row 15, just above the wooden
            // base.
            const int x = 1 + i * 3, top = 2 + std::abs(i - 2) * 2;
            c.fill_rect(x, top, 2, 16 - top, pal("gold"));
            c.fill_rect(x, top, 1, 16 - top, pal("yellow"));
            c.fill_rect(x, 12, 2, 1, pal("ink"));
        }
        c.fill_rect(0, 16, n, 4, pal("wood"));
    };
    p[93] = [](Canvas& c) {
        stone_floor(c);
        object(c, [](Canvas& o) {
            o.fill_rect(3, 8, 14, 10, pal("stone"));
            o.fill_rect(3, 8, 14, 2, pal("silver"));
            o.fill_rect(2, 16, 16, 3, pal("rock"));
            o.fill_rect(6, 12, 8, 1, pal("rock"));
        });
    };
    p[94] = [](Canvas& c) {
        // Same brick size and colours as the plain stone wall, so a torch can be set into a row of
        // those tiles without a visible break.
        bricks(c, 10, 5, "stone", "slate", "silver");
        c.fill_rect(9, 9, 2, 7, pal("wood_dark"));
        c.fill_rect(7, 9, 6, 2, pal("grey"));
        flame_ellipse(c, 10, 6, 2.5, 3.5);
        c.set(10, 5, pal("white"));
    };
    p[95] = [](Canvas& c) {
        bricks(c, 10, 5, "stone", "slate", "silver");
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x)
                if (smooth_noise(x, y, 4, 95) > 0.6)
                    c.set(x, y, pal(noise(x, y, 96) > 128 ? "moss" : "pine"));
    };
    p[96] = [](Canvas& c) {
        bricks(c, 10, 5, "ice", "sky", "white");
        speckle(c, "white", 245, 97);
    };
    p[97] = [](Canvas& c) {
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const double v = smooth_noise(x, y, 5, 98);
                c.set(x, y, pal(v > 0.7 ? "yellow" : v > 0.5 ? "orange" : v > 0.32 ? "red" : "crimson"));
            }
    };
    p[98] = [](Canvas& c) {
        fill(c, "outline");
        speckle(c, "deep", 235, 99);
        speckle(c, "violet", 252, 100);
    };
    p[99] = [](Canvas& c) {
        stone_floor(c);
        // The bars are 4 pixels apart from x = 1 to 17, so the spacing carries over to the next
        // tile. The cross bars come last and run in front of them.
        for (int x = 1; x < n; x += 4) {
            c.fill_rect(x, 0, 2, n, pal("slate"));
            c.fill_rect(x, 0, 1, n, pal("grey"));
        }
        c.fill_rect(0, 2, n, 2, pal("slate"));
        c.fill_rect(0, 15, n, 2, pal("slate"));
    };
    // The thatched eave continues the thatch and ends it in a dark fringe.
    p[55] = [p](Canvas& c) {
        p[54](c);
        c.fill_rect(0, 14, n, 3, pal("hay"));
        for (int x = 0; x < n; x += 2)
            c.fill_rect(x, 16, 1, 3, pal("umber"));
        c.fill_rect(0, 19, n, 1, pal("outline"));
    };
    return p;
}

}

std::vector<Canvas> tile_pictures()
{
    const std::vector<Paint> p = painters();
    std::vector<Canvas> tiles;
    for (int t = 0; t < 100; ++t) {
        // The ground starts as opaque black, so a pixel the painter does not touch comes out black
        // instead of clear.
        Canvas c(n, n, 0xFF000000);
        p[static_cast<size_t>(t)](c);
        // Every tile is opaque: anything left clear shows as the tile's darkest ink.
        for (uint32_t& pixel : c.pixels)
            if ((pixel >> 24) != 0xFF)
                pixel = 0xFF000000 | pixel;
        tiles.push_back(scale_up(c, 2));
    }
    return tiles;
}

// A number outside 0 to 99 gives an empty string and not a null pointer, so the result can be
// printed without a check.
const char* tile_name(int t) { return t >= 0 && t < 100 ? names[t] : ""; }
