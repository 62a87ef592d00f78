/*
 * Holds the settings in one global block of words, loads and saves it, and replaces levels outside
 * 1 to 10 by defaults. A successful read also hands the two clock offsets to the game clock.
 */
#include "state/settings.h"

#include "base/file_access.h"
#include "base/seams.h"
#include "state/game_clock.h"

#include <vector>

Settings settings;

namespace {

std::string settings_path() { return data_path("playerdata/settings.qms"); }

void validate_level(int word, int32_t fallback)
{
    const int32_t value = settings.words[word];
    if (value < 1 || value > 10)
        settings.words[word] = fallback;
}

}

TrainerTuning TrainerTuning::from(const Settings& source)
{
    const int32_t* level = source.words + Settings::first_tuning_word;
    // Filled in declaration order, so the fields of TrainerTuning must stay in the order of words
    // 10 to 17.
    return { level[0], level[1], level[2], level[3], level[4], level[5], level[6], level[7] };
}

TrainerTuning trainer_tuning() { return TrainerTuning::from(settings); }

int32_t settings_word(int word)
{
    return word >= 0 && word < Settings::word_count ? settings.words[word] : 0;
}

void clear_settings()
{
    settings = Settings {};
    settings.words[0] = 4;
    settings.words[1] = 4;
}

void validate_tuning_settings()
{
    validate_level(Settings::battle_typing_rate_word, 4);
    for (int i = 0; i < 9; ++i)
        validate_level(Settings::first_tuning_word + i, TrainerTuning::default_levels[i]);
}

bool read_settings()
{
    clear_settings();
    // clear_settings leaves words 10 to 18 at 0, which is out of range, so this pass fills in
    // their defaults (word 10 becomes 9). They stand if the read fails.
    validate_tuning_settings();
    if (!read_word_file(settings_path(), Settings::word_count, settings.words, Settings::stored_word_count))
        return false;
    validate_tuning_settings();
    // A re-base sets one offset and clears the other; both set is not a file we wrote, and the
    // clock then runs on the wall clock alone.
    int32_t& forward = settings.words[Settings::clock_forward_offset_word];
    int32_t& backward = settings.words[Settings::clock_backward_offset_word];
    if (forward != 0 && backward != 0) {
        forward = 0;
        backward = 0;
    }
    // Copied after the check above, so the clock never gets a pair with both offsets set.
    clock_forward_offset = static_cast<uint32_t>(settings.words[Settings::clock_forward_offset_word]);
    clock_backward_offset = static_cast<uint32_t>(settings.words[Settings::clock_backward_offset_word]);
    return true;
}

// The clock's own variables are not collected here: a changed offset must be in word 20 or 21
// before the call.
bool write_settings() { return write_word_file(settings_path(), settings.words, Settings::word_count); }
