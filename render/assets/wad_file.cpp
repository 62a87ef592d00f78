/*
 * Holds a whole data file in memory and unpacks its entries one at a time into a single output
 * buffer. Loading runs from file to bytes to check_and_index, which proves the headers and then
 * the blocks before it records where each entry starts. Unpacking later looks up that offset and
 * reads the sizes from the header again. The pointer that unpack_entry returns is shared by all
 * entries, so the next unpack overwrites its bytes, and a close or new load frees them.
 */
#include "render/assets/wad_file.h"

#include "render/assets/block_decoder.h"

#include <cstdio>

namespace {

constexpr uint32_t entry_header_size = 12;

}

WadFile::~WadFile() { close(); }

void WadFile::close()
{
    // Swapping with an empty vector gives the memory back, where clear would keep the capacity.
    // error_ is left alone, so the reason for a failed load can still be read.
    std::vector<uint8_t>().swap(file_bytes_);
    std::vector<uint32_t>().swap(entry_offsets_);
    std::vector<uint8_t>().swap(output_);
    last_unpacked_size_ = 0;
    loaded_ = false;
}

bool WadFile::load(const std::string& path, const char* name)
{
    close();
    FILE* file = fopen(path.c_str(), "rb");
    if (!file) {
        fprintf(stderr, "Couldn't open data file '%s'\n", name);
        error_ = "cannot be opened";
        return false;
    }
    std::vector<uint8_t> bytes;
    long size = -1;
    if (fseek(file, 0, SEEK_END) == 0)
        size = ftell(file);
    // The upper bound lets sizes and offsets be kept in 32 bits from here on.
    bool read = size >= 0 && size <= 0x7FFFFFFF && fseek(file, 0, SEEK_SET) == 0;
    if (read) {
        bytes.resize(static_cast<size_t>(size));
        // An empty file counts as read without calling fread; it then loads with no entries.
        read = size == 0 || fread(bytes.data(), 1, bytes.size(), file) == bytes.size();
    }
    fclose(file);
    if (!read) {
        fprintf(stderr, "Couldn't read data file '%s'\n", name);
        error_ = "cannot be read";
        return false;
    }
    return load_bytes(std::move(bytes), name);
}

bool WadFile::load_bytes(std::vector<uint8_t> bytes, const char* name)
{
    close();
    file_bytes_ = std::move(bytes);
    if (check_and_index()) {
        loaded_ = true;
        return true;
    }
    fprintf(stderr, "Data file '%s' is damaged: %s\n", name, error_.c_str());
    // Drops the damaged bytes too; the message in error_ survives.
    close();
    return false;
}

