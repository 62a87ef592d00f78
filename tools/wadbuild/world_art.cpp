#include "tools/wadbuild/world_art.h"

#include "render/assets/data_files.h"
#include "tools/wadbuild/canvas.h"
#include "tools/wadbuild/sprite_sheet_writer.h"

#include <cmath>

namespace {

const uint32_t clear = 0;

std::vector<uint8_t> sheet(const Canvas& picture) { return write_sprite_sheet({ picture }); }

// A colour from a hue in turns (0..1), fully saturated and fairly light.
uint32_t hue(double h, double light = 0.6)
{
    const double r = 0.5 + 0.5 * std::cos(6.2832 * (h + 0.0));
    const double g = 0.5 + 0.5 * std::cos(6.2832 * (h + 0.333));
    const double b = 0.5 + 0.5 * std::cos(6.2832 * (h + 0.667));
    return rgb(static_cast<int>(255 * (r * light + 0.2)), static_cast<int>(255 * (g * light + 0.2)),
        static_cast<int>(255 * (b * light + 0.2)));
}

Canvas battle_background(int kind)
{
    Canvas c(200, 150);
    const uint32_t grounds[9] = { rgb(40, 90, 160), rgb(90, 140, 70), rgb(40, 100, 50), rgb(120, 160, 80),
        rgb(150, 130, 90), rgb(110, 110, 120), rgb(180, 170, 120), rgb(30, 80, 150), rgb(90, 70, 60) };
    c.vertical_gradient(rgb(120, 170, 230), rgb(210, 230, 250));
    for (int y = 90; y < 150; ++y)
        c.fill_rect(0, y, 200, 1, mix(grounds[kind], 0xFF000000, (y - 90) / 160.0));
    if (kind == 2)
        for (int i = 0; i < 9; ++i)
            c.fill_triangle(i * 24 - 6, 92, i * 24 + 12, 40 + (i % 3) * 8, i * 24 + 30, 92, rgb(20, 70, 30));
    return c;
}

// A battle slime: a round body, a highlight and two eyes.
Canvas slime(uint32_t body, int variant)
{
    Canvas c(128, 128, clear);
    const double width = 44 + variant % 5 * 3;
    const double height = 36 + variant % 7 * 3;
    c.fill_ellipse(64, 124 - height, width, height, mix(body, 0xFF000000, 0.35));
    c.fill_ellipse(64, 122 - height, width - 3, height - 3, body);
    c.fill_ellipse(50, 110 - height * 1.5, 10, 6, mix(body, 0xFFFFFFFF, 0.6));
    const double eyes = 122 - height;
    c.fill_ellipse(50, eyes, 7, 9, 0xFFFFFFFF);
    c.fill_ellipse(78, eyes, 7, 9, 0xFFFFFFFF);
    c.fill_ellipse(52 + variant % 3, eyes + 2, 3, 4, 0xFF101010);
    c.fill_ellipse(80 + variant % 3, eyes + 2, 3, 4, 0xFF101010);
    return c;
}

// The face of a sprite set: eyes and a mouth over a transparent field, so the
// tinted shape shows everywhere else.
Canvas sprite_source(int set)
{
    Canvas c(128, 128, clear);
    c.fill_ellipse(48, 70, 9, 11, 0xFFFFFFFF);
    c.fill_ellipse(80, 70, 9, 11, 0xFFFFFFFF);
    c.fill_ellipse(49 + set % 3, 73, 4, 5, 0xFF101010);
    c.fill_ellipse(81 + set % 3, 73, 4, 5, 0xFF101010);
    c.fill_ellipse(64, 96, 10 + set, 4, 0x80400000);
    return c;
}

std::vector<uint8_t> sprite_shape(int set)
{
    std::vector<uint8_t> tones(512 * 512, 0);
    const double rx = 190 + set * 8, ry = 150 + set * 10;
    const double cx = 256, cy = 500 - ry;
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x) {
            const double dx = (x - cx) / rx, dy = (y - cy) / ry;
            const double d = dx * dx + dy * dy;
            if (d > 1)
                continue;
            const double lx = (x - (cx - rx * 0.4)) / rx, ly = (y - (cy - ry * 0.5)) / ry;
            const double light = lx * lx + ly * ly;
            tones[y * 512 + x] = light < 0.15 ? 1 : d > 0.75 || y > cy + ry * 0.6 ? 3 : 2;
        }
    return tones;
}

