#include "tools/wadbuild/interface_art.h"

#include "render/assets/data_files.h"
#include "tools/wadbuild/canvas.h"
#include "tools/wadbuild/glyph_source.h"
#include "tools/wadbuild/sprite_sheet_writer.h"

#include <cmath>

namespace {

const uint32_t clear = 0;
const uint32_t black = 0xFF000000;
const uint32_t white = 0xFFFFFFFF;
const uint32_t edge_light = 0xFFD8D0B0;
const uint32_t edge_dark = 0xFF6A5A3A;

std::vector<uint8_t> sheet(const Canvas& picture) { return write_sprite_sheet({ picture }); }

// A balloon or panel: black inside (glyphs are opaque squares drawn on it),
// a two-tone rim, transparent outside the rounded corners.
Canvas balloon(int width, int height, int radius)
{
    Canvas c(width, height, clear);
    c.fill_round_rect(0, 0, width, height, radius, edge_dark);
    c.fill_round_rect(1, 1, width - 2, height - 2, radius - 1, edge_light);
    c.fill_round_rect(3, 3, width - 6, height - 6, radius - 3, black);
    return c;
}

// A horizontal caption banner: a band of rows 16 to 79 whose black middle
// covers the glyph rows 24 to 71; the columns between the rounded ends are
// alike, so the middle piece repeats seamlessly.
Canvas banner(uint32_t rim)
{
    Canvas c(96, 96, clear);
    c.fill_round_rect(0, 16, 96, 64, 14, edge_dark);
    c.fill_round_rect(1, 17, 94, 62, 13, rim);
    c.fill_round_rect(4, 20, 88, 56, 10, black);
    return c;
}

// One frame style: eight 16x16 tiles (corners and edges) whose inner side
// meets the black text cells.
std::vector<uint8_t> frame_style(uint32_t outer, uint32_t inner)
{
    Canvas whole(48, 48, clear);
    whole.fill_round_rect(2, 2, 44, 44, 6, outer);
    whole.fill_round_rect(5, 5, 38, 38, 3, inner);
    whole.fill_rect(8, 8, 32, 32, black);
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

Canvas title_picture(const std::string& font)
{
    Canvas c(800, 600);
    c.vertical_gradient(rgb(18, 26, 64), rgb(70, 40, 90));
    for (int i = 0; i < 60; ++i) {
        const int x = (i * 137) % 800;
        const int y = (i * 71) % 300;
        c.fill_rect(x, y, 2, 2, rgb(230, 230, 200));
    }
    c.fill_ellipse(400, 700, 600, 260, rgb(30, 60, 40));
    // A calm band behind the loading lines at y 464 and 496.
    c.fill_rect(0, 448, 800, 80, rgb(16, 20, 36));
    std::vector<uint8_t> coverage;
    int width = 0, height = 0;
    std::string error;
    if (render_text(font, "Quillmoor", 96, coverage, width, height, error)) {
        const int x0 = 400 - width / 2, y0 = 150;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const double t = coverage[static_cast<size_t>(y * width + x)] / 255.0;
                if (t > 0 && x0 + x >= 0 && x0 + x < 800 && y0 + y < 600)
                    c.set(x0 + x, y0 + y, mix(c.at(x0 + x, y0 + y), rgb(250, 230, 160), t));
            }
    }
    return c;
}

Canvas sweep_picture()
{
    Canvas c(864, 1000, clear);
    for (int y = 0; y < 1000; ++y)
        for (int x = 0; x < 864; ++x) {
            // Solid down to a wavy lower edge that fades out around row 900.
            const double edge = 880 + 24 * std::sin(x / 40.0);
            const double t = (y - edge) / 60.0;
            const int alpha = t <= 0 ? 255 : t >= 1 ? 0 : static_cast<int>(255 * (1 - t));
            if (alpha)
                c.set(x, y, rgb(20 + y / 20, 24 + y / 25, 60 + y / 14, alpha));
        }
    return c;
}

Canvas ornament()
{
    Canvas c(72, 72, clear);
    c.fill_triangle(34, 6, 62, 34, 34, 62, edge_dark);
    c.fill_triangle(6, 34, 34, 6, 34, 62, edge_dark);
    c.fill_ellipse(34, 34, 14, 14, edge_light);
    c.fill_ellipse(34, 34, 8, 8, rgb(180, 60, 40));
    return c;
}

}

std::vector<std::vector<uint8_t>> interface_pictures(const std::string& title_font)
{
    // Entries 4 on: the four font and glyph entries come first.
    std::vector<std::vector<uint8_t>> entries(interface_entry_total - 4);
    auto put = [&](int entry, std::vector<uint8_t> bytes) { entries[entry - 4] = std::move(bytes); };
    put(4, sheet(ornament()));
    put(5, sheet(title_picture(title_font)));
    put(6, sheet(sweep_picture()));
    put(7, frame_style(edge_light, edge_dark));
    put(8, frame_style(rgb(160, 200, 240), rgb(40, 60, 120)));
    put(9, frame_style(rgb(240, 180, 160), rgb(120, 40, 40)));

    // Caption banners (hiragana, reading, katakana).
    put(10, sheet(banner(rgb(240, 200, 120))));
    put(12, sheet(banner(rgb(160, 220, 160))));
    put(31, sheet(banner(rgb(160, 190, 240))));
    // Strips 64x64 and balloons 48x72: straight sides where the middle repeats.
    for (const int entry : { 27, 33, 34 })
        put(entry, sheet(balloon(64, 64, 12)));
    for (const int entry : { 13, 20, 23, 25, 26 })
        put(entry, sheet(balloon(48, 72, 12)));
    for (const int entry : { 19, 21, 24 })
        put(entry, sheet(balloon(96, 96, 20)));
    put(28, sheet(balloon(72, 108, 20)));
    put(22, sheet(balloon(64, 128, 16)));
    put(32, sheet(balloon(64, 128, 16)));
    // Panels: kanji panel 96x96, 80x80 panel, kana-key panel 160 wide, 100 high.
    put(17, sheet(balloon(96, 96, 8)));
    put(30, sheet(balloon(80, 80, 8)));
    put(14, sheet(balloon(160, 100, 8)));
    // The romaji pointer: a downward triangle.
    Canvas pointer(32, 24, clear);
    pointer.fill_triangle(0, 0, 32, 0, 16, 24, edge_light);
    put(18, sheet(pointer));
    // Verb piece, grammar picture, verb-form arrow and grammar marker.
    put(16, sheet(balloon(48, 48, 8)));
    put(29, sheet(balloon(96, 64, 10)));
    Canvas arrow(48, 24, clear);
    arrow.fill_rect(0, 8, 30, 8, edge_light);
    arrow.fill_triangle(28, 0, 48, 12, 28, 24, edge_light);
    put(11, sheet(arrow));
    Canvas marker(24, 24, clear);
    marker.fill_triangle(12, 0, 24, 12, 12, 24, edge_light);
    marker.fill_triangle(0, 12, 12, 0, 12, 24, edge_light);
    put(15, sheet(marker));
    return entries;
}
