// Draws every entry of "qmd.wad" and "jad.wad" onto contact-sheet PNGs, each
// picture with its entry number, so the whole art set can be reviewed at a
// glance. The sprite sets of entries 19 to 24 are shown in their 13 colourings,
// computed from the shape streams and source pictures as the game computes them.
//
//   wadsheets DATA_FOLDER OUTPUT_FOLDER

#include "render/assets/sprite_colours.h"
#include "render/assets/wad_file.h"
#include "tools/wadbuild/canvas.h"
#include "tools/wadbuild/pixel_art.h"
#include "tools/wadbuild/sheet_reader.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// PNG stores its numbers with the high byte first.
void put_u32_be(std::vector<uint8_t>& out, uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(v >> shift));
}

// Appends one PNG chunk: data length, four-letter type, data and checksum.
void chunk(std::vector<uint8_t>& png, const char* type, const std::vector<uint8_t>& data)
{
    put_u32_be(png, static_cast<uint32_t>(data.size()));
    // The checksum covers the type and the data but not the length, so its start is marked after
    // the length is written.
    const size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    put_u32_be(png, static_cast<uint32_t>(crc32(0, &png[start], static_cast<uInt>(png.size() - start))));
}

// Writes an opaque 24-bit PNG. Alpha is dropped, so a picture with clear pixels must be laid over
// a background first, as lay_out does.
bool write_png(const std::string& path, const Canvas& c)
{
    std::vector<uint8_t> raw;
    raw.reserve(static_cast<size_t>(c.width * 3 + 1) * c.height);
    for (int y = 0; y < c.height; ++y) {
        // Each PNG row opens with a filter byte; 0 means the row is stored unfiltered.
        raw.push_back(0);
        for (int x = 0; x < c.width; ++x) {
            const uint32_t p = c.at(x, y);
            raw.push_back(static_cast<uint8_t>(p >> 16));
            raw.push_back(static_cast<uint8_t>(p >> 8));
            raw.push_back(static_cast<uint8_t>(p));
        }
    }
    // compressBound gives room for the worst case; compress2 then puts the real size in
    // packed_size, and the buffer is cut to it.
    uLongf packed_size = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> packed(packed_size);
    if (compress2(packed.data(), &packed_size, raw.data(), static_cast<uLong>(raw.size()), 6) != Z_OK)
        return false;
    packed.resize(packed_size);
    std::vector<uint8_t> png = { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n' };
    std::vector<uint8_t> header;
    put_u32_be(header, static_cast<uint32_t>(c.width));
    put_u32_be(header, static_cast<uint32_t>(c.height));
    // Eight bits per channel, colour type 2 (RGB), standard compression and filtering, not
    // interlaced.
    header.insert(header.end(), { 8, 2, 0, 0, 0 });
    chunk(png, "IHDR", header);
    chunk(png, "IDAT", packed);
    chunk(png, "IEND", {});
    FILE* file = fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool written = fwrite(png.data(), 1, png.size(), file) == png.size();
    // fclose comes first so that the file is closed even after a short write, and a failure to
    // flush the last bytes counts as an error.
    return fclose(file) == 0 && written;
}

// The interface font of entry 0 of "qmd.wad", for the labels.
std::vector<uint8_t> label_font;

// Each glyph is 32 bytes: 16 rows of one little-endian 16-bit word, leftmost pixel in the top bit.
// 'A' (65) starts at byte 2080. Codes are masked to 0 to 127, which needs 128 * 32 = 4096 bytes;
// with a shorter font nothing is drawn.
void label(Canvas& c, int x, int y, const std::string& text, uint32_t colour)
{
    for (size_t i = 0; i < text.size(); ++i) {
        const int code = text[i] & 127;
        for (int row = 0; row < 16; ++row) {
            if (label_font.size() < 4096)
                return;
            const uint16_t bits = static_cast<uint16_t>(
                label_font[32 * code + 2 * row] | label_font[32 * code + 2 * row + 1] << 8);
            for (int column = 0; column < 16; ++column)
                if (bits & (0x8000 >> column))
                    c.set(x + static_cast<int>(i) * 16 + column, y + row, colour);
        }
    }
}

// The proportional font of entry 1 of "qmd.wad": per character a width and 16 rows.
std::vector<uint8_t> prop_font;

// Reads a little-endian 32-bit word without a range check. The top byte is widened before its
// shift because 128 or more shifted by 24 does not fit an int.
uint32_t prop_word(size_t at)
{
    return static_cast<uint32_t>(prop_font[at] | prop_font[at + 1] << 8 | prop_font[at + 2] << 16)
        | static_cast<uint32_t>(prop_font[at + 3]) << 24;
}

// A character takes 68 bytes: a 4-byte width and 16 rows of 4 bytes. The width is capped at the 32
// pixels a row word can hold. A font that is too short gives width 0, which also keeps prop_label
// from reading any row.
int prop_width(char ch)
{
    return prop_font.size() < 128 * 68 ? 0 : static_cast<int>(std::min(prop_word(68u * (ch & 127u)), 32u));
}

// Draws text in the proportional font.
void prop_label(Canvas& c, int x, int y, const std::string& text, uint32_t colour)
{
    for (const char ch : text) {
        const int width = prop_width(ch);
        for (int row = 0; row < 16; ++row)
            for (int column = 0; column < width; ++column)
                if (prop_word(68u * (ch & 127u) + 4 + 4 * static_cast<size_t>(row)) & (0x80000000u >> column))
                    c.set(x + column, y + row, colour);
        x += width;
    }
}

// One captioned group on a sheet; its frames stand side by side and are not split across rows.
struct Tile {
    std::string caption;
    std::vector<Canvas> frames;
};

// Copies one frame out of a sheet whose frames lie one after another in pixels; frame must be
// below the sheet's frame count.
Canvas frame_of(const SheetPixels& sheet, uint32_t frame)
{
    Canvas c(static_cast<int>(sheet.width), static_cast<int>(sheet.height));
    const size_t size = static_cast<size_t>(sheet.width) * sheet.height;
    std::copy(sheet.pixels.begin() + static_cast<long>(size * frame),
        sheet.pixels.begin() + static_cast<long>(size * (frame + 1)), c.pixels.begin());
    return c;
}

// The 13 frames of one sprite set as the game builds them.
std::vector<Canvas> sprite_set(const std::vector<uint8_t>& stream, const Canvas& source)
{
    std::vector<uint8_t> tones(512 * 512, 0);
    if (stream.size() >= 6) {
        // The first four bytes are the index of the first pixel covered, low byte first; pixels
        // before it keep tone 0.
        size_t at = stream[0] | stream[1] << 8 | stream[2] << 16 | static_cast<size_t>(stream[3]) << 24;
        // Six bytes are set aside: the 4-byte start and two at the end, which are not read as a
        // run.
        const size_t runs = (stream.size() - 6) / 2;
        for (size_t r = 0; r < runs && at < tones.size(); ++r) {
            // Runs are stored high byte first, with the length in the upper 14 bits and the tone
            // in the lower two: 0x0402 is 256 pixels of tone 2. Both loops stop at the end of the
            // shape, so an overlong run is cut off.
            const uint16_t word = static_cast<uint16_t>(stream[4 + 2 * r] << 8 | stream[5 + 2 * r]);
            for (size_t k = 0; k < (word >> 2u) && at < tones.size(); ++k)
                tones[at++] = static_cast<uint8_t>(word & 3);
        }
    }
    std::vector<Canvas> frames;
    for (const auto& row : sprite_colour_table) {
        Canvas f(128, 128);
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 128; ++x) {
                // Each output pixel covers 4x4 shape pixels; count tells how many of the 16 have
                // each tone.
                int count[4] = {};
                for (int j = 0; j < 4; ++j)
                    for (int i = 0; i < 4; ++i)
                        ++count[tones[static_cast<size_t>(4 * y + j) * 512 + 4 * x + i]];
                int l = count[1], m = count[2], d = count[3];
                // at does no range check, so a source narrower than 128 pixels is treated as
                // clear.
                const uint32_t s = source.width >= 128 ? source.at(x, y) : 0;
                if (l + m + d == 0) {
                    f.set(x, y, s);
                    continue;
                }
                // Uncovered shape pixels go to the most frequent tone, so the three weights add up
                // to 16 and the division below is a true average. With 6 uncovered and tones 5, 3,
                // 2 the weights become 11, 3, 2. The edge of the shape therefore stays fully
                // opaque instead of fading.
                const int b = count[0];
                if (m >= d)
                    (l > m ? l : m) += b;
                else
                    (l >= d ? l : d) += b;
                uint32_t shape = 0xFF000000;
                for (int shift = 0; shift < 24; shift += 8) {
                    const int v = (l * static_cast<int>(row[0] >> shift & 0xFF)
                                      + m * static_cast<int>(row[1] >> shift & 0xFF)
                                      + d * static_cast<int>(row[2] >> shift & 0xFF))
                        / 16;
                    shape |= static_cast<uint32_t>(v) << shift;
                }
                // An opaque source pixel hides the shape completely; a partly clear one is mixed
                // over it below. Shape 200 under source 100 with alpha 128 gives 149.8, cut to
                // 149.
                if ((s >> 24) == 255) {
                    f.set(x, y, s);
                    continue;
                }
                const double a = (s >> 24) / 255.0;
                uint32_t out = 0xFF000000;
                for (int shift = 0; shift < 24; shift += 8) {
                    const double v
                        = ((shape >> shift & 0xFF) / 255.0 * (1 - a) + (s >> shift & 0xFF) / 255.0 * a) * 255;
                    out |= static_cast<uint32_t>(v) << shift;
                }
                f.set(x, y, out);
            }
        frames.push_back(f);
    }
    return frames;
}

