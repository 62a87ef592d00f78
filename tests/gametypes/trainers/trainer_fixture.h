#pragma once

#include "battle/question_presenter.h"
#include "battle/scene/battle_actor.h"
#include "battle/scene/battle_place.h"
#include "gametypes/trainers/trainer_screen.h"
#include "shell/screens/run_state.h"

#include "tests/gametypes/trainers/answer_box_fixture.h"

#include <string>
#include <vector>

namespace trainer_fixture {

using answer_box_fixture::FakeItem;

// What a question link hears from its trainer screen.
class FakeOwner : public QuestionOwner {
public:
    void on_right() override { events.push_back("right"); }
    void on_wrong() override { events.push_back("wrong"); }
    void on_retyped() override { events.push_back("retyped"); }
    void on_other() override { events.push_back("other"); }
    void after_answer() override { ++afters; }

    std::string take_events()
    {
        std::string joined;
        for (const std::string& event : events)
            joined += (joined.empty() ? "" : " ") + event;
        events.clear();
        return joined;
    }

    std::vector<std::string> events;
    int afters = 0;
};

// An actor standing on a place of its own: its foot at x, 360 + z / 2.
class StandingActor : public BattleActor {
public:
    StandingActor(int x, int z, int spread)
        : place_(x, z, 0)
        , spread_(spread)
    {
        anchor_to(&place_);
    }
    void collect(DrawList&) override { }
    int32_t spread_height() const override { return spread_; }

private:
    BattlePlace place_;
    int32_t spread_;
};

// Each character of the text as a key character into the screen's current box.
inline void type(TrainerScreen& screen, const std::string& keys)
{
    for (const char c : keys)
        if (Screen* box = screen.current_box())
            box->on_char(static_cast<unsigned char>(c));
}

// The hero stands at the right with the slime in front of it; romaji typing; the current
// screen is a screen below that windows open over.
class TrainerTest : public answer_box_fixture::AnswerBoxTest {
protected:
    // The battle screen as the windows over it see it: the shown question's current box is its
    // only child.
    class Below : public Screen {
    public:
        void draw() override { }
        int child_count() const override { return shown && shown->current_box() ? 1 : 0; }
        Screen* child_at(int index) override { return index == 0 && shown ? shown->current_box() : nullptr; }

        TrainerScreen* shown = nullptr;
    };

    void SetUp() override
    {
        AnswerBoxTest::SetUp();
        saved_screen_ = current_screen;
        current_screen = &below;
    }
    void TearDown() override
    {
        current_screen = saved_screen_;
        AnswerBoxTest::TearDown();
    }

    FakeOwner owner;
    StandingActor hero { 680, 40, 120 };
    StandingActor slime { 480, 120, 128 };
    Below below;

private:
    Screen* saved_screen_ = nullptr;
};

} // namespace trainer_fixture
