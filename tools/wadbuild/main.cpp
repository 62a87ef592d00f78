// Builds the two data files, "qmd.wad" (fonts, glyph tables, interface
// pictures) and "jad.wad" (world pictures), checks them with the program's own
// reader and writes them with their manifests into the given folder.

#include "tools/wadbuild/art_source.h"
#include "tools/wadbuild/font_entries.h"
#include "tools/wadbuild/glyph_source.h"
#include "tools/wadbuild/interface_art.h"
#include "tools/wadbuild/wad_builder.h"
#include "tools/wadbuild/world_art.h"

#include <cstdio>
#include <string>

namespace {

// The data goes under a temporary name first and is renamed at the end, so a failed or short write
// leaves an earlier file at the path as it was.
bool write_file(const std::string& path, const void* data, size_t size)
{
    const std::string temporary = path + ".tmp";
    FILE* file = fopen(temporary.c_str(), "wb");
    if (!file)
        return false;
    const bool written = fwrite(data, 1, size, file) == size;
    // fclose stands first, so the file is closed even after a short write. Its result counts too,
    // because buffered bytes may only be written out at that point.
    if (fclose(file) != 0 || !written) {
        remove(temporary.c_str());
        return false;
    }
    return rename(temporary.c_str(), path.c_str()) == 0;
}

// Entries that fail the check are never written. The name must end in a four-character extension,
// because the manifest's name is cut from it: qmd.wad gives qmd.manifest.
bool build(const std::string& folder, const char* name, const std::vector<std::vector<uint8_t>>& entries)
{
    const PackedWad packed = pack_wad(entries);
    std::string error;
    if (!check_wad(packed, entries, name, error)) {
        fprintf(stderr, "wadbuild: %s\n", error.c_str());
        return false;
    }
    const std::string base = folder + "/" + name;
    const std::string manifest = base.substr(0, base.size() - 4) + ".manifest";
    if (!write_file(base, packed.bytes.data(), packed.bytes.size())
        || !write_file(manifest, packed.manifest.data(), packed.manifest.size())) {
        fprintf(stderr, "wadbuild: cannot write %s\n", base.c_str());
        return false;
    }
    return true;
}

}

// Returns 2 for a wrong argument count, 1 when a later step fails and 0 when both data files are
// written. The entries of both files are complete before the first one is written.
int main(int argument_count, char** arguments)
{
    if (argument_count != 5) {
        fprintf(stderr, "usage: wadbuild OUTPUT_FOLDER GLYPH16_PCF GLYPH48_FONT ART_FOLDER\n");
        return 2;
    }
    const std::string folder = arguments[1];
    std::string error;
    if (!load_art(arguments[4], error)) {
        fprintf(stderr, "wadbuild: %s\n", error.c_str());
        return 1;
    }

    const std::vector<uint16_t> codes = jis_x0208_codes();
    if (codes.size() != 6879) {
        fprintf(stderr, "wadbuild: iconv gives %zu JIS X 0208 characters, 6879 expected\n", codes.size());
        return 1;
    }
    std::vector<GlyphBitmap> glyphs16, glyphs48;
    if (!read_glyphs16(arguments[2], codes, glyphs16, error)
        || !render_glyphs48(arguments[3], codes, glyphs48, error)) {
        fprintf(stderr, "wadbuild: %s\n", error.c_str());
        return 1;
    }

    const std::vector<std::vector<uint8_t>> latin = latin_glyphs16();
    std::vector<std::vector<uint8_t>> interface_entries;
    // The position in the list is the entry number: the fonts and glyph tables take 0 to 3, so the
    // first interface picture lands at 4.
    interface_entries.push_back(ascii_font_entry(latin));
    interface_entries.push_back(prop_font_entry());
    interface_entries.push_back(glyph_table_entry(glyphs16, 16));
    interface_entries.push_back(glyph_table_entry(glyphs48, 48));
    for (auto& picture : interface_pictures())
        interface_entries.push_back(std::move(picture));
    const std::vector<std::vector<uint8_t>> world = world_entries();
    // Asked only after both sets of pictures are made, so a fault recorded during either one stops
    // the run before writing.
    if (!art_faults().empty()) {
        fprintf(stderr, "wadbuild: %s", art_faults().c_str());
        return 1;
    }

    if (!build(folder, "qmd.wad", interface_entries) || !build(folder, "jad.wad", world))
        return 1;
    return 0;
}