// Lays the tiles out in rows on a dark checkerboard (so clear pixels show),
// each caption above its frames; frames wider than `max_width` are halved.
Canvas lay_out(const std::vector<Tile>& tiles, int sheet_width)
{
    // Works in two passes: the first places every tile, which settles the sheet's height, and the
    // second draws them.
    struct Placed {
        int x, y;
    };
    std::vector<Placed> places;
    int x = 8, y = 8, row_height = 0;
    // The scale, the gap of 4 and the caption height of 20 must match the drawing loop below, or
    // tiles would overlap. The width is that of the caption or the frames, whichever is larger.
    auto tile_size = [&](const Tile& t, int& w, int& h) {
        w = std::max(static_cast<int>(t.caption.size()) * 16, 0);
        int fw = 0;
        h = 0;
        for (const Canvas& f : t.frames) {
            const int scale = f.width > 256 ? 2 : 1;
            fw += f.width / scale + 4;
            h = std::max(h, f.height / scale);
        }
        w = std::max(w, fw);
        h += 20;
    };
    for (const Tile& t : tiles) {
        int w, h;
        tile_size(t, w, h);
        // Starts a new row when the tile does not fit, unless the row is still empty: a tile wider
        // than the sheet would fit no better on the next one.
        if (x + w > sheet_width - 8 && x > 8) {
            x = 8;
            y += row_height + 12;
            row_height = 0;
        }
        places.push_back({ x, y });
        x += w + 12;
        row_height = std::max(row_height, h);
    }
    Canvas sheet(sheet_width, y + row_height + 8);
    for (int j = 0; j < sheet.height; ++j)
        for (int i = 0; i < sheet.width; ++i)
            sheet.set(i, j, ((i / 8 + j / 8) & 1) ? 0xFF30303C : 0xFF3C3C4A);
    for (size_t k = 0; k < tiles.size(); ++k) {
        label(sheet, places[k].x, places[k].y, tiles[k].caption, 0xFFFCE44C);
        int fx = places[k].x;
        for (const Canvas& f : tiles[k].frames) {
            const int scale = f.width > 256 ? 2 : 1;
            Canvas shown(f.width / scale, f.height / scale);
            // Halving takes every second pixel of every second row without averaging, so one-pixel
            // details can vanish.
            for (int j = 0; j < shown.height; ++j)
                for (int i = 0; i < shown.width; ++i)
                    shown.set(i, j, f.at(i * scale, j * scale));
            blit(sheet, shown, fx, places[k].y + 20);
            fx += shown.width + 4;
        }
    }
    return sheet;
}