// The hero's layered figure: every layer shares one 256x400 frame.
Canvas hero_layer(int entry)
{
    Canvas c(256, 400, clear);
    if (entry >= 159 && entry <= 167) { // bodies by outfit
        const uint32_t cloth = hue((entry - 159) / 9.0, 0.45);
        c.fill_round_rect(96, 180, 64, 130, 12, cloth);
        c.fill_rect(100, 300, 22, 96, mix(cloth, 0xFF000000, 0.3));
        c.fill_rect(134, 300, 22, 96, mix(cloth, 0xFF000000, 0.3));
    } else if (entry >= 170 && entry <= 178) { // weapons
        const uint32_t metal = mix(rgb(180, 180, 190), rgb(120, 80, 40), (entry - 170) / 8.0);
        c.fill_rect(166, 120, 8, 200, rgb(110, 70, 40));
        c.fill_triangle(150, 120, 190, 120, 170, 80 - (entry - 170) * 2, metal);
    } else if (entry >= 180 && entry <= 188) { // heads
        c.fill_ellipse(128, 140, 34, 38, rgb(240, 200, 160));
        c.fill_ellipse(128, 118, 36, 22, hue((entry - 180) / 9.0, 0.3));
    } else { // outfit pieces and pose extras
        c.fill_round_rect(80, 190, 30, 90, 10, hue((entry - 143) / 49.0, 0.5));
    }
    return c;
}

Canvas effect(int entry)
{
    Canvas c(64, 64, clear);
    const uint32_t colour = hue((entry % 11) / 11.0, 0.7);
    c.fill_ellipse(32, 32, 26, 26, (colour & 0x00FFFFFF) | 0x80000000);
    c.fill_ellipse(32, 32, 14, 14, colour);
    return c;
}

// Map tiles by terrain: water, forest, hill, mountain, counters, walls, ground.
Canvas tile(int number)
{
    Canvas c(40, 40);
    auto in = [&](std::initializer_list<int> list) {
        for (const int n : list)
            if (n == number)
                return true;
        return false;
    };
    const bool water = number == 9 || (number >= 15 && number <= 22);
    const bool forest = in({ 1, 11 });
    const bool hill = number == 2;
    const bool mountain = in({ 3, 14 });
    const bool counter = in({ 39, 64 });
    const bool ground = in({ 0, 4, 5, 6, 7, 8, 10, 12, 13, 38, 40, 41, 42, 45, 67, 69 });
    if (water) {
        c.fill_rect(0, 0, 40, 40, rgb(40, 90, 190));
        for (int y = 6; y < 40; y += 12)
            c.fill_rect(6 + (y / 12 % 2) * 14, y, 14, 2, rgb(120, 170, 240));
    } else if (forest) {
        c.fill_rect(0, 0, 40, 40, rgb(60, 130, 60));
        c.fill_triangle(4, 36, 20, 4, 36, 36, rgb(20, 80, 30));
    } else if (hill) {
        c.fill_rect(0, 0, 40, 40, rgb(110, 160, 80));
        c.fill_ellipse(20, 34, 18, 14, rgb(140, 130, 70));
    } else if (mountain) {
        c.fill_rect(0, 0, 40, 40, rgb(110, 160, 80));
        c.fill_triangle(0, 38, 20, 2, 40, 38, rgb(120, 110, 110));
        c.fill_triangle(14, 14, 20, 2, 26, 14, rgb(240, 240, 240));
    } else if (counter) {
        c.fill_rect(0, 0, 40, 40, rgb(150, 100, 50));
        c.fill_rect(0, 16, 40, 8, rgb(190, 140, 80));
    } else if (ground) {
        c.fill_rect(0, 0, 40, 40, number >= 38 ? rgb(170, 150, 120) : rgb(110, 170, 80));
        c.fill_rect((number * 7) % 30 + 2, (number * 13) % 30 + 2, 3, 3, rgb(90, 140, 60));
    } else {
        const uint32_t wall = hue(number / 100.0, 0.3);
        c.fill_rect(0, 0, 40, 40, wall);
        for (int y = 0; y < 40; y += 10) {
            c.fill_rect(0, y, 40, 1, mix(wall, 0xFF000000, 0.4));
            c.fill_rect((y / 10 % 2) * 20 + 10, y, 1, 10, mix(wall, 0xFF000000, 0.4));
        }
    }
    return c;
}

