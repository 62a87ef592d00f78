/*
 * Converts the number and text fields of a record to and from their stored bytes, staying inside
 * each field even when it holds no NUL.
 */
#include "state/save_slot_record.h"

#include "base/euc_text.h"

#include <cstdio>
#include <cstring>

int SaveSlotRecord::number() const
{
    int value = 0;
    for (size_t i = 0; i < number_size; ++i) {
        const uint8_t digit = bytes[number_offset + i];
        if (digit < '0' || digit > '9')
            return -1;
        value = value * 10 + (digit - '0');
    }
    return value;
}

void SaveSlotRecord::set_number(int number)
{
    char digits[16];
    snprintf(digits, sizeof digits, "%04d", number);
    // Copies four characters without the NUL; 10000 would be stored as "1000", so callers stay at
    // 9999 or below.
    memcpy(bytes + number_offset, digits, number_size);
}

std::string_view SaveSlotRecord::field(size_t offset, size_t length) const
{
    const char* text = reinterpret_cast<const char*>(bytes + offset);
    const void* end = memchr(text, 0, length);
    return { text, end ? static_cast<size_t>(static_cast<const char*>(end) - text) : length };
}

void SaveSlotRecord::set_field(size_t offset, size_t length, std::string_view text)
{
    memset(bytes + offset, 0, length);
    // One byte less than the field keeps the last zero from the memset: a label holds at most 63
    // bytes.
    const size_t kept = euc_cut_length(text.data(), text.size(), length - 1);
    memcpy(bytes + offset, text.data(), kept);
}
