#pragma once

#include "battle/battle_gauge.h"
#include "battle/question_link.h"
#include "battle/question_presenter.h"
#include "battle/slime_participant.h"
#include "shell/screens/screen.h"
#include "shell/windows/screen_widget.h"

#include <cstdint>

class BattleActor;
class ClashPresenter;

// Where the slime's ball stands: above the slime's actor, following it.
class ClashPanel : public ScreenWidget {
public:
    int width() const override;
    int height() const override;
    int x() const override;
    int y() const override;

    const BattleActor* anchor = nullptr;
};

// The answer screen of the three-way game: the left, up and right keys give the player's
// hand until the time is over; the player's ball stands at (664, 240).
class ClashScreen : public Screen {
public:
    static constexpr int gauge_x = 664;
    static constexpr int gauge_y = 240;

    explicit ClashScreen(ClashPresenter& presenter);

    void on_char(int character) override;
    // The game's step, then the player's ball.
    void update() override;
    void draw() override;
    bool takes_input() const override { return key_claimed_ != 0; }
    void handle_event(const SDL_Event* event) override;
    void enter() override;

    PlayerGauge& player_gauge() { return player_gauge_; }

private:
    PlayerGauge player_gauge_;
    ClashPresenter& presenter_;
    int32_t key_claimed_ = 0;
};

// The presenter that plays the three-way game in place of a trainer screen: the slime's ball
// above the slime, the player's in the answer screen. When both have landed the winner is
// reported to the owner: right when the player won, wrong when the slime did, other for a
// draw.
class ClashPresenter : public QuestionPresenter {
public:
    ClashPresenter();

    int child_count() override { return 1; }
    ScreenWidget* child_at(int index) override { return index == 0 ? &panel_ : nullptr; }
    Screen* current_box() override { return &screen_; }
    void draw_widget() override;
    // One step of the game.
    void tick();
    // A new game against the slime, whose hand (none or 1 to 3) is set from the start.
    using QuestionPresenter::start;
    void start(QuestionOwner* new_owner, const BattleActor& slime_actor, ClashHand move);

    BattleGauge& slime_gauge() { return slime_gauge_; }
    ClashScreen& screen() { return screen_; }
    ClashPanel& panel() { return panel_; }
    bool is_done() const { return done_ != 0; }
    ClashHand initial_move() const { return initial_move_; }

private:
    ClashPanel panel_;
    BattleGauge slime_gauge_;
    ClashScreen screen_ { *this };
    int32_t done_ = 0;
    ClashHand initial_move_ = ClashHand::none;
};

class ClashSlime;

// The question link of a three-way slime: its presenter is its own game. The player's win
// strikes the slime down; the slime's win is an attack for 1 that releases the target; a draw
// sends the slime back. Each waits until the hero and the slime are free.
class ClashQuestionLink : public QuestionLink {
public:
    explicit ClashQuestionLink(ClashSlime& slime);

    void on_retyped() override { }
    QuestionPresenter* presenter() override { return &presenter_; }
    void launch() override;
    void miss() override;
    void react() override;

    ClashPresenter& clash_presenter() { return presenter_; }

private:
    ClashSlime& clash_slime_;
    ClashPresenter presenter_;
};

// A slime of support group 4: no study question, a three-way game whenever it is the target.
// It pays nothing and keeps no review record; it stays on the field until it loses a game.
class ClashSlime : public SlimeParticipant {
public:
    QuestionLink& question_link() override { return clash_link_; }
    [[nodiscard]] bool become_target() override { return !is_busy() && come_forward(); }
    int32_t priority(int) const override { return -100; }
    // An actor pictured by the hand; false when none could be placed.
    [[nodiscard]] bool join_with_move(ClashHand move);

    ClashHand move() const { return move_; }
    ClashQuestionLink& clash_link() { return clash_link_; }

private:
    ClashQuestionLink clash_link_ { *this };
    ClashHand move_ = ClashHand::none;
};
