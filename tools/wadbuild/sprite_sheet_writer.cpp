/*
 * Encodes canvases as the sprite sheet bytes that read_sheet decodes. The frames are joined into
 * one pixel list, the distinct colours decide between indexed and direct storage, and the list is
 * then cut into run and literal packets. Since the list is continuous, a packet may cross from one
 * frame to the next.
 */
#include "tools/wadbuild/sprite_sheet_writer.h"
#include "base/little_endian.h"

#include <algorithm>
#include <map>

namespace {

void put_colour(std::vector<uint8_t>& out, uint32_t argb)
{
    out.push_back(static_cast<uint8_t>(argb >> 16));
    out.push_back(static_cast<uint8_t>(argb >> 8));
    out.push_back(static_cast<uint8_t>(argb));
    out.push_back(static_cast<uint8_t>(argb >> 24));
}

}

std::vector<uint8_t> write_sprite_sheet(const std::vector<Canvas>& frames)
{
    std::vector<uint8_t> out;
    const uint32_t width = frames.empty() ? 0 : static_cast<uint32_t>(frames[0].width);
    const uint32_t height = frames.empty() ? 0 : static_cast<uint32_t>(frames[0].height);
    std::vector<uint32_t> pixels;
    for (const Canvas& frame : frames)
        pixels.insert(pixels.end(), frame.pixels.begin(), frame.pixels.end());

    std::map<uint32_t, uint32_t> palette;
    for (const uint32_t p : pixels) {
        palette.emplace(p, 0);
        // Stopping at 257 colours is enough to rule out the indexed form.
        if (palette.size() > 256)
            break;
    }
    const bool indexed = palette.size() <= 256;
    put_u32(out, width);
    put_u32(out, height);
    put_u32(out, static_cast<uint32_t>(frames.size()));
    put_u32(out, indexed ? static_cast<uint32_t>(palette.size()) : 0);
    if (indexed) {
        uint32_t index = 0;
        // The map is sorted, so indexes follow ascending ARGB value and the same pixels give the
        // same bytes. The highest index is 255, which fits one byte.
        for (auto& [colour, number] : palette) {
            number = index++;
            put_colour(out, colour);
        }
    }
    auto put_item = [&](uint32_t colour) {
        if (indexed)
            out.push_back(static_cast<uint8_t>(palette[colour]));
        else
            put_colour(out, colour);
    };

    // Runs of three or more equal pixels become run packets, the rest literals.
    const size_t total = pixels.size();
    size_t i = 0;
    while (i < total) {
        size_t run = 1;
        while (i + run < total && run < 127 && pixels[i + run] == pixels[i])
            ++run;
        if (run >= 3) {
            out.push_back(static_cast<uint8_t>(0x80 | run));
            put_item(pixels[i]);
            i += run;
            continue;
        }
        // At least one pixel is taken, since no run of three starts at i. For A A A B C C the
        // output is 0x83 A, then 0x03 B C C.
        size_t end = i;
        while (end < total && end - i < 127) {
            if (end + 2 < total && pixels[end] == pixels[end + 1] && pixels[end] == pixels[end + 2])
                break;
            ++end;
        }
        out.push_back(static_cast<uint8_t>(end - i));
        for (size_t k = i; k < end; ++k)
            put_item(pixels[k]);
        i = end;
    }
    return out;
}
