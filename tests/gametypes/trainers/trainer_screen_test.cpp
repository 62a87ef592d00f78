/*
 * Types romaji into trainer screens built on the spot, without decks, and checks what the owner
 * hears and which box comes next. A space submits an answer, and Enter submits it and asks for the
 * details if the screen has them. In the standard flow a wrong answer is reported and then retyped
 * in the second box, in the kana_fill flow it is kept quiet until the retype, and in the
 * kanji_group flow it also opens a window over the current screen. The window passes keys on to
 * the box below it, so the group tests send keys through current_screen.
 */
#include "gametypes/trainers/trainer_screens.h"
#include "learning/kanji_decks.h"
#include "learning/kanji_keyword_item.h"
#include "learning/study_tables.h"

#include "tests/gametypes/trainers/trainer_fixture.h"

#include <functional>
#include <memory>

namespace {

using namespace trainer_fixture;

// Needs no setup beyond the base: the tests build their screens as locals and leave the global
// trainer_screens set alone.
class TrainerScreenTest : public TrainerTest { };

// One screen of each box kind, made fresh for a case.
struct ScreenCase {
    const char* name;
    // Called once for each pass, so no state of an earlier screen can help a case along.
    std::function<std::unique_ptr<TrainerScreen>()> make;
    // Answers typed right and wrong, in romaji.
    const char* answer;
    // The keys without the submitting space, which the test adds. They differ from the answer for
    // kana items: "ka" is typed for カ.
    const char* right_keys;
};

std::vector<ScreenCase> standard_screens()
{
    return {
        { "typed", [] { return std::make_unique<KanaRecognitionScreen>(2, 3); }, "ka", "ka" },
        { "kana", [] { return std::make_unique<WordReadingScreen>(); }, "カ", "ka" },
        { "kana pair", [] { return std::make_unique<GrammarScreen>(5); }, "カ", "ka" },
    };
}

TEST_F(TrainerScreenTest, AWrongAnswerRetypedIsReportedAsBothAndAsksTheSameItemAgain)
{
    for (const ScreenCase& c : standard_screens()) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<TrainerScreen> screen = c.make();
        // Kana answers are converted with euc() and the romaji one is passed as it is. Wrapping
        // "ka" in a std::string makes this a comparison of characters; two const char pointers
        // would compare by address.
        FakeItem item(c.answer == std::string("ka") ? c.answer : euc(c.answer));
        screen->start(&owner, &hero, &slime, &item);
        ASSERT_EQ(screen->current_box(), screen->first_box());

        // "xo" is wrong for each case and the space submits it. The report goes out at once,
        // before the retype.
        type(*screen, "xo ");
        EXPECT_EQ(owner.take_events(), "wrong");
        EXPECT_TRUE(screen->is_retyping());
        EXPECT_EQ(screen->current_box(), screen->second_box());
        EXPECT_TRUE(screen->question_widget().is_moving()) << "the question goes to the retype box";

        // A correct retype is not a right answer: it reports "retyped" and returns to an empty
        // first box with the same item, so the player still has to answer it.
        type(*screen, std::string(c.right_keys) + " ");
        EXPECT_EQ(owner.take_events(), "retyped");
        EXPECT_FALSE(screen->is_retyping());
        EXPECT_EQ(screen->current_box(), screen->first_box());
        EXPECT_EQ(screen->item(), &item);
        EXPECT_EQ(std::string(screen->first_box()->text()), "");

        type(*screen, std::string(c.right_keys) + " ");
        EXPECT_EQ(owner.take_events(), "right");
        EXPECT_EQ(screen->current_box(), nullptr) << "answered, without details";
        // One after_answer() for each submitted answer: wrong, retyped and right make 3. The count
        // is reset below because the owner is shared by all the cases.
        EXPECT_EQ(owner.afters, 3);
        owner.afters = 0;
    }
}

