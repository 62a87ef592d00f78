#pragma once

#include "shell/screens/transition_screen.h"
#include "shell/windows/message_box.h"

#include <cstdint>

class BattleOutcome;

// The battle's texts: the death quips, then its fixed lines.
constexpr int death_quip_count = 9;
inline constexpr const char* const battle_messages[] = {
    "Please hum some sad music for mood.",
    "But what will happen to the potatoes?",
    "Every time a hero dies, a slime grows eyes.",
    "...and the slimes feast.",
    "Don't give up!  You're getting much better!",
    "Protip: talk to everyone.",
    "Your head a splode!",
    "Maybe you should have just sold the potatoes.",
    "The slime victory dance is surprisingly cute.",
    "You died.",
    "You won!",
    "It ran away!",
    "They ran away!",
    "Level up!",
    "Got away!",
};

// The fixed lines, by their place in battle_messages.
enum class BattleMessage : int {
    died = death_quip_count,
    won,
    it_ran_away,
    they_ran_away,
    level_up,
    got_away,
};

inline const char* battle_message(BattleMessage message)
{
    return battle_messages[static_cast<int>(message)];
}

// "You died." on a black screen, reached through a fade of the battle into dark red and then
// into black. The first key shows a quip, the next one hands over to the outcome's after-death
// step.
class DiedWindow : public MessageBox {
public:
    static constexpr uint32_t fade_colour = 0xFF660000;
    static constexpr int32_t fade_half_ticks = 30 * ticks_per_30th;

    explicit DiedWindow(BattleOutcome& outcome);

    // Becomes current with "You died." over the battle screen, then fades in over it.
    void open_over(Screen* below) override;
    void on_char(int character) override;
    // Runs the after-death step on every tick once the player is done reading.
    void update() override;
    void draw() override;

    ColourFadeTransition death_fade { fade_colour, fade_half_ticks };
    int32_t done = 0;
    BattleOutcome* outcome;
};

// The battle's death-message screen.
using DeathMessageScreen = DiedWindow;

// "You won!", then "Level up!", the gold line, the reward item and the victory hook's message,
// each on SPACE, over the battle, which keeps moving under it.
class WonWindow : public MessageBox {
public:
    explicit WonWindow(BattleOutcome& outcome);

    void on_char(int character) override;
    // The battle screen's tick first, then the direction keys.
    void update() override;
    // Becomes current over the battle screen with "You won!".
    void open(Screen* parent, int64_t gold, int64_t levels);

    char gold_line[48] = {};
    BattleOutcome* outcome;
    int64_t gold_shown = 0;
    int64_t levels_gained = 0;
    int32_t reward_taken = 0;
};

// "Got away!", then the gold dropped while running when some was lost, on SPACE.
class GotAwayWindow : public MessageBox {
public:
    explicit GotAwayWindow(BattleOutcome& outcome);

    // Drops some of the gold carried (the more gold, the larger the roll), then becomes current
    // over the battle screen with "Got away!".
    void open_over(Screen* below) override;
    void on_char(int character) override;

    char loss_line[48] = {};
    // The roll, and the gold that really went (the hero may keep what the roll asked for).
    int32_t loss = 0;
    uint32_t gold_lost = 0;
    BattleOutcome* outcome;
};

// The end of a battle: the hero died, got away or won. It writes health, gold, experience and
// the escape count back into the hero state, shows the result over the battle and leads back
// to the world with a transition; after a death the kind decides what follows. Exactly one of
// died, got_away and won runs per battle.
class BattleOutcome {
public:
    static constexpr int32_t leave_ticks = 10 * ticks_per_30th;
    static constexpr int32_t leave_cell_width = 50;
    static constexpr int32_t after_death_ticks = 30 * ticks_per_30th;

    BattleOutcome();
    virtual ~BattleOutcome() = default;
    BattleOutcome(const BattleOutcome&) = delete;
    BattleOutcome& operator=(const BattleOutcome&) = delete;

    // The reward dropped, then the triangle wipe from the current screen to the world.
    virtual void return_to_world();
    virtual void return_after_window();
    virtual void after_death() = 0;
    // No reward item and no victory hook for a later battle.
    virtual void clear_reward();
    // Health 1, all gold into the lost-gold store, the egg dropped, meals forgotten; then
    // "You died.".
    virtual void died(ModalScreen* battle_screen);
    // The health the hero kept, the toll, one more recent escape; then "Got away!".
    virtual void got_away(ModalScreen* battle_screen, int32_t health, int32_t toll);
    // The health the hero kept, the experience, the gold up to the cap, one recent escape
    // forgiven; then "You won!".
    virtual void won(ModalScreen* battle_screen, int32_t health, uint32_t gold, int32_t experience);
    // The learning level the battle starts from, so that its victory can tell a level up.
    virtual void note_start_level();

    // Set by the escape window when the map sends the hero back to its entry tile: the next
    // way back moves him there between its two snapshots.
    void ask_retreat() { retreat_pending_ = true; }

    TriangleWipeTransition leave_transition { leave_ticks, leave_cell_width };
    DiedWindow died_window { *this };
    WonWindow won_window { *this };
    GotAwayWindow got_away_window { *this };
    BlendTransition after_death_transition { after_death_ticks };
    ModalScreen* screen = nullptr;
    int64_t level_at_start = 0;

protected:
    // The screen the way back leads to: the world, or else the screen the battle opened over.
    Screen* return_screen() const;

private:
    bool retreat_pending_ = false;
};

// Storyless games: a death ends the session.
class StorylessBattleOutcome final : public BattleOutcome {
public:
    void after_death() override;
};

// Story games: a dead hero wakes in his bed, and the world fades in from black.
class StoryBattleOutcome final : public BattleOutcome {
public:
    void after_death() override;
};

// The progress level of the running game's study registry; 0 without one.
int64_t current_progress_level();
