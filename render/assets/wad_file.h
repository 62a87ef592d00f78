#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Caps on the unpacked size of one entry and of all entries of a file. The real
// files stay far below them (their largest entry, the 48x48 glyph table, is
// about 2 MB; a whole file a few MB), while a crafted header may ask for 4 GB an
// entry: a file past a cap is refused as damaged before anything is decoded.
constexpr uint32_t max_entry_unpacked_size = 16u << 20;
constexpr uint64_t max_file_unpacked_size = uint64_t(128) << 20;

// One data file held in memory: a sequence of entries, each a 12-byte header
// (payload size, unpacked size, block count) and its compressed blocks. Loading
// checks the whole file, every block unpacked once, so a loaded file unpacks
// every entry; a damaged or missing file, or one past the caps above, is
// refused and leaves no entries.
class WadFile {
public:
    WadFile() = default;
    ~WadFile();
    WadFile(const WadFile&) = delete;
    WadFile& operator=(const WadFile&) = delete;

    // Reads the file at path; name is the file name that messages show. On
    // failure prints "Couldn't open data file '<name>'" or the damage found on
    // stderr, keeps no entries and returns false.
    [[nodiscard]] bool load(const std::string& path, const char* name);
    // The same over bytes already in memory (the builder's self-check, tests).
    [[nodiscard]] bool load_bytes(std::vector<uint8_t> bytes, const char* name);
    // Frees the three buffers; the file then has no entries.
    void close();

    uint32_t entry_count() const { return static_cast<uint32_t>(entry_offsets_.size()); }
    // True after a load that succeeded (an empty file loads with no entries).
    bool loaded() const { return loaded_; }

    // Unpacks entry i into the output buffer, overwriting the entry unpacked
    // before. Null for an entry number at or above the entry count.
    const uint8_t* unpack_entry(uint32_t i);

    const uint8_t* output_buffer() const { return output_.data(); }
    uint32_t last_unpacked_size() const { return last_unpacked_size_; }
    // The unpacked size of entry i without unpacking it (0 past the end).
    uint32_t unpacked_size(uint32_t i) const;
    // What the last failed load or unpack found wrong, for messages and tests.
    const std::string& error() const { return error_; }

private:
    bool check_and_index();

    std::vector<uint8_t> file_bytes_;
    std::vector<uint32_t> entry_offsets_;
    std::vector<uint8_t> output_;
    uint32_t last_unpacked_size_ = 0;
    bool loaded_ = false;
    std::string error_;
};
