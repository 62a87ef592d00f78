#pragma once

#include <cstdint>
#include <vector>

// A fixed table of 65,536 buckets that finds item positions by a text key: the
// djb2 hash of the key modulo the bucket count, then linear probing that wraps
// to bucket 0. Keys are copied into the index. A key entered twice gets a
// bucket of its own behind the first, and lookups find the first.
class TextIndex {
public:
    static constexpr int bucket_count = 65536;

    TextIndex();

    // Enters a copy of the key with the item position; a null key is skipped.
    // The table keeps one bucket empty so that every probe ends.
    void insert(const char* key, int position);
    // The position entered first under the key, or -1.
    int find(const char* key) const;
    int size() const { return entered; }

private:
    struct Bucket {
        int32_t position = -1; // -1: empty
        uint32_t key_offset = 0; // into key_text
    };
    std::vector<Bucket> buckets;
    std::vector<char> key_text; // the copied keys, each 0-terminated
    int entered = 0;
};