// A walking set: two steps for each facing (left, down, up, right).
std::vector<Canvas> walking_set(int set)
{
    const bool boat = set == 336 || set == 344 || set == 361 || set == 365;
    const uint32_t cloth = hue((set - 308) / 69.0, 0.5);
    const uint32_t hair = hue((set * 7 % 69) / 69.0, 0.25);
    std::vector<Canvas> frames;
    for (int facing = 1; facing <= 4; ++facing)
        for (int step = 0; step < 2; ++step) {
            Canvas c(40, 40, clear);
            if (boat) {
                c.fill_triangle(2, 24, 38, 24, 20, 38, rgb(120, 80, 40));
                c.fill_rect(2, 22 + step, 36, 4, rgb(150, 100, 50));
                if (set != 365)
                    c.fill_ellipse(20, 14, 7, 8, rgb(240, 200, 160));
            } else {
                c.fill_rect(13, 30, 5, 9 - step * 2, rgb(60, 50, 40));
                c.fill_rect(22, 30, 5, 7 + step * 2, rgb(60, 50, 40));
                c.fill_round_rect(11, 17, 18, 15, 4, cloth);
                c.fill_ellipse(20, 11, 9, 9, rgb(240, 200, 160));
                c.fill_ellipse(20, 6, 9, 5, hair);
                const int look = facing == 1 ? -3 : facing == 4 ? 3 : 0;
                if (facing != 3) {
                    c.fill_rect(16 + look, 11, 2, 3, 0xFF202020);
                    c.fill_rect(22 + look, 11, 2, 3, 0xFF202020);
                } else {
                    c.fill_ellipse(20, 10, 9, 6, hair);
                }
            }
            frames.push_back(c);
        }
    return frames;
}

// Map objects: frame 0 closed or whole, frame 1 open or spent (and more
// frames for the four-frame sets).
std::vector<Canvas> prop_set(int look, int frames_wanted)
{
    std::vector<Canvas> frames;
    for (int f = 0; f < frames_wanted; ++f) {
        Canvas c(40, 40, clear);
        const uint32_t colour = hue(look / 16.0, 0.5);
        switch (look % 4) {
        case 0: // statue
            c.fill_rect(12, 30, 16, 8, rgb(120, 120, 120));
            if (f == 0)
                c.fill_round_rect(14, 6, 12, 26, 5, colour);
            break;
        case 1: // chest or door
            c.fill_rect(6, 14, 28, 22, rgb(140, 90, 40));
            c.fill_rect(6, f ? 8 : 14, 28, 6, rgb(170, 120, 60));
            c.fill_rect(18, 20, 4, 4, colour);
            break;
        default: // fire, shrine, passage
            c.fill_ellipse(20, 24 - f % 2 * 3, 10, 12, colour);
            c.fill_ellipse(20, 26, 5, 6, 0xFFFFF0A0);
            break;
        }
        frames.push_back(c);
    }
    return frames;
}

}

std::vector<uint8_t> shape_stream(const std::vector<uint8_t>& tones)
{
    std::vector<uint8_t> out(4, 0);
    size_t i = 0;
    while (i < tones.size() && tones[i] == 0)
        ++i;
    for (int b = 0; b < 4; ++b)
        out[b] = static_cast<uint8_t>(i >> (8 * b));
    // Trailing blank samples need no runs: the shape ends in tone 0.
    size_t end = tones.size();
    while (end > i && tones[end - 1] == 0)
        --end;
    while (i < end) {
        size_t run = 1;
        while (i + run < end && run < 16383 && tones[i + run] == tones[i])
            ++run;
        const uint16_t word = static_cast<uint16_t>(run << 2 | (tones[i] & 3));
        out.push_back(static_cast<uint8_t>(word >> 8));
        out.push_back(static_cast<uint8_t>(word));
        i += run;
    }
    out.push_back(0);
    out.push_back(0);
    return out;
}