TEST_F(TrainerScreenTest, TheKanaFillsReportAWrongAnswerRetypedAsOneRightAnswer)
{
    const struct {
        const char* name;
        std::function<std::unique_ptr<TrainerScreen>()> make;
        // True where the item's answer is kana and must go through euc(), false where it is plain
        // romaji. The typed keys are "ka" either way.
        bool kana;
    } cases[] = {
        { "kana sound", [] { return std::make_unique<KanaSoundScreen>(); }, false },
        { "katakana fill", [] { return std::make_unique<EnglishFillScreen>(2, 4); }, true },
        { "loanword fill", [] { return std::make_unique<LoanwordFillScreen>(); }, false },
        { "hiragana fill", [] { return std::make_unique<EnglishFillScreen>(3, 5); }, true },
        { "kana intro", [] { return std::make_unique<KanaIntroScreen>(); }, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<TrainerScreen> screen = c.make();
        // The checks below hold for this flow only; in the standard flow the same keys would
        // report "wrong" first.
        ASSERT_EQ(screen->flow(), TrainerFlow::kana_fill);
        FakeItem item(c.kana ? euc("カ") : "ka");
        screen->start(&owner, &hero, &slime, &item);
        type(*screen, "xo ");
        // The wrong answer moves the screen to the retype box without a word to the owner. Only
        // the retype is reported, and as "right", so the slime's question ends there and is not
        // asked again.
        EXPECT_EQ(owner.take_events(), "");
        EXPECT_EQ(screen->current_box(), screen->second_box());
        EXPECT_FALSE(screen->question_widget().is_moving()) << "the question stays by the slime";
        EXPECT_FALSE(screen->text_accepted());
        // Typed without the space, to show that text_accepted() follows the text in the box and
        // does not wait for it to be submitted.
        type(*screen, "ka");
        EXPECT_TRUE(screen->text_accepted()) << "the extra shows before the answer is submitted";
        type(*screen, " ");
        EXPECT_EQ(owner.take_events(), "right");
        EXPECT_FALSE(screen->is_retyping());
        EXPECT_EQ(screen->current_box(), nullptr);
    }
}

TEST_F(TrainerScreenTest, EnterOnARightAnswerShowsTheDetailsOfAnUnhintedReadingFirst)
{
    UnhintedReadingScreen screen(8);
    FakeItem item(euc("カ"));
    // The same right answer is submitted in two ways: a space counts it at once, while Enter puts
    // the details box in between.
    const struct {
        const char* submit;
        bool details;
    } cases[] = { { " ", false }, { "\r", true } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.details);
        // Restarting the same screen must clear the answered state of the case before, or the
        // second round would have no box to type into.
        screen.start(&owner, &hero, &slime, &item);
        type(screen, std::string("ka") + c.submit);
        if (c.details) {
            EXPECT_EQ(owner.take_events(), "") << "nothing counts while the details show";
            EXPECT_EQ(screen.current_box(), screen.details_box());
            // The second Enter goes to the details box, which is now the current one, and lets the
            // held back "right" through.
            type(screen, "\r");
        }
        EXPECT_EQ(owner.take_events(), "right");
        EXPECT_TRUE(screen.is_answered());
    }
    // A screen without a details box reports Enter on a right answer at once.
    WordReadingScreen plain;
    plain.start(&owner, &hero, &slime, &item);
    type(plain, "ka\r");
    EXPECT_EQ(owner.take_events(), "right");
    EXPECT_EQ(plain.current_box(), nullptr);
}

TEST_F(TrainerScreenTest, AClosedScreenGivesOneAttemptWithoutSuggestionsOrDetails)
{
    UnhintedReadingScreen screen(8);
    FakeItem item(euc("カ"));
    screen.start(&owner, &hero, &slime, &item);
    // Closing before an answer keeps the first box open for one attempt. What goes is the help
    // around it: suggestions, details and the retype.
    screen.close();
    EXPECT_EQ(screen.current_box(), screen.first_box()) << "closed before an answer";
    type(screen, "\t");
    EXPECT_EQ(std::string(screen.first_box()->text()), "") << "no suggestion";
    EXPECT_FALSE(screen.show_details());
    type(screen, "xo ");
    EXPECT_EQ(owner.take_events(), "wrong");
    // On an open screen the same keys would lead to the second box. Here a null current box means
    // that the question is over.
    EXPECT_EQ(screen.current_box(), nullptr) << "no retype box";

    // start() opens a closed screen again, so it has to be closed once more to try a right answer.
    screen.start(&owner, &hero, &slime, &item);
    screen.close();
    // Enter would show the details on an open screen. On a closed one it has to report "right"
    // immediately.
    type(screen, "ka\r");
    EXPECT_EQ(owner.take_events(), "right");
    EXPECT_EQ(screen.current_box(), nullptr);
}

