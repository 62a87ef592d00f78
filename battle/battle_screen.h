#pragma once

#include "battle/battle_outcome.h"
#include "shell/screens/modal_screen.h"
#include "shell/screens/transition_screen.h"
#include "shell/windows/list_menu.h"
#include "shell/windows/message_box.h"

#include <cstdint>

class Battle;
class BattleStage;
class QuestionPresenter;

// The menu ESC opens over a battle: "Run" starts the escape countdown, "Cast" tells that no
// spell is prepared, "System" opens the system menu over this one, "Cancel" goes back.
class BattleActionMenu : public ListMenu {
public:
    static constexpr const char* const entry_texts[4] = { "Run", "Cast", "System", "Cancel" };

    BattleActionMenu();

    void on_choice(int entry) override;
    // Opens over the battle screen on "Run"; the flag is set when "Run" is chosen.
    void open(Screen* battle_screen, int32_t* run_flag);

    int32_t* run_flag = nullptr;
    // Shown over the battle screen on "Cast".
    MessageBox* no_spells_box = nullptr;
};

// The screen every battle of a session is fought on, pushed over the world. It drives one of
// the prepared battles tick by tick, shows the targeted slime's answer box as its only child,
// runs the escape countdown and hands the end of the battle (death, escape or victory) to its
// outcome, whose transitions lead back; the screen itself is never closed.
class BattleScreen : public ModalScreen {
public:
    // The countdown runs 361 ticks from the tick after "Run" was chosen.
    static constexpr int32_t escape_countdown_ticks = 360;
    // An escape fails when random_range (flee_count + 16) is above this.
    static constexpr uint32_t escape_roll_limit = 12;

    BattleScreen();

    // ESC: cancels the escape countdown, or else opens the action menu.
    void on_char(int character) override;
    // The countdown and its roll, one battle tick, then the end of the battle once it is
    // decided: death first, then victory.
    void update() override;
    // The lighter battle tick while the kanji group window is open over the battle.
    void update_secondary() override;
    void draw() override;
    // The targeted slime's answer box; none during the escape countdown.
    int child_count() const override;
    Screen* child_at(int index) override;
    void enter() override;

    virtual BattleStage& battle_scene();
    // The presenter of the question the hero targets while it awaits an answer; none when
    // there is none, the battle is over or the hero got away.
    virtual QuestionPresenter* target_trainer() const;
    virtual BattleOutcome& outcome() = 0;
    // Opens the battle over the screen below through the sweep: its flags cleared, the battle
    // begun with the hero's health and gold.
    virtual void push_over(Screen* below, Battle* battle);
    // The roll at the end of the countdown: "Couldn't escape!", or the hero gets away.
    virtual void try_escape();

    Battle* battle = nullptr;
    // Once the outcome has the end of the battle, nothing further is tested.
    int32_t battle_finished = 0;
    int32_t run_requested = 0;
    int32_t escape_pending = 0;
    int32_t escape_ticks = 0;
    SweepTransition start_transition;
    BattleActionMenu action_menu;
    MessageBox no_spells_box { "No spells prepared." };
    MessageBox no_escape_box { "Couldn't escape!" };
};

// The battle screen of a storyless session (a death ends the session) or of a story session
// (a dead hero wakes in his bed).
template <typename Outcome> class BattleScreenWith final : public BattleScreen {
public:
    BattleOutcome& outcome() override { return outcome_; }

private:
    Outcome outcome_;
};
using StorylessBattleScreen = BattleScreenWith<StorylessBattleOutcome>;
using StoryBattleScreen = BattleScreenWith<StoryBattleOutcome>;

// The countdown's text for the ticks left: 4, then 3, 2 and 1, each with dots dropping from
// three to none every 30 ticks ("      4", ". . . 3", ...). The buffer holds at least 16 bytes.
void escape_countdown_text(int32_t ticks, char* buffer, int size);
