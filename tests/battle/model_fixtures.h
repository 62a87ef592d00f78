#pragma once

#include "base/random_range.h"
#include "battle/battle.h"
#include "battle/question_presenter.h"
#include "learning/deck_batch.h"
#include "learning/question_entry.h"
#include "learning/question_source.h"
#include "learning/study_item.h"
#include "shell/screens/screen.h"
#include "state/hero_state.h"
#include "tests/learning/learning_fixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// An answer box that takes no keys of its own; the tests answer through the presenter.
class BlankBox : public Screen {
public:
    void draw() override { }
};

// A presenter standing in for a trainer screen: an answer is graded and logged by the item,
// as an answer box does, and reported as the trainer screen reports it; a wrong answer
// switches to the retype box until the answer is retyped.
class FakePresenter : public QuestionPresenter {
public:
    int child_count() override { return 0; }
    ScreenWidget* child_at(int) override { return nullptr; }
    Screen* current_box() override
    {
        if (retyping_ != 0)
            return closed_ != 0 ? nullptr : &retype_box;
        if (answered_ != 0)
            return nullptr;
        return &first_box;
    }
    void draw_widget() override { }
    bool is_retyping() override { return retyping_ != 0; }
    void close() override { closed_ = 1; }
    bool is_closed() override { return closed_ != 0; }
    int question_kind() override { return 9; }
    void start(QuestionOwner* new_owner, const BattleActor* box, const BattleActor* widget,
        StudyItem* new_item) override
    {
        bind_owner(new_owner);
        item = new_item;
        box_anchor = box;
        widget_anchor = widget;
        ++launches;
    }

    // The player types the text and submits it.
    AnswerGrade type(const char* text)
    {
        const AnswerGrade grade = item->grade_and_log(text);
        if (is_right_grade(grade)) {
            answer_right();
            answered_ = 1;
        } else {
            answer_wrong();
            retyping_ = 1;
        }
        return grade;
    }
    // The right answer typed into the retype box: no grade, no log line.
    void retype()
    {
        answer_retyped();
        retyping_ = 0;
        answered_ = 0;
    }
    // Whether the battle screen would show a box now.
    bool takes_keys() { return current_box() != nullptr; }

    StudyItem* item = nullptr;
    const BattleActor* box_anchor = nullptr;
    const BattleActor* widget_anchor = nullptr;
    int launches = 0;
    BlankBox first_box;
    BlankBox retype_box;
};

// Every entry class is shown by the one fake presenter.
class FakePresenters : public QuestionPresenters {
public:
    explicit FakePresenters(QuestionPresenter& presenter)
        : presenter_(presenter)
    {
    }
    QuestionPresenter* presenter_for(EntryClass) const override { return &presenter_; }
    void launch(const QuestionEntry& entry, QuestionOwner* owner, const BattleActor* box_anchor,
        const BattleActor* widget_anchor) const override
    {
        presenter_.start(owner, box_anchor, widget_anchor, entry.item());
    }

private:
    QuestionPresenter& presenter_;
};

// A question source that hands out the entries it was given, per kind of request, in order.
class ListSource : public QuestionSource {
public:
    QuestionEntry* take_flagged_item() override { return next(flagged, flagged_taken); }
    QuestionEntry* choose_next() override { return next(due, due_taken); }
    QuestionEntry* pick_review_item() override { return next(review, review_taken); }
    QuestionEntry* choose_any() override { return next(any, any_taken); }

    std::vector<QuestionEntry*> flagged, due, review, any;
    size_t flagged_taken = 0, due_taken = 0, review_taken = 0, any_taken = 0;

private:
    static QuestionEntry* next(const std::vector<QuestionEntry*>& entries, size_t& taken)
    {
        return taken < entries.size() ? entries[taken++] : nullptr;
    }
};

// The draw random_range (n) would give next, leaving the generator as it is.
inline uint32_t peek_draw(uint32_t n)
{
    const int64_t saved = random_state;
    const uint32_t draw = random_range(n);
    random_state = saved;
    return draw;
}

// Seeds the generator so that its next random_range (n) is 1 (or is not); n below 2 always
// gives 1.
inline void seed_next_draw(uint32_t n, bool one)
{
    if (n < 2)
        return;
    for (int64_t seed = 1;; ++seed) {
        seed_random(seed);
        if ((random_range(n) == 1) == one) {
            seed_random(seed);
            return;
        }
    }
}

// A forest battle over a batch of fake items ("q0", "q1", ... answered "a0", "a1", ...), with
// the fake presenter installed and a fixed seed.
class ModelTest : public testing::Test {
protected:
    void SetUp() override
    {
        reset_learning_environment();
        seed_random(4321);
        hero_state = HeroState {};
        question_presenters = &presenters;
    }
    void TearDown() override
    {
        question_presenters = nullptr;
        hero_state = HeroState {};
    }

