/*
 * Maps texts to positions with a fixed-size hash table that steps to the next bucket on a
 * collision. Keys are copied into one shared buffer and kept as offsets, which survive its
 * regrowth.
 */
#include "learning/text_index.h"

#include "base/name_hash.h"

#include <cstring>

TextIndex::TextIndex()
    : buckets(bucket_count)
{
}

void TextIndex::insert(const char* key, int position)
{
    // One bucket always stays empty, so the search loops end.
    if (!key || entered >= bucket_count - 1)
        return;
    const size_t length = std::strlen(key) + 1;
    const uint32_t offset = static_cast<uint32_t>(key_text.size());
    key_text.insert(key_text.end(), key, key + length);
    uint32_t slot = name_hash(key) % bucket_count;
    while (buckets[slot].position >= 0)
        slot = (slot + 1) % bucket_count;
    buckets[slot] = { position, offset };
    ++entered;
}

int TextIndex::find(const char* key) const
{
    if (!key)
        return -1;
    uint32_t slot = name_hash(key) % bucket_count;
    while (buckets[slot].position >= 0) {
        // For duplicate keys the earliest insert is found.
        if (std::strcmp(&key_text[buckets[slot].key_offset], key) == 0)
            return buckets[slot].position;
        slot = (slot + 1) % bucket_count;
    }
    return -1;
}