// Unpacks an entry and copies it into the caller's vector, so the result does not depend on the
// file's own pointer once another entry is unpacked. On failure bytes is left as it was.
bool entry(WadFile& file, uint32_t i, std::vector<uint8_t>& bytes)
{
    const uint8_t* out = file.unpack_entry(i);
    if (!out)
        return false;
    bytes.assign(out, out + file.last_unpacked_size());
    return true;
}

// The hero's battle figure in each pose, its layers stacked as the battle
// scene stacks them, for each outfit (with weapons 0, 1, 2 in turn).
bool hero_poses(WadFile& file, std::vector<Tile>& tiles)
{
    // Entry numbers of one group of layers: base is indexed by outfit and weapon by weapon number,
    // and outfit 2 takes top_rune where the others take top_other.
    struct Set {
        int base[3], weapon[4], top_rune, top_other;
    };
    const Set a { { 163, 166, 159 }, { 165, 161, 164, 167 }, 160, 162 };
    const Set b { { 184, 187, 180 }, { 186, 182, 185, 188 }, 181, 183 };
    const Set c { { 174, 177, 170 }, { 176, 172, 175, 178 }, 171, 173 };
    const int outfit_1[3] = { 157, 158, 155 }, outfit_2[3] = { 151, 152, 149 };
    for (int outfit = 0; outfit < 3; ++outfit) {
        // Outfits 0, 1 and 2 are drawn with weapons 1, 2 and 3.
        const int weapon = outfit == 2 ? 3 : outfit + 1;
        Tile tile {
            "hero outfit " + std::to_string(outfit) + " weapon " + std::to_string(weapon) + ", poses 0-9", {}
        };
        for (int pose = 0; pose <= 9; ++pose) {
            std::vector<int> layers;
            // Adds the three layers shared by the poses of a group. Order matters, since layers
            // are drawn in list order and later ones cover earlier ones.
            auto set = [&](const Set& s) {
                layers.push_back(s.base[outfit]);
                layers.push_back(s.weapon[weapon]);
                layers.push_back(outfit == 2 ? s.top_rune : s.top_other);
            };
            // Poses 1, 3 and 6 use group a, pose 2 uses c and the rest use b, each followed by its
            // own layers. Outfit 0 in pose 5 stacks 184, 182, 183 and 189.
            switch (pose) {
            case 1:
            case 3:
                set(a);
                layers.push_back(outfit_1[outfit]);
                layers.push_back(pose == 1 ? 156 : 169);
                break;
            case 2:
                set(c);
                layers.push_back(190);
                break;
            case 6:
                set(a);
                layers.push_back(150);
                layers.push_back(outfit_2[outfit]);
                break;
            default:
                set(b);
                layers.push_back(pose == 5 ? 189 : pose == 7 ? 153 : pose == 8 ? 168 : pose == 9 ? 154 : 191);
                break;
            }
            Canvas figure(400, 400);
            for (const int layer : layers) {
                std::vector<uint8_t> bytes;
                SheetPixels sheet;
                std::string why;
                if (!entry(file, static_cast<uint32_t>(layer), bytes) || !read_sheet(bytes, sheet, why))
                    return false;
                blit(figure, frame_of(sheet, 0), 0, 0);
            }
            // The foot point, as a small cross.
            for (int d = -3; d <= 3; ++d) {
                figure.set(272 + d, 388, 0xFFFF00FF);
                figure.set(272, 388 + d, 0xFFFF00FF);
            }
            tile.frames.push_back(figure);
        }
        tiles.push_back(std::move(tile));
    }
    return true;
}

