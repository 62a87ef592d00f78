#pragma once

#include <cstdint>

// The user settings and the game clock's offsets: 1024 signed 32-bit words saved whole as
// "playerdata/settings.qms". Only words 0 to 26 are read back from the file.
struct Settings {
    static constexpr int word_count = 1024;
    static constexpr int stored_word_count = 27;

    // Words with a meaning.
    static constexpr int battle_typing_rate_word = 0; // 1 to 10
    static constexpr int picture_format_word = 3; // pictures use the target's format, not per-pixel alpha
    static constexpr int dvorak_word = 6;
    static constexpr int story_condition_word = 8;
    static constexpr int first_tuning_word = 10; // 10 to 17, the TrainerTuning levels
    static constexpr int ninth_tuning_word = 18;
    static constexpr int kana_input_mode_word = 19;
    static constexpr int clock_forward_offset_word = 20;
    static constexpr int clock_backward_offset_word = 21;
    static constexpr int apostrophe_word = 22;
    static constexpr int esdf_keys_word = 23;
    static constexpr int hjkl_keys_word = 24;
    static constexpr int kana_review_blocked_word = 25;
    static constexpr int cave_training_focus_word = 26;

    int32_t words[word_count] = {};

    int32_t word(int index) const { return words[index]; }
    void set_word(int index, int32_t value) { words[index] = value; }

    // Switches read by the input code; any non-zero value counts as set.
    bool dvorak_layout() const { return words[dvorak_word] != 0; }
    bool kana_input_mode() const { return words[kana_input_mode_word] != 0; }
    bool apostrophe_switch() const { return words[apostrophe_word] != 0; }
    bool esdf_keys() const { return words[esdf_keys_word] != 0; }
    bool hjkl_keys() const { return words[hjkl_keys_word] != 0; }
    void set_dvorak_layout(bool on) { words[dvorak_word] = on; }
    void set_kana_input_mode(bool on) { words[kana_input_mode_word] = on; }
    void set_apostrophe_switch(bool on) { words[apostrophe_word] = on; }
    void set_esdf_keys(bool on) { words[esdf_keys_word] = on; }
    void set_hjkl_keys(bool on) { words[hjkl_keys_word] = on; }

    // Word 0 is the "Yes" of the system menu's prompts for these two: review blocked, focus on.
    bool kana_review_blocked() const { return words[kana_review_blocked_word] == 0; }
    bool cave_training_focus() const { return words[cave_training_focus_word] == 0; }
};

// The eight levels of the review scheduler, Settings words 10 to 17, each 1 to 10.
struct TrainerTuning {
    static constexpr int level_count = 8;
    // Defaults of words 10 to 18 (the ninth level has no use but is validated too).
    static constexpr int32_t default_levels[9] = { 9, 6, 4, 10, 6, 4, 10, 6, 1 };

    int32_t first_sight_hit_significance; // word 10
    int32_t introduction_reinforcement_intensity; // word 11
    int32_t introduction_reinforcement_limit; // word 12
    int32_t reinforcement_miss_significance; // word 13
    int32_t correction_reinforcement_intensity; // word 14
    int32_t correction_reinforcement_limit; // word 15
    int32_t review_miss_significance; // word 16
    int32_t review_intensity; // word 17

    static TrainerTuning from(const Settings& source);
};

// The settings of this run.
extern Settings settings;

// The tuning levels as the settings hold them now.
TrainerTuning trainer_tuning();
// One word of the settings; 0 for an index outside 0 to 1023.
int32_t settings_word(int word);

// All words 0, then words 0 and 1 := 4.
void clear_settings();
// Words 0 and 10 to 18 outside 1 to 10 get their defaults.
void validate_tuning_settings();
// Fills the settings from "playerdata/settings.qms" and copies the clock offsets out of words 20
// and 21 (both offsets set is invalid: both become 0). True when the file was read; a missing
// file, one that is not exactly 4096 bytes, or anything but a regular file in its place leaves
// the defaults (and zero clock offsets) and gives false.
[[nodiscard]] bool read_settings();
// Writes all 1024 words (4096 bytes) to "playerdata/settings.qms", replacing the old file only
// once the new one is complete; false when it could not be written.
[[nodiscard]] bool write_settings();
