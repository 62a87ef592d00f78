#pragma once

#include "base/random_range.h"
#include "base/seams.h"
#include "learning/study_item.h"
#include "learning/study_tables.h"
#include "state/game_clock.h"
#include "state/settings.h"

#include <cstring>
#include <ctime>
#include <string>
#include <vector>

// Puts the game clock at a fixed time: the wall clock reads it and the clock
// has no offsets, so game_now returns it without re-basing.
inline time_t& fixed_wall_time()
{
    static time_t value = 0;
    return value;
}

inline void set_game_time(uint64_t time)
{
    fixed_wall_time() = static_cast<time_t>(time);
    wall_clock = [] { return fixed_wall_time(); };
    clock_forward_offset = 0;
    clock_backward_offset = 0;
    last_game_time = time;
}

// Default tuning levels, a fixed seed and a fixed clock.
inline void reset_learning_environment(uint64_t time = 1000000)
{
    clear_settings();
    validate_tuning_settings();
    seed_random(1);
    set_game_time(time);
}

// An item with a fixed name that takes exactly the answers it is given.
class FakeItem : public StudyItem {
public:
    explicit FakeItem(
        std::string item_name, std::vector<std::string> taken_answers = {}, bool flags_others = false)
        : item_name(std::move(item_name))
        , taken_answers(std::move(taken_answers))
        , flags_others(flags_others)
    {
    }

    const char* answer() const override { return taken_answers.empty() ? "" : taken_answers[0].c_str(); }
    bool is_close(const char* typed) const override
    {
        for (const std::string& answer : taken_answers) {
            if (typed && answer == typed)
                return true;
        }
        return false;
    }
    bool accepts_romaji() const override { return flags_others; }
    const char* name() const override { return item_name.c_str(); }
    const char* deck_id() const override { return "fake"; }

private:
    std::string item_name;
    std::vector<std::string> taken_answers;
    bool flags_others;
};

// A list field over a fixed array of texts.
template <int N> TextList text_list(const char* const (&texts)[N]) { return TextList { N, texts }; }
inline TextList empty_list() { return TextList { 0, nullptr }; }
