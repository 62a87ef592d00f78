#pragma once

#include "base/random_range.h"
#include "gametypes/trainers/answer_box.h"
#include "learning/study_item.h"
#include "state/hero_state.h"
#include "state/settings.h"

#include "tests/support/euc_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace answer_box_fixture {

// A trainer screen that writes down what its boxes tell it.
class FakeTrainer : public AnswerBoxOwner {
public:
    bool is_closed() override { return closed; }
    bool show_details() override
    {
        events.push_back("details");
        return has_details;
    }
    void answer_right() override { events.push_back("right"); }
    void answer_wrong() override { events.push_back("wrong"); }
    void answer_retyped() override { events.push_back("retyped"); }
    void tick_children() override { ++ticks; }

    // The events since the last call, joined by blanks.
    std::string take_events()
    {
        std::string joined;
        for (const std::string& event : events)
            joined += (joined.empty() ? "" : " ") + event;
        events.clear();
        return joined;
    }

    bool closed = false;
    bool has_details = false;
    std::vector<std::string> events;
    int ticks = 0;
};

// A study item with an answer, lists A and B of further answers and another item to
// suggest; it keeps every text graded with a log line.
class FakeItem : public StudyItem {
public:
    explicit FakeItem(
        std::string answer, std::vector<std::string> list_a = {}, std::vector<std::string> list_b = {})
        : answer_(std::move(answer))
        , list_a_(std::move(list_a))
        , list_b_(std::move(list_b))
    {
    }
    const char* answer() const override { return answer_.c_str(); }
    int list_a_count() const override { return static_cast<int>(list_a_.size()); }
    const char* list_a_at(int i) const override { return list_a_[i].c_str(); }
    int list_b_count() const override { return static_cast<int>(list_b_.size()); }
    const char* list_b_at(int i) const override { return list_b_[i].c_str(); }
    StudyItem* pick_random_alternative() const override { return alternative; }
    AnswerGrade grade_and_log(const char* typed) override
    {
        logged.push_back(typed ? typed : "(null)");
        return StudyItem::grade_and_log(typed);
    }
    const char* name() const override { return answer_.c_str(); }
    const char* deck_id() const override { return "fake"; }

    StudyItem* alternative = nullptr;
    std::vector<std::string> logged;

private:
    std::string answer_;
    std::vector<std::string> list_a_;
    std::vector<std::string> list_b_;
};

// The suggestion accuracy as the hero state holds it; 100 makes every roll come out
// right and 0 every roll wrong.
inline void set_accuracy(int percent) { hero_state.set_word(HeroState::suggestion_accuracy_word, percent); }
inline int accuracy() { return hero_state.word(HeroState::suggestion_accuracy_word); }

// Each character of the text as a key character, as Screen::on_char gets it.
inline void type(AnswerBox& box, const std::string& text)
{
    for (const char c : text)
        box.on_char(static_cast<unsigned char>(c));
}

// Keeps the kana input mode and the accuracy of a test to the test.
class AnswerBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_mode_ = settings.kana_input_mode();
        saved_accuracy_ = accuracy();
        settings.set_kana_input_mode(false);
        set_accuracy(30);
        seed_random(1);
    }
    void TearDown() override
    {
        settings.set_kana_input_mode(saved_mode_);
        set_accuracy(saved_accuracy_);
    }

    FakeTrainer trainer;

private:
    bool saved_mode_ = false;
    int saved_accuracy_ = 0;
};

} // namespace answer_box_fixture
