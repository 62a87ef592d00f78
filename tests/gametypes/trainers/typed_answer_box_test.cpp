#include "gametypes/trainers/typed_answer_box.h"

#include "battle/scene/battle_actor.h"
#include "battle/scene/battle_place.h"

#include "tests/gametypes/trainers/answer_box_fixture.h"

#include <string>

namespace {

using namespace answer_box_fixture;

class TypedAnswerBoxTest : public AnswerBoxTest {
protected:
    TypedAnswerBoxTest()
    {
        box.expect(nullptr, &item);
        second.expect(nullptr, &item);
    }

    FakeItem item { "color", {}, { "colour" } };
    TypedAnswerBox box { trainer };
    SecondAnswerBox second { trainer };
};

TEST_F(TypedAnswerBoxTest, AnswerCharactersAreStoredLowerCasedAndOtherKeysPassOn)
{
    const struct {
        int key;
        const char* text;
        bool claimed;
    } cases[] = {
        { 'A', "a", true },
        { 'z', "z", true },
        { '7', "7", true },
        { '\'', "'", true },
        { ',', ",", true },
        { '-', "-", true },
        { '.', ".", true },
        { '_', "_", true },
        { '!', "", false },
        { '/', "", false },
        { 27, "", false }, // ESC reaches the battle screen
        { 273, "", false }, // an arrow key
        { backspace_char, "", true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        box.expect(nullptr, &item);
        box.answer_claimed = 0;
        box.on_char(c.key);
        EXPECT_STREQ(box.text(), c.text);
        EXPECT_EQ(box.answer_claimed != 0, c.claimed);
    }
}

TEST_F(TypedAnswerBoxTest, TheTextStopsWhereTheBoxIsFullAndBackspaceTakesOneBack)
{
    type(box, std::string(answer_text_bytes + 40, 'q'));
    EXPECT_EQ(box.length, answer_text_bytes - 1);
    EXPECT_EQ(std::string(box.text()), std::string(answer_text_bytes - 1, 'q'));
    box.on_char(backspace_char);
    box.on_key_repeat(delete_char_code); // a held Delete keeps deleting
    EXPECT_EQ(box.length, answer_text_bytes - 3);
    type(box, std::string(answer_text_bytes, backspace_char));
    EXPECT_EQ(box.length, 0);
    EXPECT_STREQ(box.text(), "");
}

TEST_F(TypedAnswerBoxTest, EnterOnAnEmptyBoxAsksAgainBeforeGradingTheEmptyAnswer)
{
    box.on_char(enter_char);
    EXPECT_EQ(box.progress.ask_again, 1);
    EXPECT_TRUE(item.logged.empty());
    EXPECT_EQ(trainer.take_events(), "");
    // A letter removes the marker; deleting it leaves the box empty without the marker.
    box.on_char('x');
    EXPECT_EQ(box.progress.ask_again, 0);
    box.on_char(backspace_char);
    box.on_char(enter_char);
    box.on_char(enter_char);
    EXPECT_EQ(item.logged, std::vector<std::string> { "" });
    EXPECT_EQ(trainer.take_events(), "wrong");
}

TEST_F(TypedAnswerBoxTest, RightAnswersReportByTheirKey)
{
    const struct {
        int key;
        bool has_details;
        const char* events;
        const char* after_second_enter;
    } cases[] = {
        // Space reports at once; Enter asks for the details box first.
        { space_char, true, "right", "right" },
        { enter_char, false, "details right", "right" },
        { keypad_enter_char, false, "details right", "right" },
        // The details box took over: the box waits, and its next submit reports right.
        { enter_char, true, "details", "right" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        box.expect(nullptr, &item);
        trainer.has_details = c.has_details;
        type(box, "Color");
        box.on_char(c.key);
        EXPECT_EQ(trainer.take_events(), c.events);
        if (box.progress.answer_submitted) {
            box.on_char(enter_char);
            EXPECT_EQ(trainer.take_events(), c.after_second_enter);
        }
    }
    EXPECT_EQ(item.logged.size(), 4u);
}

TEST_F(TypedAnswerBoxTest, AnAcceptedVariantShowsTheMainAnswerAndWaitsForOneMoreSubmit)
{
    type(box, "colour");
    box.on_char(enter_char);
    EXPECT_STREQ(box.text(), "color");
    EXPECT_EQ(box.progress.answer_submitted, 1);
    EXPECT_EQ(trainer.take_events(), "details");
    type(box, "xyz"); // typing is over
    EXPECT_STREQ(box.text(), "color");
    box.on_char(space_char);
    EXPECT_EQ(trainer.take_events(), "right");
    EXPECT_EQ(item.logged, std::vector<std::string> { "colour" });
}

TEST_F(TypedAnswerBoxTest, AWrongAnswerIsLoggedAndReported)
{
    type(box, "colr");
    box.on_char(space_char);
    EXPECT_EQ(trainer.take_events(), "wrong");
    EXPECT_EQ(item.logged, std::vector<std::string> { "colr" });
}

TEST_F(TypedAnswerBoxTest, ThreeSuggestionsAtMostAndTheTrueAnswerOnlyOnce)
{
    FakeItem other("red");
    item.alternative = &other;
    set_accuracy(100); // every roll comes out right
    box.on_char(tab_char);
    EXPECT_STREQ(box.text(), "color");
    EXPECT_EQ(box.progress.hint_shown, 1);
    box.on_char('+');
    EXPECT_STREQ(box.text(), "red"); // the true answer was shown already
    box.on_char(tab_char);
    EXPECT_STREQ(box.text(), "red");
    EXPECT_EQ(box.progress.hint_count, 3);
    box.on_char(tab_char);
    EXPECT_STREQ(box.text(), "");
    EXPECT_EQ(box.progress.ask_again, 1);
    EXPECT_EQ(box.progress.hint_shown, 0);
    EXPECT_TRUE(item.logged.empty());

    // Without another item of the material the suggestion is the fallback.
    item.alternative = nullptr;
    set_accuracy(30);
    box.expect(nullptr, &item);
    set_accuracy(0);
    box.on_char(tab_char);
    EXPECT_STREQ(box.text(), "potato");
}

TEST_F(TypedAnswerBoxTest, SuggestionsMoveTheAccuracy)
{
    FakeItem other("red");
    item.alternative = &other;
    const struct {
        const char* what;
        int start;
        bool true_suggestion;
        std::string keys;
        int accuracy;
        const char* events;
    } cases[] = {
        // Typing over a suggestion passes it: -5 when it was true, +1 when it was not.
        { "typed over true", 40, true, "c", 35, "" },
        { "typed over false", 40, false, "c", 41, "" },
        { "deleted false", 40, false, std::string(1, backspace_char), 41, "" },
        { "replaced true", 40, true, std::string(1, tab_char), 35, "" },
        // An answer after any suggestion: +5 when right, -40 when wrong.
        { "right after one", 40, false, "\bcolor ", 46, "right" },
        { "wrong after one", 40, true, "colr ", 10, "wrong" },
        // A computed accuracy is clamped, never reset: 10 - 5 stays 10, 68 + 5 is 70.
        { "clamped low", 10, true, "c", 10, "" },
        { "clamped high", 68, true, " ", 70, "right" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        box.expect(nullptr, &item);
        set_accuracy(c.true_suggestion ? 100 : 0);
        box.on_char(tab_char);
        set_accuracy(c.start);
        type(box, c.keys);
        EXPECT_EQ(accuracy(), c.accuracy);
        EXPECT_EQ(trainer.take_events(), c.events);
    }
}

TEST_F(TypedAnswerBoxTest, AClosedScreenGivesNoSuggestion)
{
    trainer.closed = true;
    box.on_char(enter_char);
    ASSERT_EQ(box.progress.ask_again, 1);
    box.answer_claimed = 0;
    box.on_char(tab_char);
    EXPECT_EQ(box.answer_claimed, 0);
    EXPECT_EQ(box.progress.hint_count, 0);
    EXPECT_EQ(box.progress.ask_again, 0);
    EXPECT_STREQ(box.text(), "");
}

TEST_F(TypedAnswerBoxTest, TheRetypeBoxTakesOnlyTheNextRightCharacter)
{
    type(second, "cxoYlqo");
    EXPECT_STREQ(second.text(), "colo");
    second.on_char(enter_char); // a beginning that is not the answer does nothing
    EXPECT_EQ(trainer.take_events(), "");
    second.on_char(backspace_char);
    type(second, "or");
    EXPECT_STREQ(second.text(), "color");
    second.on_char(space_char);
    EXPECT_EQ(trainer.take_events(), "retyped");
    EXPECT_TRUE(item.logged.empty());
}

TEST_F(TypedAnswerBoxTest, BoxesStandByTheirAnchorAndKeepInsideTheRightEdge)
{
    // The hero's actor in battles; here an actor that stands on a place.
    struct Actor : BattleActor {
        void collect(DrawList&) override { }
        int32_t spread_height() const override { return 12; }
    } actor;
    BattlePlace place(300, -7, 20);
    EXPECT_EQ(box.centre_x(), 664);
    EXPECT_EQ(box.centre_y(), 240);
    type(box, std::string(20, 'a')); // 320 pixels wide
    EXPECT_EQ(box.centre_x(), 784 - 160);
    EXPECT_EQ(box.placement.x(), 784 - 160);
    EXPECT_EQ(box.placement.right(), 784 - 160 + 320);
    EXPECT_EQ(box.placement.bottom(), 240 + 16);

    box.expect(&actor, &item);
    actor.anchor_to(&place);
    EXPECT_EQ(box.centre_x(), 300);
    EXPECT_EQ(box.centre_y(), -3 - 20 - 12 + 440); // z / 2 truncates toward zero
    // An actor without a place stands at (0, 0, 0).
    actor.anchor_to(nullptr);
    EXPECT_EQ(box.centre_x(), 0);
    EXPECT_EQ(box.centre_y(), 440 - 12);
    // The retype box is as wide as the text it guides to.
    EXPECT_EQ(second.width(), 16 * 5);
}

} // namespace