// Adds one tile per entry from first to last, both included, and stops at the first that fails.
// The reason in the message is empty if the entry could not be unpacked, as only read_sheet is
// given the string.
bool tiles_of(WadFile& file, uint32_t first, uint32_t last, std::vector<Tile>& tiles, const char* name)
{
    for (uint32_t i = first; i <= last; ++i) {
        std::vector<uint8_t> bytes;
        SheetPixels sheet;
        std::string why;
        if (!entry(file, i, bytes) || !read_sheet(bytes, sheet, why)) {
            fprintf(stderr, "wadsheets: %s entry %u: %s\n", name, i, why.c_str());
            return false;
        }
        Tile t { std::to_string(i), {} };
        for (uint32_t f = 0; f < sheet.frames; ++f)
            t.frames.push_back(frame_of(sheet, f));
        tiles.push_back(std::move(t));
    }
    return true;
}

}

int main(int argument_count, char** arguments)
{
    if (argument_count != 3) {
        fprintf(stderr, "usage: wadsheets DATA_FOLDER OUTPUT_FOLDER\n");
        return 2;
    }
    const std::string in = arguments[1], out = arguments[2];
    WadFile interface_file, world_file;
    if (!interface_file.load(in + "/qmd.wad", "qmd.wad") || !world_file.load(in + "/jad.wad", "jad.wad")) {
        fprintf(stderr, "wadsheets: cannot load the data files in %s\n", in.c_str());
        return 1;
    }
    // Must come before any label or lay_out call, because label draws nothing until this font is
    // loaded.
    if (!entry(interface_file, 0, label_font))
        return 1;

    // Interface: the fonts as text, then every picture.
    std::vector<Tile> interface_tiles;
    {
        Canvas fonts(16 * 32 + 16, 16 * 4 + 8);
        std::string line;
        for (int row = 0; row < 3; ++row) {
            line.clear();
            // Three rows of 32 characters from the space on; the last stops at 126, leaving out
            // the control character 127.
            for (int c = 32 + row * 32; c < 64 + row * 32 && c < 127; ++c)
                line += static_cast<char>(c);
            label(fonts, 0, row * 20, line, 0xFFFCFCF4);
        }
        interface_tiles.push_back({ "0 ASCII font", { fonts } });
    }
    if (!entry(interface_file, 1, prop_font))
        return 1;
    {
        // The characters on bands of alternating shades that show their widths, then running
        // text; 256 pixels wide, so that the sheet shows it at full size.
        Canvas fonts(256, 20 * 7);
        int x = 0;
        for (int c = 32; c < 127; ++c) {
            // 95 characters at 24 to a row fill four rows of 20 pixels, so the sample text starts
            // at 80 and the seven rows make up the height of 140.
            const int row = (c - 32) / 24;
            if ((c - 32) % 24 == 0)
                x = 0;
            const int width = prop_width(static_cast<char>(c));
            // The band is painted before the glyph, which would otherwise be covered.
            for (int y = 0; y < 16; ++y)
                for (int column = 0; column < width; ++column)
                    fonts.set(x + column, row * 20 + y, c % 2 ? 0xFF383850 : 0xFF505070);
            prop_label(fonts, x, row * 20, std::string(1, static_cast<char>(c)), 0xFFFCFCF4);
            x += width;
        }
        const char* const lines[]
            = { "The quick brown fox jumps over", "the lazy dog. Reinforcement", "Intensity: 1234567890" };
        for (int i = 0; i < 3; ++i)
            prop_label(fonts, 0, 80 + 20 * i, lines[i], 0xFFFCFCF4);
        interface_tiles.push_back({ "1 proportional font", { fonts } });
    }
    if (!tiles_of(interface_file, 4, 34, interface_tiles, "qmd.wad"))
        return 1;

    // World: pictures, then the sprite sets in their colourings.
    std::vector<Tile> figures, places;
    if (!tiles_of(world_file, 0, 18, figures, "jad.wad"))
        return 1;
    // Set 0 pairs the shape stream of entry 19 with the source picture of entry 13, and so on up
    // to 24 and 18. The streams are not sheets, so tiles_of skips them.
    for (uint32_t set = 0; set < 6; ++set) {
        std::vector<uint8_t> stream, source_bytes;
        SheetPixels source;
        std::string why;
        if (!entry(world_file, 19 + set, stream) || !entry(world_file, 13 + set, source_bytes)
            || !read_sheet(source_bytes, source, why))
            return 1;
        figures.push_back({ std::to_string(19 + set) + " sprite set " + std::to_string(set) + " x 13",
            sprite_set(stream, frame_of(source, 0)) });
    }
    if (!tiles_of(world_file, 25, 207, figures, "jad.wad")
        || !tiles_of(world_file, 208, 392, places, "jad.wad"))
        return 1;
    if (!hero_poses(world_file, figures))
        return 1;

    const struct {
        const char* name;
        const std::vector<Tile>* tiles;
        int width;
    } sheets[] = { { "qmd.png", &interface_tiles, 1800 }, { "jad-figures.png", &figures, 2400 },
        { "jad-map.png", &places, 2000 } };
    // A failed sheet ends the run with code 1; sheets written before it stay on disk.
    for (const auto& s : sheets) {
        const std::string path = out + "/" + s.name;
        if (!write_png(path, lay_out(*s.tiles, s.width))) {
            fprintf(stderr, "wadsheets: cannot write %s\n", path.c_str());
            return 1;
        }
        printf("%s\n", path.c_str());
    }
    return 0;
}