TEST_F(TrainerScreenTest, AReportWithoutOwnerStillMovesTheScreenOn)
{
    KanaRecognitionScreen screen(2, 3);
    FakeItem item("ka");
    screen.start(nullptr, &hero, &slime, &item);
    type(screen, "xo ");
    EXPECT_EQ(screen.current_box(), screen.second_box());
    // Must also cope with a null owner, and must leave the retype going. Had it gone back to the
    // first box, the "ka " below would be a right answer there and leave no current box.
    screen.answer_other();
    type(screen, "ka ");
    EXPECT_EQ(screen.current_box(), screen.first_box());
}

TEST_F(TrainerScreenTest, ALaunchStartsAfreshWhateverThePreviousQuestionLeft)
{
    KanaRecognitionScreen screen(2, 3);
    FakeItem first("ka");
    FakeItem second("ki");
    screen.start(&owner, &hero, &slime, &first);
    type(screen, "xo ");
    type(screen, "k");
    // The screen is now retyping, has a lone "k" in its second box and is closed. The next start()
    // has to undo all three.
    screen.close();
    ASSERT_TRUE(screen.is_retyping());

    StandingActor other_slime(200, 0, 128);
    screen.start(&owner, &hero, &other_slime, &second);
    EXPECT_FALSE(screen.is_retyping());
    EXPECT_FALSE(screen.is_closed());
    EXPECT_FALSE(screen.is_answered());
    EXPECT_EQ(screen.current_box(), screen.first_box());
    EXPECT_EQ(screen.item(), &second);
    EXPECT_EQ(screen.first_box()->item, &second);
    EXPECT_EQ(screen.second_box()->item, &second);
    EXPECT_EQ(std::string(screen.first_box()->text()), "");
    EXPECT_EQ(screen.second_box()->length, 0);
    EXPECT_EQ(screen.question_widget().actor_anchor(), &other_slime);
    EXPECT_FALSE(screen.question_widget().is_moving());
    // Throws away the "wrong" of the first question, so that the last check sees only the report
    // for the second.
    owner.take_events();
    type(screen, "ki ");
    EXPECT_EQ(owner.take_events(), "right");
}

TEST_F(TrainerScreenTest, OneWidgetIsTheOnlyChildAndTheMeaningScreensShowTheirOwn)
{
    const struct {
        // Selects which of the screen's two widgets is its child; the row { 0, 12 } must show the
        // second one.
        int shows_first;
        int kind;
    } cases[] = { { 1, 8 }, { 0, 12 } };
    for (const auto& c : cases) {
        MeaningScreen screen(c.kind, c.shows_first);
        FakeItem item("one");
        screen.start(&owner, &hero, &slime, &item);
        EXPECT_EQ(screen.child_count(), 1);
        // Index 1 lies past the only child and must give null, not the widget that is hidden.
        EXPECT_EQ(screen.child_at(1), nullptr);
        ScreenWidget* shown = c.shows_first ? static_cast<ScreenWidget*>(&screen.first_widget)
                                            : static_cast<ScreenWidget*>(&screen.second_widget);
        EXPECT_EQ(screen.child_at(0), shown);
        EXPECT_EQ(screen.question_kind(), c.kind);
        // Both widgets are anchored to the slime, the hidden one included, whichever of them is
        // shown.
        EXPECT_EQ(screen.first_widget.actor_anchor(), &slime);
        EXPECT_EQ(screen.second_widget.actor_anchor(), &slime);
    }
}

