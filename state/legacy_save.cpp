#include "state/legacy_save.h"

#include "base/file_access.h"
#include "base/seams.h"
#include "state/save_files.h"

#include <cstring>
#include <vector>

namespace {

// A saved-games record: position byte, identifier (59 bytes), four save-number digits, label (64 bytes).
constexpr size_t record_size = 128;
constexpr size_t identifier_offset = 1;
constexpr size_t number_offset = 60;
constexpr size_t label_offset = 64;

// Larger than any save; the copy is refused rather than cut short.
constexpr size_t largest_copy = 0x40000;

}

void migrate_legacy_save()
{
    const std::string legacy = data_path("playerdata/savestate.qm");
    if (games_list_exists() || !file_exists(legacy))
        return;
    std::vector<uint8_t> bytes;
    std::string target;
    if (!read_file_bytes(legacy, bytes, largest_copy + 1) || bytes.size() > largest_copy
        || !savestate_file_name(0, target) || !replace_file_contents(target, bytes.data(), bytes.size()))
        return;

    uint8_t record[record_size] = {};
    record[0] = 1;
    const char identifier[] = "QMR R000 Katakana Hiragana Kanji";
    const char label[] = "First Game";
    memcpy(record + identifier_offset, identifier, sizeof identifier);
    memcpy(record + number_offset, "0000", 4);
    memcpy(record + label_offset, label, sizeof label);
    // A list that could not be written is written again at the next start.
    (void)replace_file_contents(games_list_path(), record, record_size);
}
