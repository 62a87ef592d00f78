#pragma once

#include "tools/wadbuild/canvas.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Pixel art kept as text in the art folder: one palette of named colours, each
// with the character that pictures use for it, and pictures as rows of those
// characters.

struct Palette {
    uint32_t by_character[128] = {};
    bool known[128] = {};
    std::map<std::string, uint32_t> by_name;
};

// One picture of an art file: "= NAME" and the rows below it, up to a blank line.
struct TextPicture {
    std::string name;
    std::vector<std::string> rows;
    int width() const { return rows.empty() ? 0 : static_cast<int>(rows[0].size()); }
    int height() const { return static_cast<int>(rows.size()); }
};

// Reads "palette.txt" and the named art files of a folder; false with a message
// naming file and line when a file is missing or malformed.
[[nodiscard]] bool load_art(const std::string& folder, std::string& error);

// The palette loaded by load_art.
const Palette& art_palette();

// A colour of the palette by name. An unknown name is a fault of the builder's
// own code: it is noted (see art_faults) and drawn magenta.
uint32_t pal(const char* name);
uint32_t pal(const char* name, int alpha);

// The pictures of one art file ("font.txt"), in file order.
const std::vector<TextPicture>& art_pictures(const std::string& file);
// The picture of that name in an art file; null when there is none (noted as a fault).
const TextPicture* art_picture(const std::string& file, const std::string& name);

// The picture's pixels through the palette. Characters in `swap` are drawn in
// the colour given there instead (for palette swaps of one drawing).
Canvas paint(const TextPicture& picture, const std::map<char, uint32_t>& swap = {});

// Faults noted while drawing (unknown colour or picture names); empty when none.
const std::string& art_faults();