TEST_F(TrainerScreenTest, TheQuestionStandsAboveTheSlimeAndGlidesToTheRetypeBoxOnlyWhileABoxTicks)
{
    KanaRecognitionScreen screen(2, 3);
    FakeItem item("ka");
    screen.start(&owner, &hero, &slime, &item);
    QuestionWidget& widget = screen.question_widget();
    // Centred on the slime, its bottom where texts rise above it.
    EXPECT_EQ(widget.x(), 480);
    // The slime's foot is at 360 + 120 / 2 = 420 and its spread height is 128, so the bottom of
    // the question comes to 292.
    EXPECT_EQ(widget.y(), 360 + 120 / 2 - 128);

    type(screen, "xo ");
    AnswerBox& retype = *screen.second_box();
    ASSERT_TRUE(widget.is_moving());
    // The glide advances with the updates of the retype box, not of the widget. Nine of them are
    // enough to finish it, and the widget then stands still at its new place.
    for (int i = 0; i < 9; ++i)
        retype.update();
    EXPECT_FALSE(widget.is_moving());
    // Its right edge 112 pixels left of the box, its bottom 150 below the box's line.
    EXPECT_EQ(widget.right(), retype.centre_x() - 112);
    EXPECT_EQ(widget.bottom(), retype.centre_y() + 150);
}

// A kanji that no group holds.
const KanjiRecord lonely_kanji = { "\xb0\xa1", "\xa5\xa2", {}, "lonely", {}, {}, {}, {}, {} };

class KanjiGroupTest : public TrainerTest {
protected:
    void SetUp() override
    {
        TrainerTest::SetUp();
        // The window opened over the screen below finds the current box as that screen's child.
        // Without this link, keys sent to the window would have no box to reach.
        below.shown = &screen;
    }

    // The first kanji of group 2 and its keyword.
    const KanjiLesson& group = KanjiLessonTable.lessons[2];
    // The kanji at index 1 of the group, which is the index the window is expected to open at.
    KanjiKeywordItem member { group.kanji[1] };
    KanjiKeywordScreen screen { TrainerFlow::kanji_group };
};

TEST_F(KanjiGroupTest, AWrongAnswerOpensTheGroupAtTheKanjiAndTheRetypeClosesIt)
{
    screen.start(&owner, &hero, &slime, &member);
    type(screen, "zzz ");
    EXPECT_EQ(owner.take_events(), "wrong");
    ASSERT_EQ(current_screen, &screen.group_window);
    // The window remembers the screen it covers, which is how that one can become current again
    // when the retype is done.
    EXPECT_EQ(screen.group_window.parent, &below);
    EXPECT_EQ(screen.group_window.kanji_index, 1);
    ASSERT_NE(screen.group_window.kanji_list, nullptr);
    EXPECT_EQ(screen.group_window.kanji_list->kanji_count(), group.count);

    // Keys other than the arrows and TAB reach the retype box below the window.
    for (const char c : std::string(group.kanji[1]->keyword) + " ")
        current_screen->on_char(static_cast<unsigned char>(c));
    EXPECT_EQ(owner.take_events(), "retyped");
    // The correct retype closes the window as well, although the keys were sent to the window and
    // only passed through it.
    EXPECT_EQ(current_screen, &below);
}

TEST_F(KanjiGroupTest, EnterOnARightAnswerShowsTheGroupAndTheNextEnterCounts)
{
    screen.start(&owner, &hero, &slime, &member);
    type(screen, std::string(group.kanji[1]->keyword) + "\r");
    // The right answer is held back while the group shows; the Enter sent to the window then
    // counts it and closes the window.
    EXPECT_EQ(owner.take_events(), "");
    ASSERT_EQ(current_screen, &screen.group_window);
    current_screen->on_char('\r');
    EXPECT_EQ(owner.take_events(), "right");
    EXPECT_EQ(current_screen, &below);
    EXPECT_EQ(screen.current_box(), nullptr);
}

