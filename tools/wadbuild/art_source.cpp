/*
 * Loads the text palette and the text pictures into tables shared by the whole module, then hands
 * out colours, pictures and painted canvases from them. load_art has to succeed first, and it
 * reads the palette before the pictures because each picture row is checked against it. Lookups
 * that fail do not stop the build: they add a line to one fault text, which art_faults returns
 * after drawing.
 */
#include "tools/wadbuild/art_source.h"

#include <cstdio>
#include <fstream>

namespace {

Palette palette;
std::map<std::string, std::vector<TextPicture>> files;
std::string faults;

const char* const art_files[] = { "font.txt", "prop_font.txt" };

bool parse_hex(const std::string& text, uint32_t& colour)
{
    if (text.size() != 6 && text.size() != 8)
        return false;
    uint32_t value = 0;
    for (const char c : text) {
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return false;
        value = value << 4 | static_cast<uint32_t>(digit);
    }
    // RRGGBB is opaque; RRGGBBAA carries its alpha last.
    colour = text.size() == 6 ? 0xFF000000u | value : (value & 0xFF) << 24 | value >> 8;
    return true;
}

bool read_palette(const std::string& path, std::string& error)
{
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty() || line[0] == '#')
            continue;
        char character = 0;
        char name[64] = {}, hex[16] = {};
        // The widths 63 and 15 leave room for the closing zero in both buffers. %c does not skip
        // blanks, so an indented line yields a space, 32, and is refused; the range 33 to 126 also
        // keeps the character a valid index into the 128-entry arrays.
        if (sscanf(line.c_str(), "%c %63s %15s", &character, name, hex) != 3 || character < 33
            || character > 126) {
            error = path + ":" + std::to_string(number) + ": expected CHARACTER NAME RRGGBB";
            return false;
        }
        uint32_t colour = 0;
        if (!parse_hex(hex, colour) || palette.known[static_cast<int>(character)]
            || palette.by_name.count(name)) {
            error = path + ":" + std::to_string(number) + ": bad or repeated colour";
            return false;
        }
        palette.by_character[static_cast<int>(character)] = colour;
        palette.known[static_cast<int>(character)] = true;
        palette.by_name[name] = colour;
    }
    return true;
}

bool read_pictures(const std::string& path, std::vector<TextPicture>& pictures, std::string& error)
{
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::string line;
    int number = 0;
    TextPicture* open = nullptr;
    while (std::getline(in, line)) {
        ++number;
        const std::string where = path + ":" + std::to_string(number) + ": ";
        if (!line.empty() && line[0] == '#')
            continue;
        if (line.size() > 2 && line[0] == '=' && line[1] == ' ') {
            pictures.push_back(TextPicture { line.substr(2), {} });
            // push_back may move the pictures in memory, so the pointer is taken again after each
            // one and never kept across it.
            open = &pictures.back();
            continue;
        }
        if (line.empty()) {
            open = nullptr;
            continue;
        }
        if (!open) {
            error = where + "rows outside a picture";
            return false;
        }
        // The first row sets the width for the whole picture; TextPicture::width relies on this by
        // measuring row 0 alone.
        if (!open->rows.empty() && line.size() != open->rows[0].size()) {
            error = where + "row width differs in " + open->name;
            return false;
        }
        for (const char c : line)
            if (c < 0 || !palette.known[static_cast<int>(c)]) {
                error = where + "character '" + std::string(1, c) + "' is not in the palette";
                return false;
            }
        open->rows.push_back(line);
    }
    return true;
}

}

bool load_art(const std::string& folder, std::string& error)
{
    // Everything from an earlier load is dropped first, or each colour would count as repeated.
    // References and pointers from art_pictures and art_picture end here too.
    palette = Palette();
    files.clear();
    faults.clear();
    if (!read_palette(folder + "/palette.txt", error))
        return false;
    for (const char* name : art_files)
        if (!read_pictures(folder + "/" + name, files[name], error))
            return false;
    return true;
}

const Palette& art_palette() { return palette; }

uint32_t pal(const char* name)
{
    const auto found = palette.by_name.find(name);
    if (found != palette.by_name.end())
        return found->second;
    faults += std::string("unknown colour ") + name + "\n";
    return 0xFFFF00FF;
}

uint32_t pal(const char* name, int alpha)
{
    // The alpha replaces the one from the palette and is expected in 0 to 255: with 230 the top
    // byte becomes 0xE6 and the colour bytes stay.
    return (pal(name) & 0x00FFFFFFu) | static_cast<uint32_t>(alpha) << 24;
}

const std::vector<TextPicture>& art_pictures(const std::string& file)
{
    // Static, so that the reference returned for an unknown file stays valid after the call.
    static const std::vector<TextPicture> none;
    const auto found = files.find(file);
    if (found == files.end()) {
        faults += "unknown art file " + file + "\n";
        return none;
    }
    return found->second;
}

const TextPicture* art_picture(const std::string& file, const std::string& name)
{
    for (const TextPicture& picture : art_pictures(file))
        if (picture.name == name)
            return &picture;
    faults += "no picture " + name + " in " + file + "\n";
    return nullptr;
}

Canvas paint(const TextPicture& picture, const std::map<char, uint32_t>& swap)
{
    Canvas c(picture.width(), picture.height());
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const char ch = picture.rows[static_cast<size_t>(y)][static_cast<size_t>(x)];
            const auto swapped = swap.find(ch);
            // A swap wins over the palette. The plain index is in range because read_pictures
            // accepted only known characters.
            c.set(x, y, swapped != swap.end() ? swapped->second : palette.by_character[static_cast<int>(ch)]);
        }
    return c;
}

const std::string& art_faults() { return faults; }