std::vector<std::vector<uint8_t>> world_entries()
{
    std::vector<std::vector<uint8_t>> entries(world_entry_total);
    for (int e = 0; e <= 8; ++e)
        entries[e] = sheet(battle_background(e));
    Canvas boat_back(160, 80, clear);
    boat_back.fill_ellipse(80, 40, 78, 30, rgb(110, 70, 40));
    entries[9] = sheet(boat_back);
    Canvas water(32, 16, clear);
    water.fill_rect(0, 4, 32, 12, 0xC03070D0);
    water.fill_rect(4, 4, 12, 2, 0xE0A0D0FF);
    entries[10] = sheet(water);
    Canvas boat_front(160, 80, clear);
    boat_front.fill_rect(0, 40, 160, 30, rgb(140, 90, 50));
    entries[11] = sheet(boat_front);
    entries[12] = sheet(slime(rgb(200, 60, 60), 3));
    for (int set = 0; set < 6; ++set) {
        entries[13 + set] = sheet(sprite_source(set));
        entries[19 + set] = shape_stream(sprite_shape(set));
    }
    for (int e = 25; e <= 136; ++e)
        entries[e] = sheet(slime(hue((e - 25) / 112.0 * 7.0), e));
    for (int e = 137; e <= 142; ++e) {
        Canvas overlay(128, 128, clear);
        overlay.fill_ellipse(64, 118, 60, 10, 0xA0A0D0FF);
        overlay.fill_ellipse(40 + (e - 137) * 8, 110, 8, 5, 0xE0FFFFFF);
        entries[e] = sheet(overlay);
    }
    for (int e = 143; e <= 191; ++e) {
        const bool is_effect = e == 143 || e == 146 || e == 147 || e == 148 || e == 179;
        if (e == 144 || e == 145)
            entries[e] = sheet(Canvas(1, 1, clear));
        else
            entries[e] = sheet(is_effect ? effect(e) : hero_layer(e));
    }
    for (int e = 192; e <= 205; ++e) {
        if (e == 192 || e == 194 || e == 197 || e == 199) {
            entries[e] = sheet(slime(hue((e - 192) / 8.0), e));
        } else if (e == 193) {
            Canvas ball(32, 32, clear);
            ball.fill_ellipse(16, 16, 15, 15, rgb(250, 220, 80));
            entries[e] = sheet(ball);
        } else if (e == 198 || e == 205 || e == 202) {
            Canvas arrow(32, 32, clear);
            if (e == 198)
                arrow.fill_triangle(2, 16, 30, 2, 30, 30, rgb(250, 250, 120));
            else if (e == 205)
                arrow.fill_triangle(16, 2, 30, 30, 2, 30, rgb(250, 250, 120));
            else
                arrow.fill_triangle(30, 16, 2, 2, 2, 30, rgb(250, 250, 120));
            entries[e] = sheet(arrow);
        } else {
            // Hands: flashing (brighter) and shown.
            const bool flash = e == 195 || e == 203 || e == 200;
            Canvas hand(48, 48, clear);
            hand.fill_round_rect(8, 14, 32, 30, 10, flash ? rgb(255, 250, 220) : rgb(240, 200, 160));
            hand.fill_rect(10, 4, 6, 16, rgb(240, 200, 160));
            entries[e] = sheet(hand);
        }
    }
    Canvas keyboard(800, 600, clear);
    keyboard.frame_rect(13, 316, 773, 263, 4, rgb(200, 190, 160));
    entries[206] = sheet(keyboard);
    entries[207] = sheet(Canvas(1, 1, clear));
    for (int t = 0; t < 100; ++t)
        entries[208 + t] = sheet(tile(t));
    for (int e = 308; e <= 376; ++e)
        entries[e] = write_sprite_sheet(walking_set(e));
    for (int e = 377; e <= 389; ++e)
        entries[e] = write_sprite_sheet(prop_set(e - 377, 2));
    for (int e = 390; e <= 392; ++e)
        entries[e] = write_sprite_sheet(prop_set(e - 377, 4));
    return entries;
}
