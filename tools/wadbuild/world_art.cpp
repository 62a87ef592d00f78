/*
 * Assembles the entries of the world data file by drawing each picture and encoding it at its
 * fixed index. Most pictures become sheets of one canvas, the walking and prop sets become sheets
 * of several, and six entries are run-length shapes. The index ranges are a contract with the
 * readers, so a picture cannot be moved or inserted without changing them too.
 */
#include "tools/wadbuild/world_art.h"

#include "render/assets/data_files.h"
#include "tools/wadbuild/battle_art.h"
#include "tools/wadbuild/canvas.h"
#include "tools/wadbuild/people_art.h"
#include "tools/wadbuild/sprite_sheet_writer.h"
#include "tools/wadbuild/tile_art.h"

namespace {

std::vector<uint8_t> sheet(const Canvas& picture) { return write_sprite_sheet({ picture }); }

}

std::vector<uint8_t> shape_stream(const std::vector<uint8_t>& tones)
{
    // Room for the count of leading blanks. A shape that is blank throughout yields that count, no
    // runs and the two closing bytes.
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
        // A word has 14 bits for the length, so 16383 is the longest run; a longer one continues
        // in further words of the same tone.
        while (i + run < end && run < 16383 && tones[i + run] == tones[i])
            ++run;
        // Five samples of tone 2 give 5 << 2 | 2 = 22, written as bytes 0x00 0x16.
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
    entries[9] = sheet(boat_back());
    entries[10] = sheet(water_surface());
    entries[11] = sheet(boat_front());
    entries[12] = sheet(falling_quill());
    for (int set = 0; set < 6; ++set) {
        // Set 0 fills entries 13 and 19, set 5 entries 18 and 24.
        entries[13 + set] = sheet(sprite_source(set));
        entries[19 + set] = shape_stream(sprite_shape(set));
    }
    for (int e = 25; e <= 136; ++e)
        entries[e] = sheet(battle_figure(e));
    for (int e = 137; e <= 142; ++e)
        entries[e] = sheet(water_overlay(e - 137));
    for (int e = 143; e <= 191; ++e)
        entries[e] = sheet(hero_or_effect(e));
    for (int e = 192; e <= 205; ++e)
        entries[e] = sheet(clash_picture(e));
    entries[206] = sheet(keyboard_overlay());
    entries[207] = sheet(Canvas(1, 1));
    const std::vector<Canvas> tiles = tile_pictures();
    for (int t = 0; t < 100; ++t)
        entries[208 + t] = sheet(tiles[t]);
    for (int e = 308; e <= 376; ++e)
        entries[e] = write_sprite_sheet(walking_set(e));
    for (int e = 377; e <= 392; ++e)
        entries[e] = write_sprite_sheet(prop_frames(e - 377));
    return entries;
}