    // n items and a batch of them with the tag.
    void make_items(int n, int32_t tag = QuestionEntry::tag_level_test)
    {
        for (int i = 0; i < n; ++i) {
            const std::string name = "q" + std::to_string(i);
            items.push_back(
                std::make_unique<FakeItem>(name, std::vector<std::string> { "a" + std::to_string(i) }));
            (void)batch.push_tagged(items.back().get(), tag);
        }
    }
    // Begins a battle over the batch and the sources.
    void begin(int32_t health = 50, QuestionSource* c = nullptr, QuestionSource* d = nullptr,
        QuestionSource* e = nullptr)
    {
        battle.start(nullptr, &batch, c, d, e);
        HeroSnapshot snapshot;
        snapshot.health = health;
        battle.begin(snapshot, nullptr);
    }
    // One battle tick as the battle screen runs it: the stage, the rules, the animations,
    // then the box of the targeted question, the screen's only child.
    void tick(int count = 1)
    {
        for (int i = 0; i < count; ++i) {
            battle.scene().update();
            battle.step();
            battle.scene().animate();
            if (Screen* box = shown_box())
                box->update();
        }
    }
    // The box the battle screen shows: the current box of the target's presenter while the
    // target awaits an answer.
    Screen* shown_box()
    {
        QuestionLink* link = hero().target_link();
        if (link == nullptr || !link->is_awaiting() || link->presenter() == nullptr)
            return nullptr;
        return link->presenter()->current_box();
    }
    // Ticks until the test holds; false after the limit.
    bool tick_until(const std::function<bool()>& test, int limit = 5000)
    {
        for (int i = 0; i < limit; ++i) {
            if (test())
                return true;
            tick();
        }
        return test();
    }
    // Ticks until the hero has a target whose question the presenter shows.
    bool until_targeted(int limit = 5000)
    {
        return tick_until([&] { return target() != nullptr && presenter.takes_keys(); }, limit);
    }
    // Ticks until the hero and his target are free, so an answer is carried out at once.
    bool until_settled(int limit = 5000)
    {
        return tick_until(
            [&] { return target() != nullptr && !hero().is_busy() && !target()->is_busy(); }, limit);
    }
    // Ticks until no animation involves the hero.
    bool until_hero_free(int limit = 5000)
    {
        return tick_until([&] { return !hero().is_busy() && hero_actor().is_idle(); }, limit);
    }

    // The hand that beats the slime's: the player's left, up or right key.
    static int key_beating(ClashHand hand)
    {
        switch (hand) {
        case ClashHand::one:
            return SDLK_RIGHT;
        case ClashHand::two:
            return SDLK_LEFT;
        default:
            return SDLK_UP;
        }
    }
    ClashSlime* clash_target() { return dynamic_cast<ClashSlime*>(target()); }
    // Plays the three-way game of the targeted slime to its end, winning it by the hand
    // that beats the slime's; false when the game did not end.
    bool win_clash_game()
    {
        ClashSlime* slime = clash_target();
        if (slime == nullptr)
            return false;
        ClashPresenter& game = slime->clash_link().clash_presenter();
        if (!tick_until([&] { return game.slime_gauge().has_choice(); }))
            return false;
        game.screen().on_char(key_beating(game.slime_gauge().choice));
        return tick_until([&] { return !slime->is_active(); });
    }
    // Ticks until the hero's target carries a study question and is free to be answered;
    // three-way games on the way are won.
    bool next_question(int limit = 20)
    {
        for (int i = 0; i < limit; ++i) {
            if (!tick_until([&] { return target() != nullptr && !target()->is_busy() && !hero().is_busy(); }))
                return false;
            if (clash_target() == nullptr)
                return presenter.takes_keys();
            if (!win_clash_game())
                return false;
        }
        return false;
    }

    BattleModel& model() { return battle.model(); }
    HeroParticipant& hero() { return battle.hero(); }
    HeroActor& hero_actor() { return battle.scene().scene().hero_actor(); }
    QuestionSide& question_side() { return battle.model().question_side; }
    SupportSide& support_side() { return battle.model().support_side; }
    EchoSide& echo_side() { return battle.model().echo_side; }
    // The slime whose question is the hero's target, or none.
    SlimeParticipant* target()
    {
        QuestionLink* link = hero().target_link();
        return link != nullptr ? &link->slime() : nullptr;
    }
    // The answer of the targeted question.
    std::string answer_of_target() const { return presenter.item ? presenter.item->answer() : ""; }
    // Joins question slimes for the next k questions of the batch (each on a free slot).
    void spawn_questions(int k)
    {
        for (int i = 0; i < k; ++i)
            question_side().spawn();
    }

    FakePresenter presenter;
    FakePresenters presenters { presenter };
    std::vector<std::unique_ptr<FakeItem>> items;
    DeckBatch batch { EntryClass::word_reading };
    GridBattle battle { GridBattleStage::forest_background };
};