TEST_F(KanjiGroupTest, AKanjiInNoGroupOpensNothingAndIsRetypedAsUsual)
{
    KanjiKeywordItem lonely(&lonely_kanji);
    screen.start(&owner, &hero, &slime, &lonely);
    type(screen, "zzz ");
    EXPECT_EQ(owner.take_events(), "wrong");
    EXPECT_EQ(current_screen, &below);
    // No window is open, so the keys can go straight to the screen's current box.
    type(screen, "lonely ");
    EXPECT_EQ(owner.take_events(), "retyped");
}

TEST_F(KanjiGroupTest, TheFourthBatchScreenNeverOpensTheGroup)
{
    KanjiKeywordScreen level { TrainerFlow::standard };
    level.start(&owner, &hero, &slime, &member);
    type(level, "zzz ");
    EXPECT_EQ(owner.take_events(), "wrong");
    EXPECT_EQ(current_screen, &below);
    // Enter on a correct retype reports at once here. The same kanji would bring up the window in
    // the kanji_group flow, so it is the flow and not the item that decides.
    type(level, std::string(group.kanji[1]->keyword) + "\r");
    EXPECT_EQ(owner.take_events(), "retyped");
}

// Accepts the kanji of the given members of group 2 only.
class SomeKanji : public IntroducedKanjiCheck {
public:
    explicit SomeKanji(std::vector<int> members)
        : members_(std::move(members))
    {
    }
    // Compares the characters, so the window may pass any pointer to the same kanji. An empty
    // member list accepts nothing.
    bool introduced_or_unlisted(const char* kanji) const override
    {
        for (const int m : members_)
            if (std::string(KanjiLessonTable.lessons[2].kanji[m]->kanji) == kanji)
                return true;
        return false;
    }

private:
    // Indexes into the kanji of group 2. They are not range checked, so callers must stay below
    // the group's count.
    std::vector<int> members_;
};

TEST_F(KanjiGroupTest, TheWindowStepsOnlyToKanjiTheDeckHasIntroduced)
{
    // The rows below use index 3, and the last row needs a final index apart from 0, so a shorter
    // group would make them meaningless.
    ASSERT_GE(group.count, 4);
    const int last = group.count - 1;
    const struct {
        std::vector<int> accepted;
        int start;
        int key;
        int expected;
    } cases[] = {
        { { 0, 1, 3 }, 1, SDLK_RIGHT, 3 },
        { { 0, 1, 3 }, 1, SDLK_LEFT, 0 },
        { { 1, 3 }, 1, SDLK_LEFT, 1 }, // none before it: it stays
        { { 1, 3 }, 3, SDLK_RIGHT, 3 }, // the last accepted one: it stays
        { { 1, 3 }, 3, '\t', 1 }, // TAB wraps to the first accepted one
        { {}, 1, '\t', 1 }, // none accepted: nothing moves
        { { 0, last }, last, '\t', 0 },
    };
    // In the first row the window starts at 1, the right arrow skips 2 because it is not accepted,
    // and the index lands on 3. The arrows stop at the ends, while TAB from 3 wraps round to 1.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        SomeKanji check(c.accepted);
        screen.group_window.set_filter(&check);
        // The kanji asked decides where the window opens, so the wrong answer below puts it at
        // c.start.
        KanjiKeywordItem asked(group.kanji[c.start]);
        screen.start(&owner, &hero, &slime, &asked);
        type(screen, "zzz ");
        ASSERT_EQ(current_screen, &screen.group_window);
        // Sent to the window and not through type(), which would hand the key to the box and cut
        // an arrow's key code down to a char.
        current_screen->on_char(c.key);
        EXPECT_EQ(screen.group_window.kanji_index, c.expected);
        screen.answer_other();
        EXPECT_EQ(current_screen, &below) << "the side window closes with the question";
        // The check lives only for this pass, so the window must let go of its pointer before the
        // check is destroyed.
        screen.group_window.set_filter(nullptr);
    }
    // The reports of the rounds are not what this test is about, so they are dropped unread.
    owner.take_events();
}

} // namespace