// Walks the headers first, so a file that asks for too much is refused before
// anything is allocated or decoded; then unpacks every block once into the
// decoder's block buffer, so nothing past this point can read outside the file
// or the output buffer.
bool WadFile::check_and_index()
{
    error_.clear();
    const uint32_t size = static_cast<uint32_t>(file_bytes_.size());
    std::vector<uint32_t> offsets;
    uint32_t largest = 0;
    uint64_t total = 0;
    uint32_t offset = 0;
    char text[160];
    while (offset < size) {
        const uint32_t entry = static_cast<uint32_t>(offsets.size());
        // Once this passes, the remainder is at least 12 and the subtraction in the payload test
        // cannot wrap.
        if (size - offset < entry_header_size) {
            snprintf(text, sizeof text, "entry %u: header cut short", entry);
            error_ = text;
            return false;
        }
        const uint8_t* header = file_bytes_.data() + offset;
        const uint32_t payload = read_u32(header);
        const uint32_t unpacked = read_u32(header + 4);
        const uint32_t blocks = read_u32(header + 8);
        // Compared with what is left rather than added to offset, since a payload near 4 GB would
        // wrap the sum and seem to fit.
        if (payload > size - offset - entry_header_size) {
            snprintf(text, sizeof text, "entry %u: payload size %u past the end of the file", entry, payload);
            error_ = text;
            return false;
        }
        // Each block is at least a header and unpacks to at most 102,400 bytes.
        if (blocks > payload / block_header_size
            || static_cast<uint64_t>(unpacked) > static_cast<uint64_t>(blocks) * block_output_limit) {
            // Two blocks, for example, need a payload of at least 728 bytes and give at most
            // 204,800. With no blocks only an unpacked size of 0 passes. The product is taken in
            // 64 bits because the block count of a large file could overflow 32.
            snprintf(text, sizeof text, "entry %u: %u blocks cannot hold %u bytes in %u", entry, blocks,
                unpacked, payload);
            error_ = text;
            return false;
        }
        if (unpacked > max_entry_unpacked_size) {
            snprintf(text, sizeof text, "entry %u: unpacks to %u bytes, more than the %u an entry may", entry,
                unpacked, max_entry_unpacked_size);
            error_ = text;
            return false;
        }
        // Tested after each entry, so the sum stops soon after the cap: eight entries of 16 MB
        // reach 128 MB exactly and pass, and one more byte fails.
        total += unpacked;
        if (total > max_file_unpacked_size) {
            snprintf(text, sizeof text, "entries 0 to %u unpack to %llu bytes, more than the %llu a file may",
                entry, static_cast<unsigned long long>(total),
                static_cast<unsigned long long>(max_file_unpacked_size));
            error_ = text;
            return false;
        }
        offsets.push_back(offset);
        if (unpacked > largest)
            largest = unpacked;
        // Cannot pass size, by the payload test, and grows by at least 12 each time, so the walk
        // ends.
        offset += entry_header_size + payload;
    }

    for (uint32_t entry = 0; entry < offsets.size(); ++entry) {
        const uint8_t* header = file_bytes_.data() + offsets[entry];
        const uint32_t unpacked = read_u32(header + 4);
        uint32_t produced = 0;
        const char* reason = "";
        // The null destination makes this a check only, with the header's unpacked size as the
        // room, so blocks that give more fail here.
        if (!unpack_blocks(read_u32(header + 8), header + entry_header_size, read_u32(header), nullptr,
                unpacked, &produced, &reason)) {
            snprintf(text, sizeof text, "entry %u: %s", entry, reason);
            error_ = text;
            return false;
        }
        // Catches blocks that give too little; the room given above already stops too much.
        if (produced != unpacked) {
            snprintf(text, sizeof text, "entry %u: blocks give %u bytes, header says %u", entry, produced,
                unpacked);
            error_ = text;
            return false;
        }
    }
    // Set only after every entry has passed, so entry_count stays 0 for a refused file.
    entry_offsets_ = std::move(offsets);
    // Never empty, so an unpacked entry of 0 bytes still has a buffer to point at.
    output_.assign(largest ? largest : 1, 0);
    return true;
}

uint32_t WadFile::unpacked_size(uint32_t i) const
{
    // A result of 0 can also be a real entry that unpacks to nothing.
    if (i >= entry_count())
        return 0;
    return read_u32(file_bytes_.data() + entry_offsets_[i] + 4);
}

const uint8_t* WadFile::unpack_entry(uint32_t i)
{
    if (i >= entry_count()) {
        char text[80];
        snprintf(text, sizeof text, "no entry %u among %u", i, entry_count());
        error_ = text;
        // Keeps the size of the previous entry from being taken for this one.
        last_unpacked_size_ = 0;
        return nullptr;
    }
    const uint8_t* header = file_bytes_.data() + entry_offsets_[i];
    const uint32_t unpacked = read_u32(header + 4);
    uint32_t produced = 0;
    const char* reason = "";
    // Checked at load; the checks stay so a buffer is never overrun.
    if (!unpack_blocks(read_u32(header + 8), header + entry_header_size, read_u32(header), output_.data(),
            unpacked, &produced, &reason)
        || produced != unpacked) {
        error_ = reason;
        last_unpacked_size_ = 0;
        return nullptr;
    }
    // Recorded because the output buffer is as large as the largest entry; only this many bytes
    // belong to the current one.
    last_unpacked_size_ = unpacked;
    return output_.data();
}
