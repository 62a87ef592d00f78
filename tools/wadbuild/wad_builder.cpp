/*
 * Packs a list of byte entries into one file image with a text manifest, and checks such an image
 * by reading it back. Entries are packed one by one and appended in input order, so an entry's
 * index is also its number in the manifest and in the reader. The check needs the same unpacked
 * entries and stops at the first difference.
 */
#include "tools/wadbuild/wad_builder.h"

#include "render/assets/wad_file.h"
#include "tools/wadbuild/block_encoder.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>

uint64_t fnv1a64(const uint8_t* data, size_t size)
{
    // An empty entry yields this start value unchanged.
    uint64_t hash = 0xcbf29ce484222325ull;
    for (size_t i = 0; i < size; ++i) {
        hash ^= data[i];
        hash *= 0x100000001b3ull;
    }
    return hash;
}

PackedWad pack_wad(const std::vector<std::vector<uint8_t>>& entries)
{
    PackedWad packed;
    char line[80];
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::vector<uint8_t> entry = pack_entry(entries[i].data(), entries[i].size());
        packed.bytes.insert(packed.bytes.end(), entry.begin(), entry.end());
        snprintf(line, sizeof line, "%zu %zu %016" PRIx64 "\n", i, entries[i].size(),
            fnv1a64(entries[i].data(), entries[i].size()));
        packed.manifest += line;
    }
    return packed;
}

bool check_wad(const PackedWad& packed, const std::vector<std::vector<uint8_t>>& entries, const char* name,
    std::string& error)
{
    WadFile file;
    if (!file.load_bytes(packed.bytes, name)) {
        error = std::string(name) + ": " + file.error();
        return false;
    }
    if (file.entry_count() != entries.size()) {
        error = std::string(name) + ": entry count differs";
        return false;
    }
    for (uint32_t i = 0; i < file.entry_count(); ++i) {
        const uint8_t* out = file.unpack_entry(i);
        // The sizes are compared before memcmp, which would otherwise read past the shorter
        // buffer; an empty entry skips memcmp because its data() may be null.
        if (!out || file.last_unpacked_size() != entries[i].size()
            || (entries[i].size() && memcmp(out, entries[i].data(), entries[i].size()) != 0)) {
            error = std::string(name) + ": entry " + std::to_string(i) + " unpacks differently";
            return false;
        }
    }
    return true;
}
