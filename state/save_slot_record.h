#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// One record of "playerdata/games.list", 128 bytes as stored:
//   byte 0       position: 1 to 16 listed at that place of the start menu's lists (1 = played
//                most recently), 0 removed (recoverable), anything else held but not listed
//   bytes 1-59   game-type identifier, NUL-terminated, the rest 0
//   bytes 60-63  save number as four ASCII digits, no terminator
//   bytes 64-127 label, NUL-terminated, the rest 0
// The bytes come from a file and are never trusted: every field is read within its own bytes.
struct SaveSlotRecord {
    static constexpr size_t size = 128;
    static constexpr size_t identifier_offset = 1;
    static constexpr size_t identifier_size = 59;
    static constexpr size_t number_offset = 60;
    static constexpr size_t number_size = 4;
    static constexpr size_t label_offset = 64;
    static constexpr size_t label_size = 64;
    // Places of the start menu's lists.
    static constexpr int listed_places = 16;

    uint8_t bytes[size] = {};

    // The position byte as the listing rules read it (unsigned, listed when 1 to 16) and as the
    // reordering rules read it (signed: 17 to 127 wait behind the list, 128 to 255 never move).
    uint8_t position() const { return bytes[0]; }
    int signed_position() const { return static_cast<int8_t>(bytes[0]); }
    void set_position(int position) { bytes[0] = static_cast<uint8_t>(position); }
    bool is_listed() const { return bytes[0] >= 1 && bytes[0] <= listed_places; }

    // The text of a field up to its first NUL, or the whole field when it has none.
    std::string_view identifier() const { return field(identifier_offset, identifier_size); }
    std::string_view label() const { return field(label_offset, label_size); }
    // The four digits as a number 0 to 9999; -1 when any of them is not a digit.
    int number() const;
    bool has_valid_number() const { return number() >= 0; }

    // Each setter clears its field first and keeps a terminating NUL inside it; a text too long
    // for the field is cut, never in the middle of a two-byte character.
    void set_identifier(std::string_view text) { set_field(identifier_offset, identifier_size, text); }
    void set_label(std::string_view text) { set_field(label_offset, label_size, text); }
    // The first four characters of the number written with "%04d".
    void set_number(int number);

private:
    std::string_view field(size_t offset, size_t length) const;
    void set_field(size_t offset, size_t length, std::string_view text);
};

static_assert(sizeof(SaveSlotRecord) == SaveSlotRecord::size, "records are stored as their bytes");
