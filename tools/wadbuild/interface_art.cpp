#include "tools/wadbuild/interface_art.h"

#include "render/assets/data_files.h"
#include "tools/wadbuild/art_source.h"
#include "tools/wadbuild/canvas.h"
#include "tools/wadbuild/font_entries.h"
#include "tools/wadbuild/pixel_art.h"
#include "tools/wadbuild/sprite_sheet_writer.h"
#include "tools/wadbuild/title_art.h"

#include <algorithm>
#include <cmath>

namespace {

const uint32_t black = 0xFF000000;

std::vector<uint8_t> sheet(const Canvas& picture) { return write_sprite_sheet({ picture }); }

// A rim colour scheme: outer light, middle, inner dark.
struct Rim {
    const char* light;
    const char* middle;
    const char* dark;
};

// How far (x, y) lies inside a rounded rectangle, in pixels; negative outside.
double inset(double x, double y, double left, double top, double right, double bottom, double radius)
{
    const double cx = std::clamp(x, left + radius, right - radius);
    const double cy = std::clamp(y, top + radius, bottom - radius);
    if (cx != x && cy != y)
        return radius - std::hypot(x - cx, y - cy);
    return std::min(std::min(x - left, right - x), std::min(y - top, bottom - y));
}

// The shared bordered look of windows, balloons, strips and panels, drawn at
// half size: an ink outline, a light and a middle band, a dark line, then black
// where the text goes. Depths count inwards from the outer edge.
uint32_t rim_colour(double depth, const Rim& rim)
{
    if (depth < 0)
        return 0;
    if (depth < 1)
        return pal("outline");
    if (depth < 2)
        return pal(rim.light);
    if (depth < 3)
        return pal(rim.middle);
    if (depth < 4)
        return pal(rim.dark);
    return black;
}

// A bordered shape of the given full size; its black inside starts 8 pixels in.
Canvas bordered(int width, int height, double radius, const Rim& rim)
{
    const int w = width / 2, h = height / 2;
    Canvas half(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            half.set(x, y, rim_colour(inset(x + 0.5, y + 0.5, 0, 0, w, h, radius), rim));
    // A gleam on the top-left of the light band.
    for (int x = static_cast<int>(radius) + 1; x < std::min(w / 3, static_cast<int>(radius) + 6); ++x)
        if (half.at(x, 1) == pal(rim.light))
            half.set(x, 1, pal("white"));
    // A small jewel in each rounded corner, on the rim's bands.
    const int k = static_cast<int>(radius - 0.5 - (radius - 2) / std::sqrt(2.0));
    for (const int cx : { k, w - 1 - k })
        for (const int cy : { k, h - 1 - k }) {
            for (const auto& d : { std::pair<int, int>(-1, 0), { 1, 0 }, { 0, -1 }, { 0, 1 } })
                half.set(cx + d.first, cy + d.second, pal(rim.middle));
            half.set(cx, cy, pal("white"));
        }
    return scale_up(half, 2);
}

const Rim silver { "silver", "grey", "slate" };
const Rim gold { "yellow", "gold", "rust" };
const Rim ruby { "pink", "red", "crimson" };
const Rim emerald { "lime", "leaf", "forest" };
const Rim sapphire { "sky", "blue", "navy" };
const Rim amethyst { "pink", "violet", "purple" };
const Rim amber { "straw", "orange", "umber" };
const Rim ice { "white", "ice", "slate" };

// One frame style: eight 16x16 tiles cut from one bordered 48x48 shape, whose
// inner sides meet the black text cells.
std::vector<uint8_t> frame_style(const Rim& rim)
{
    Canvas half(24, 24);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x)
            half.set(x, y, rim_colour(inset(x + 0.5, y + 0.5, 2, 2, 22, 22, 3.5), rim));
    // Rivets in the corners.
    for (const int cx : { 4, 19 })
        for (const int cy : { 4, 19 }) {
            half.set(cx, cy, pal(rim.light));
        }
    const Canvas whole = scale_up(half, 2);
    const int cells[8][2]
        = { { 0, 0 }, { 1, 0 }, { 2, 0 }, { 0, 1 }, { 2, 1 }, { 0, 2 }, { 1, 2 }, { 2, 2 } };
    std::vector<Canvas> frames;
    for (const auto& cell : cells) {
        Canvas tile(16, 16);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                tile.set(x, y, whole.at(cell[0] * 16 + x, cell[1] * 16 + y));
        frames.push_back(tile);
    }
    return write_sprite_sheet(frames);
}

// A caption banner: a ribbon over rows 16 to 79 with black rows 24 to 71 for
// the 48-pixel glyphs; every column between the rounded ends is alike, so the
// middle piece repeats seamlessly.
Canvas banner(const Rim& rim)
{
    Canvas half(48, 48);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
            const double depth = inset(x + 0.5, y + 0.5, 0, 8, 48, 40, 4);
            half.set(x, y, rim_colour(depth, rim));
        }
    // Jewels on both ends.
    for (const int cx : { 2, 45 }) {
        half.set(cx, 23, pal(rim.light));
        half.set(cx, 24, pal(rim.dark));
    }
    return scale_up(half, 2);
}

