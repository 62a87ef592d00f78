/*
 * Decodes the bytes of a sprite sheet into flat ARGB pixels and rejects input that breaks the
 * format. It checks the header, loads the palette, then expands packets until the expected pixel
 * count is reached. On failure it returns false with the reason in `why`, and the sheet may
 * already be partly filled.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A strict reading of a sprite sheet, for the data-file tests and the contact
// sheets: W, H, F, the palette and run-length packets that cover exactly
// W x H x F pixels with indexes inside the palette and no bytes left over.
struct SheetPixels {
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t frames = 0;
    std::vector<uint32_t> pixels; // ARGB
};

inline bool read_sheet(const std::vector<uint8_t>& bytes, SheetPixels& sheet, std::string& why)
{
    // Little-endian; the top byte is widened before its shift so that it cannot run into the sign
    // bit of an int.
    auto word = [&](size_t at) {
        return static_cast<uint32_t>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16)
            | static_cast<uint32_t>(bytes[at + 3]) << 24;
    };
    if (bytes.size() < 16) {
        why = "short header";
        return false;
    }
    sheet.width = word(0);
    sheet.height = word(4);
    sheet.frames = word(8);
    const uint32_t palette_size = word(12);
    const uint64_t total = static_cast<uint64_t>(sheet.width) * sheet.height * sheet.frames;
    // This must come before the palette loop, which indexes the bytes without further checks. The
    // cap on total also bounds how much memory a header can ask for.
    if (palette_size > 256 || 16 + 4ull * palette_size > bytes.size() || total > (1u << 24)) {
        why = "bad palette or size";
        return false;
    }
    std::vector<uint32_t> palette(palette_size);
    for (uint32_t i = 0; i < palette_size; ++i) {
        const uint8_t* p = &bytes[16 + 4 * i];
        palette[i] = static_cast<uint32_t>(p[3]) << 24 | p[0] << 16 | p[1] << 8 | p[2];
    }
    size_t at = 16 + 4 * palette_size;
    // A palette size of 0 means that pixels are stored as whole 4-byte colours instead of 1-byte
    // indexes.
    const size_t item = palette_size ? 1 : 4;
    sheet.pixels.clear();
    auto read_item = [&](uint32_t& colour) {
        if (at + item > bytes.size())
            return false;
        if (palette_size) {
            if (bytes[at] >= palette_size)
                return false;
            colour = palette[bytes[at]];
        } else {
            const uint8_t* p = &bytes[at];
            colour = static_cast<uint32_t>(p[3]) << 24 | p[0] << 16 | p[1] << 8 | p[2];
        }
        at += item;
        return true;
    };
    while (sheet.pixels.size() < total) {
        if (at >= bytes.size()) {
            why = "stream ends early";
            return false;
        }
        const uint8_t control = bytes[at++];
        // The low seven bits are the count and the top bit marks a run: 0x83 repeats the next item
        // three times, 0x03 is followed by three separate items.
        const uint32_t count = control & 127;
        uint32_t colour = 0;
        if (control & 128) {
            if (!read_item(colour)) {
                why = "bad run item";
                return false;
            }
            sheet.pixels.insert(sheet.pixels.end(), count, colour);
        } else {
            for (uint32_t k = 0; k < count; ++k) {
                if (!read_item(colour)) {
                    why = "bad literal item";
                    return false;
                }
                sheet.pixels.push_back(colour);
            }
        }
    }
    // A last packet may carry the pixel count past total, so equality is checked here.
    if (sheet.pixels.size() != total || at != bytes.size()) {
        why = "stream overshoots or has bytes left";
        return false;
    }
    return true;
}
