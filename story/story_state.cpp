/*
 * Checks the conditions of the compiled script tables against the live hero state, settings and
 * inventory, and turns flag records into addresses of hero state words. first_result and all_hold
 * both run their tests through test_holds, the one stopping at the first that holds, the other at
 * the first that fails. No answer is cached, so the same tests can give another result once a word
 * or an item count has changed.
 */
#include "story/story_state.h"

#include "state/hero_state.h"
#include "state/inventory.h"
#include "state/settings.h"

#include <initializer_list>

// Table indices reach the state words unchecked below, so the build stops if the limits of the
// tables and the sizes of the state drift apart.
static_assert(story_limits::hero_words == HeroState::word_count);
static_assert(story_limits::container_flags == HeroState::container_flag_count);
static_assert(story_limits::quest_flags == HeroState::quest_flag_count);
static_assert(story_limits::item_ids == HeroState::item_id_count);
static_assert(story_limits::settings_words == Settings::word_count);

char message_buffer[message_buffer_size];

namespace {
int32_t scratch_container_word = 1;
}

int32_t* last_opened_container = &scratch_container_word;

int32_t* hero_flag_word(const StoryFlag& flag)
{
    // Container and quest indices count from the start of their own range, a hero_word index from
    // the start of all words: container index 3 is words[first_container_flag_word + 3], hero_word
    // index 3 is words[3].
    switch (flag.kind) {
    case FlagKind::container:
        return &hero_state.words[HeroState::first_container_flag_word + flag.index];
    case FlagKind::quest:
        return &hero_state.words[HeroState::first_quest_flag_word + flag.index];
    case FlagKind::hero_word:
        return &hero_state.words[flag.index];
    case FlagKind::own:
    case FlagKind::none:
        break;
    }
    return nullptr;
}

bool test_holds(const StoryTest& test)
{
    const auto word = [](int32_t index) { return hero_state.word(index); };
    switch (test.kind) {
    case TestKind::always:
        return true;
    case TestKind::word_equals:
        return word(test.a) == test.b;
    case TestKind::word_differs:
        return word(test.a) != test.b;
    case TestKind::word_below:
        // Compared as unsigned: a word of -1 counts as 4294967295, so it is above 5, not below it.
        return static_cast<uint32_t>(word(test.a)) < static_cast<uint32_t>(test.b);
    case TestKind::word_above:
        return static_cast<uint32_t>(word(test.a)) > static_cast<uint32_t>(test.b);
    case TestKind::settings_word_equals:
        return static_cast<int32_t>(settings.word(test.a)) == test.b;
    case TestKind::carries:
        return item_count(test.a) > 0;
    case TestKind::carries_not:
        return item_count(test.a) == 0;
    case TestKind::carries_none:
        // 0 marks an unused operand: with 7, 0, 0 only item 7 is looked up, and with three zeros
        // the test holds.
        for (const int32_t item : { test.a, test.b, test.c })
            if (item != 0 && item_count(item) > 0)
                return false;
        return true;
    case TestKind::no_room:
        return !has_room_for(test.a);
    case TestKind::room:
        return has_room_for(test.a);
    case TestKind::gold_below:
        return hero_state.gold() < static_cast<uint32_t>(test.a);
    }
    return false;
}

int32_t first_result(const StoryTest* tests, int32_t count, int32_t otherwise)
{
    for (int32_t i = 0; i < count; ++i)
        if (test_holds(tests[i]))
            return tests[i].result;
    return otherwise;
}

bool all_hold(const StoryTest* tests, int32_t count)
{
    for (int32_t i = 0; i < count; ++i)
        if (!test_holds(tests[i]))
            return false;
    return true;
}