// The corner ornament: a gold star with a red jewel whose centre, pixel
// (34, 34), sits on the window's corner.
Canvas ornament()
{
    Canvas half(36, 36);
    const double c = 17;
    for (int y = 0; y < 36; ++y)
        for (int x = 0; x < 36; ++x) {
            const double dx = x + 0.5 - c, dy = y + 0.5 - c;
            const double r = std::hypot(dx, dy);
            const double angle = std::atan2(dy, dx);
            // Four long points and four short ones.
            const double points = 7 + 8 * std::pow(std::fabs(std::cos(2 * angle)), 6)
                + 3.5 * std::pow(std::fabs(std::cos(2 * angle + 0.785398)), 8);
            if (r < points) {
                const bool lit = dx + dy < 0;
                half.set(x, y, r < points - 1.5 ? pal(lit ? "yellow" : "gold") : pal("rust"));
            }
        }
    shaded_ellipse(half, c, c, 4.5, 4.5, pal("pink"), pal("red"), pal("crimson"));
    half.set(15, 15, pal("white"));
    outline(half, pal("outline"));
    return scale_up(half, 2);
}

// The sweep: a bank of clouds, solid around its row 400 where the old and the
// new screen meet, puffed along its top and its lower edge, clear from row 600.
Canvas sweep_picture()
{
    const int w = 432, h = 400;
    Canvas half(w, h);
    for (int y = 40; y < 262; ++y)
        for (int x = 0; x < w; ++x)
            half.set(x, y,
                dither(pal("white"), pal("ice"), (y - 40) / 260.0 + smooth_noise(x, y, 20, 3) * 0.3, x, y));
    // Puffs hanging under the bank, then puffs along its top (drawn last, in front).
    for (int i = 0; i < 24; ++i) {
        const double cx = i * 19 + noise(i, 0, 8) % 9, r = 15 + noise(i, 1, 8) % 12;
        shaded_ellipse(half, cx, 262 + noise(i, 2, 8) % 10, r, r * 0.8, pal("white"), pal("ice"), pal("sky"));
    }
    for (int i = 0; i < 22; ++i) {
        const double cx = i * 21 + noise(i, 3, 8) % 9, r = 18 + noise(i, 4, 8) % 14;
        shaded_ellipse(
            half, cx, 44 + noise(i, 5, 8) % 8, r, r * 0.85, pal("white"), pal("white"), pal("ice"));
    }
    outline(half, pal("silver"));
    return scale_up(half, 2);
}

// A downward pointer for the romaji strip.
Canvas down_pointer()
{
    Canvas half(16, 14);
    for (int y = 1; y < 12; ++y)
        for (int x = 1; x < 15; ++x) {
            const double reach = 7 - (y - 1) * 7.0 / 11;
            const double dx = std::fabs(x + 0.5 - 8);
            if (dx <= reach || (y < 4 && dx < 7))
                half.set(x, y, pal(x < 8 ? "yellow" : "gold"));
        }
    outline(half, pal("outline"));
    return scale_up(half, 2);
}

// The verb-form arrow: a short gold arrow pointing down from the verb to the answer box. It
// stands in the 16 rows between the verb's line and the typed answer, so it is 16 high.
Canvas down_arrow()
{
    Canvas half(10, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 1; x < 9; ++x) {
            const double dx = std::fabs(x + 0.5 - 5);
            const bool shaft = y >= 1 && y < 4 && dx < 1;
            const bool head = y >= 4 && y < 7 && dx < 7 - y;
            if (shaft || head)
                half.set(x, y, pal(x < 5 ? "yellow" : "gold"));
        }
    outline(half, pal("outline"));
    return scale_up(half, 2);
}

