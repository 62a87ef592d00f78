#pragma once

#include <cstdint>

// What a won battle hands over: set by the world before the battle starts, handed over or run
// by its victory window, and cleared when the battle's outcome returns to the screens below.

// An object whose reward runs when the victory window shows its text.
class VictoryHook {
public:
    virtual void reward() = 0;

protected:
    ~VictoryHook() = default;
};

// A reward that sets one flag word (a statue's or a spell's hero-state word) to 1.
class FlagReward final : public VictoryHook {
public:
    void reward() override
    {
        if (flag_word)
            *flag_word = 1;
    }

    int32_t* flag_word = nullptr;
};

// The item the next won battle hands over (0 = none), and the message shown for it.
extern int32_t battle_reward_item;
extern const char* battle_reward_text;
// The hook the next won battle runs (null = none), and the message shown for it.
extern VictoryHook* victory_hook;
extern const char* victory_hook_text;

// The number of recent escapes: +1 per escape, -1 per victory (never below 0), 0 after a warp
// and when a saved game resumes. Every escape makes the next escape and encounter likelier.
extern int32_t flee_count;

// No item and no hook: nothing for a later victory to hand over.
void clear_battle_reward();
