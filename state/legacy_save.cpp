#include "state/legacy_save.h"

#include "base/file_access.h"
#include "base/seams.h"
#include "state/hero_state.h"
#include "state/save_files.h"

#include <cstring>
#include <vector>

namespace {

// A saved-games record: position byte, identifier (59 bytes), four save-number digits, label (64 bytes).
constexpr size_t record_size = 128;
constexpr size_t identifier_offset = 1;
constexpr size_t number_offset = 60;
constexpr size_t label_offset = 64;

constexpr size_t save_size = HeroState::word_count * 4;

// A save file's bytes when it is exactly one save long.
bool read_save_bytes(const std::string& path, std::vector<uint8_t>& bytes)
{
    return read_file_bytes(path, bytes, save_size + 1) && bytes.size() == save_size;
}

}

void migrate_legacy_save()
{
    if (!path_is_absent(games_list_path()))
        return;
    std::vector<uint8_t> bytes;
    std::string target;
    if (!read_save_bytes(data_path("playerdata/savestate.qm"), bytes) || !savestate_file_name(0, target))
        return;
    if (path_is_absent(target)) {
        if (!create_file_contents(target, bytes.data(), bytes.size()))
            return;
    } else {
        // Saved game 0 is never replaced. Only when it is this very save (an earlier copy whose
        // list could not be written) does the list follow now.
        std::vector<uint8_t> existing;
        if (!read_save_bytes(target, existing) || existing != bytes)
            return;
    }

    uint8_t record[record_size] = {};
    record[0] = 1;
    const char identifier[] = "QMR R000 Katakana Hiragana Kanji";
    const char label[] = "First Game";
    memcpy(record + identifier_offset, identifier, sizeof identifier);
    memcpy(record + number_offset, "0000", 4);
    memcpy(record + label_offset, label, sizeof label);
    // A list that could not be written is written again at the next start; one that appeared
    // meanwhile is kept.
    (void)create_file_contents(games_list_path(), record, record_size);
}