// The grammar marker: a small diamond jewel.
Canvas marker()
{
    Canvas half(12, 12);
    for (int y = 1; y < 11; ++y)
        for (int x = 1; x < 11; ++x) {
            const double d = std::fabs(x + 0.5 - 6) + std::fabs(y + 0.5 - 6);
            if (d <= 4.5)
                half.set(x, y, pal(d < 2 ? "white" : x + y < 12 ? "sky" : "blue"));
        }
    outline(half, pal("outline"));
    return scale_up(half, 2);
}

// The verb piece: a round gold knot joining the two verb balloons.
Canvas verb_piece()
{
    Canvas half(24, 24);
    shaded_ellipse(half, 12, 12, 9, 9, pal("yellow"), pal("gold"), pal("rust"));
    shaded_ellipse(half, 12, 12, 4, 4, pal("sky"), pal("blue"), pal("navy"));
    half.set(10, 10, pal("white"));
    outline(half, pal("outline"));
    return scale_up(half, 2);
}

// The grammar picture: an open book, black across its pages' middle band.
Canvas grammar_picture()
{
    Canvas half(48, 32);
    for (int y = 2; y < 30; ++y)
        for (int x = 2; x < 46; ++x) {
            const double sag = std::fabs(x + 0.5 - 24) / 22.0;
            const int top = 4 + static_cast<int>(3 * (1 - sag));
            if (y < top)
                continue;
            uint32_t c = pal("white");
            if (y >= 27)
                c = pal("crimson");
            else if (x == 23 || x == 24)
                c = pal("silver");
            else if ((y - top) % 4 == 3 && x > 5 && x < 43 && std::abs(x - 24) > 2)
                c = pal("silver");
            half.set(x, y, c);
        }
    outline(half, pal("outline"));
    return scale_up(half, 2);
}

}

std::vector<std::vector<uint8_t>> interface_pictures()
{
    // Entries 4 on: the four font and glyph entries come first.
    std::vector<std::vector<uint8_t>> entries(interface_entry_total - 4);
    auto put = [&](int entry, std::vector<uint8_t> bytes) { entries[entry - 4] = std::move(bytes); };
    put(4, sheet(ornament()));
    put(5, sheet(title_picture()));
    put(6, sheet(sweep_picture()));
    put(7, frame_style(silver));
    put(8, frame_style(gold));
    put(9, frame_style(ruby));

    // Caption banners (strips 1 to 3: hiragana, kanji reading, katakana).
    put(10, sheet(banner(ruby)));
    put(12, sheet(banner(emerald)));
    put(31, sheet(banner(sapphire)));
    // Strips 64x64 and word balloons 48x72: straight sides where the middle repeats.
    put(27, sheet(bordered(64, 64, 7, gold)));
    put(33, sheet(bordered(64, 64, 7, sapphire)));
    put(34, sheet(bordered(64, 64, 7, emerald)));
    put(13, sheet(bordered(48, 72, 6, silver)));
    put(20, sheet(bordered(48, 72, 6, amber)));
    put(23, sheet(bordered(48, 72, 6, gold)));
    put(25, sheet(bordered(48, 72, 6, sapphire)));
    put(26, sheet(bordered(48, 72, 6, amethyst)));
    // Reading balloons and the tall balloons.
    put(19, sheet(bordered(96, 96, 9, ice)));
    put(21, sheet(bordered(96, 96, 9, amber)));
    put(24, sheet(bordered(96, 96, 9, emerald)));
    put(28, sheet(bordered(72, 108, 8, sapphire)));
    put(22, sheet(bordered(64, 128, 7, amethyst)));
    put(32, sheet(bordered(64, 128, 7, ruby)));
    // Panels: kanji panel 96x96, 80x80 panel, kana-key panel 160 wide, 100 high.
    put(17, sheet(bordered(96, 96, 5, gold)));
    put(30, sheet(bordered(80, 80, 5, silver)));
    put(14, sheet(bordered(160, 100, 5, sapphire)));
    put(18, sheet(down_pointer()));
    put(16, sheet(verb_piece()));
    put(29, sheet(grammar_picture()));
    put(11, sheet(down_arrow()));
    put(15, sheet(marker()));
    return entries;
}
