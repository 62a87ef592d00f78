/*
 * Checks how a deck picks its next question: ranges limit which items may come up, choosers try
 * their candidates in a set order, and a session queue holds what was handed out. A chosen item
 * stays taken until reset_session() frees it and empties the queue, so tests call that between
 * sessions and leave it out when a deck should run dry. Items are named by position from zero,
 * while registry records are numbered from one: record(4) belongs to "i3". Fixture helpers such as
 * make_due() put items into the state that a chooser looks for.
 */
#include "deck_fixtures.h"
#include "learning/kana_decks.h"
#include "learning/kanji_decks.h"
#include "learning/vocabulary_decks.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <set>

namespace {

// SetUp() starts the clock at this same value, so an item introduced at t0 counts as seen just
// now. It is far enough above zero for times such as t0 - 100 to stay valid in an unsigned type.
constexpr uint32_t t0 = 10000000;

class DeckTest : public testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so study state starts from t0 whichever test
    // ran before.
    void SetUp() override { reset_learning_environment(t0); }

    // Introduced and answered right just now: held back, never chosen by priority.
    static void make_held(Deck& deck, int i) { introduce(deck, i, t0); }
};

TEST_F(DeckTest, RangesAreClippedToTheActiveItems)
{
    // An end outside the deck falls back to the deck's own bound: a start of -3 becomes 0, an end
    // of 12 becomes 10, and a start equal to the item count also becomes 0. Negative ends differ
    // by range: -4 opens range A up to 10 but stays -4 in range B, which leaves B empty. Reversed
    // ends inside the deck are kept, so code that walks a range must cope with low above high.
    const struct {
        const char* what;
        bool a, b;
        int a_start, a_end, b_start, b_end;
        int low_a, high_a, low_b, high_b;
    } cases[] = {
        { "no ranges", false, false, 3, 4, 5, 6, 0, 10, 0, 10 },
        { "inside", true, true, 2, 5, 1, 7, 2, 5, 1, 7 },
        { "past the ends", true, true, -3, 12, 10, 10, 0, 10, 0, 10 },
        { "negative ends", true, true, 0, -4, 0, -4, 0, 10, 0, -4 },
        { "reversed", true, true, 7, 3, 8, 2, 7, 3, 8, 2 },
        { "extremes", true, true, INT_MAX, INT_MIN, INT_MIN, INT_MAX, 0, 10, 0, 10 },
        { "only B", false, true, 2, 5, 4, 9, 0, 10, 4, 9 },
    };
    FakeDeck deck(10);
    FakeRangeProvider provider;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        provider = FakeRangeProvider {};
        provider.range_a = c.a;
        provider.range_b = c.b;
        provider.a_start = c.a_start;
        provider.a_end = c.a_end;
        provider.b_start = c.b_start;
        provider.b_end = c.b_end;
        deck.set_range_provider(&provider);
        EXPECT_EQ(deck.has_range_a(), c.a);
        EXPECT_EQ(deck.has_range_b(), c.b);
        EXPECT_EQ(deck.range_a_low(), c.low_a);
        EXPECT_EQ(deck.range_a_high(), c.high_a);
        EXPECT_EQ(deck.range_b_low(), c.low_b);
        EXPECT_EQ(deck.range_b_high(), c.high_b);
    }
    // Without a provider both ranges are off and the whole deck is open again.
    deck.set_range_provider(nullptr);
    EXPECT_FALSE(deck.has_range_a());
    EXPECT_EQ(deck.range_b_high(), 10);
}

TEST_F(DeckTest, SplitPointsAndLevelEnds)
{
    FakeDeck deck(10);
    // Rows hold an index, a number of parts and the expected position. The usual rule is index *
    // count / parts, rounded down: 1 of 3 gives 10 / 3 = 3. The last index gives the item count,
    // so 2 of 3 is 10 and not 6. Zero parts must not lead to a division. INT_MAX - 2 of INT_MAX
    // gives 9 only if the product with 10 is not cut to 32 bits.
    const int splits[][3] = {
        { 0, 1, 10 },
        { 0, 2, 0 },
        { 1, 3, 3 },
        { 2, 3, 10 },
        { 1, 4, 2 },
        { 2, 4, 5 },
        { -1, 5, 0 },
        { 5, 0, 10 },
        { 1, INT_MAX, 0 },
        { INT_MAX - 2, INT_MAX, 9 },
        { INT_MIN, INT_MIN, 10 },
    };
    for (const auto& s : splits)
        EXPECT_EQ(deck.split_point(s[0], s[1]), s[2]) << s[0] << " of " << s[1];
    // The fake deck acts as a single level that holds all its items: levels 1 and 7 both end at
    // 10, while zero and below end at 0.
    EXPECT_EQ(deck.level_end(0), 0);
    EXPECT_EQ(deck.level_end(-5), 0);
    EXPECT_EQ(deck.level_end(1), 10);
    EXPECT_EQ(deck.level_end(7), 10);

    // The kanji keyword deck's 80 levels hold 25 kanji each.
    KanjiKeywordDeck keywords;
    // With as many parts as the deck has levels, positions follow the levels: 1 of 80 is 25, where
    // the proportional rule would give 1972 / 80 = 24. With 40 parts the proportional rule is
    // back: 1972 / 40 = 49. The last part ends with the deck at 1972, not at 79 * 25 = 1975. A
    // negative index is not clipped here, so -1 gives -25.
    const int keyword_splits[][3] = {
        { 1, 80, 25 },
        { 78, 80, 1950 },
        { 79, 80, 1972 },
        { -1, 80, -25 },
        { 1, 40, 49 },
        { INT_MAX, 80, 1972 },
    };
    for (const auto& s : keyword_splits)
        EXPECT_EQ(keywords.split_point(s[0], s[1]), s[2]) << s[0] << " of " << s[1];
}

TEST_F(DeckTest, ChooseNextTakesTheBestOfRangeAThenOfRangeB)
{
    FakeDeck deck(10);
    FakeRangeProvider provider;
    // Range A lies inside range B, so items 5 to 9 can be reached through B alone.
    provider.set_range_a(0, 5);
    provider.set_range_b(0, 10);
    deck.set_range_provider(&provider);
    EXPECT_EQ(deck.choose_next(), nullptr);
    // A negative best priority stands for "no candidate"; nothing has been introduced yet.
    EXPECT_LT(deck.best_priority(), 0.0);

    make_due(deck, 7, t0); // in range B only
    make_urgent(deck, 8, t0); // rated higher, but range A comes first while it has a candidate
    make_due(deck, 2, t0);
    make_held(deck, 3);
    EXPECT_GT(deck.best_priority(), 0.0);
    // i2 is the one candidate in A, since i3 is held back. After it B is searched by rating, which
    // puts i8 before i7. The dash is what entry_name() gives for a null entry.
    const char* expected[] = { "i2", "i8", "i7", "-" };
    for (const char* name : expected) {
        QuestionEntry* entry = deck.choose_next();
        EXPECT_EQ(entry_name(entry), name);
        if (entry) {
            EXPECT_EQ(entry->tag(), QuestionEntry::tag_plain);
        }
    }
    // Everything chosen stays taken until the session is reset.
    EXPECT_EQ(deck.item_registry().taken_count(), 3);
    deck.reset_session();
    EXPECT_EQ(deck.item_registry().taken_count(), 0);
    EXPECT_EQ(deck.queued(), 0);
}

TEST_F(DeckTest, TakeFlaggedItemHandsOutTheFirstFlaggedIntroducedItem)
{
    FakeDeck deck(6);
    deck.item_registry().record(5).flagged = 1; // item 4, not introduced
    make_held(deck, 3);
    make_held(deck, 5);
    // These two are introduced. The flagged but new i4 lies between them, so going from i3
    // straight to i5 shows that it was passed over.
    deck.item_registry().record(4).flagged = 1;
    deck.item_registry().record(6).flagged = 1;
    EXPECT_EQ(entry_name(deck.take_flagged_item()), "i3");
    EXPECT_EQ(entry_name(deck.take_flagged_item()), "i5");
    EXPECT_EQ(deck.take_flagged_item(), nullptr);
}

TEST_F(DeckTest, FullChooserGoesFromPriorityToNewItemsToAnyItem)
{
    FakeDeck deck(4);
    // i1 is introduced but held back, so it is neither a priority candidate nor a new item. That
    // leaves i0 and i2 as the new ones.
    make_held(deck, 1);
    make_due(deck, 3, t0);
    const struct {
        const char* name;
        int tag;
    } expected[] = {
        { "i3", QuestionEntry::tag_plain }, // by priority
        { "i0", QuestionEntry::tag_new_item }, // new items in table order
        { "i2", QuestionEntry::tag_new_item },
        { "i1", QuestionEntry::tag_review }, // the last free item, drawn at random
        { "-", 0 },
    };
    for (const auto& e : expected) {
        // There is no reset between the calls, so each item handed out is gone for the next. By
        // the fourth call only i1 is free, which makes the random draw certain, and the fifth
        // finds nothing.
        QuestionEntry* entry = deck.choose_any();
        ASSERT_EQ(entry_name(entry), e.name);
        if (entry) {
            EXPECT_EQ(entry->tag(), e.tag);
        }
    }
}

TEST_F(DeckTest, NewItemsStayWithinRangeB)
{
    FakeDeck deck(10);
    FakeRangeProvider provider;
    // The end of a range is exclusive: 0 to 3 admits i0, i1 and i2.
    provider.set_range_b(0, 3);
    deck.set_range_provider(&provider);
    std::vector<std::string> names;
    while (StudyItem* item = deck.take_new_item())
        names.push_back(item->name());
    EXPECT_EQ(names, (std::vector<std::string> { "i0", "i1", "i2" }));
    // The deck picks this up from the provider it already has. A negative end of range B is not
    // widened to the item count, so B is empty. The reset frees the three items first, so the null
    // comes from the range and not from items being taken.
    provider.b_end = -1;
    deck.reset_session();
    EXPECT_EQ(deck.take_new_item(), nullptr);

    // Random introduction draws every new item once, not in table order.
    FakeDeckOf<RandomIntroDeck> random_deck(20);
    std::vector<std::string> drawn;
    while (StudyItem* item = random_deck.take_new_item())
        drawn.push_back(item->name());
    // Twenty names, all different, from a deck of twenty: none is missing and none came twice.
    EXPECT_EQ(drawn.size(), 20u);
    EXPECT_EQ(std::set<std::string>(drawn.begin(), drawn.end()).size(), 20u);
    // If draws are even, table order in the first three comes up once in 20 * 19 * 18 = 6840 runs.
    EXPECT_NE(drawn[0] + drawn[1] + drawn[2], "i0i1i2");
}

TEST_F(DeckTest, PickReviewItemDrawsFromOneRange)
{
    FakeDeck deck(10);
    introduce_all(deck, t0);
    FakeRangeProvider provider;
    provider.set_range_a(0, 2);
    provider.set_range_b(6, 8);
    deck.set_range_provider(&provider);
    std::set<std::string> seen;
    // The reset at the end of each round puts all four items back, so 40 rounds give each of them
    // many chances. i2 to i5, i8 and i9 lie outside both ranges and must not appear.
    for (int round = 0; round < 40; ++round) {
        QuestionEntry* entry = deck.pick_review_item();
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->tag(), QuestionEntry::tag_review);
        seen.insert(entry_name(entry));
        deck.reset_session();
    }
    EXPECT_EQ(seen, (std::set<std::string> { "i0", "i1", "i6", "i7" }));
    // Once range A is used up, a draw of A finds nothing and B is not tried.
    deck.item_registry().record(1).take(0);
    // Records 1 and 2 are i0 and i1, the whole of range A.
    deck.item_registry().record(2).take(0);
    int found = 0;
    bool refused_while_b_had_items = false;
    // Without a reset each item found in B stays taken, so found stops at 2. A refusal is noted
    // only before that, while i6 or i7 was still free, so the draw must have fallen on A.
    for (int round = 0; round < 40; ++round) {
        if (deck.pick_review_item())
            ++found;
        else if (found < 2)
            refused_while_b_had_items = true;
    }
    EXPECT_EQ(found, 2);
    EXPECT_TRUE(refused_while_b_had_items);
}

TEST_F(DeckTest, DrillDecksAskAnyItemAtRandom)
{
    FakeDeckOf<RandomDrillDeck> deck(5);
    // Being held back does not stop choose_any() when it is asked directly. The items come out
    // with the plain tag although none has been introduced.
    EXPECT_TRUE(deck.is_held_back());
    std::set<std::string> seen;
    for (int i = 0; i < 5; ++i) {
        QuestionEntry* entry = deck.choose_any();
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->tag(), QuestionEntry::tag_plain);
        seen.insert(entry_name(entry));
    }
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(deck.choose_any(), nullptr);
}

TEST_F(DeckTest, AFullQueueRefusesEveryChooserAndTakesNothing)
{
    // The deck has more items than the queue has room for. When the queue is full, 200 items are
    // still free, so the refusal cannot come from running out of them.
    FakeDeck deck(1200);
    for (int i = 1000; i < 1200; ++i)
        make_due(deck, i, t0);
    // 200 by priority, then 800 new items; then the queue refuses.
    for (int i = 0; i < Deck::queue_capacity; ++i)
        ASSERT_NE(deck.choose_any(), nullptr) << i;
    EXPECT_EQ(deck.choose_any(), nullptr);
    EXPECT_EQ(deck.item_registry().taken_count(), Deck::queue_capacity);

    // A queue full of presented items, with candidates for every chooser free.
    deck.reset_session();
    // present() queues an item without taking it, so the taken count is still zero further down.
    // That makes it visible if a chooser takes an item and only then finds the queue full.
    for (int i = 0; i < Deck::queue_capacity; ++i)
        ASSERT_NE(deck.present(deck.item_index().item_at(i), 0), nullptr);
    // Record 1101 is i1100, which make_due() introduced and which is not in the queue. A refused
    // call must leave the flag set, or the request would be lost.
    deck.item_registry().record(1101).flagged = 1;
    EXPECT_EQ(deck.take_flagged_item(), nullptr);
    EXPECT_EQ(deck.choose_next(), nullptr);
    EXPECT_EQ(deck.pick_review_item(), nullptr);
    EXPECT_EQ(deck.choose_any(), nullptr);
    EXPECT_EQ(deck.present_random(), nullptr);
    EXPECT_EQ(deck.present_random_between(0, 1199), nullptr);
    EXPECT_EQ(deck.present(deck.item_index().item_at(0), 0), nullptr);
    EXPECT_EQ(deck.item_registry().taken_count(), 0);
    EXPECT_EQ(deck.item_registry().record(1101).flagged, 1u);

    // The reset empties the queue and choosing goes on.
    deck.reset_session();
    deck.item_registry().record(1101).flagged = 1;
    EXPECT_EQ(entry_name(deck.take_flagged_item()), "i1100");
}

TEST_F(DeckTest, ChooseNextOfBetterAsksTheDeckWithTheHigherPriority)
{
    FakeDeck own(3);
    FakeDeck other(3);
    make_due(own, 0, t0);
    make_due(other, 0, t0);
    // Gives both i0 items the same random key as well as the same due state, so that nothing sets
    // their priorities apart and the tie rule is what decides.
    own.item_registry().record(1).random_key = 500;
    other.item_registry().record(1).random_key = 500;
    EXPECT_DOUBLE_EQ(own.better_priority(&other), own.best_priority());
    // Equal priorities: the own deck.
    EXPECT_EQ(own.choose_next_of_better(&other), &own.queue_entry(0));
    // The own deck has used up its one candidate, while the other has i0 due and i1 urgent. The
    // entry returned lives in the queue of the deck that won, so callers must not look for it in
    // the own deck's queue.
    make_urgent(other, 1, t0);
    EXPECT_GT(own.better_priority(&other), own.best_priority());
    EXPECT_EQ(own.choose_next_of_better(&other), &other.queue_entry(0));
    EXPECT_EQ(entry_name(&other.queue_entry(0)), "i1");
    EXPECT_EQ(own.choose_next_of_better(nullptr), nullptr); // own deck has nothing left
    // i0 of the other deck is still due, but a call with a null partner does not touch it; only i1
    // was queued there.
    EXPECT_EQ(other.queued(), 1);
}

TEST_F(DeckTest, ProgressCounts)
{
    FakeDeck deck(6);
    EXPECT_FALSE(deck.any_introduced());
    EXPECT_FALSE(deck.all_introduced());
    introduce(deck, 0, t0);
    introduce(deck, 1, t0);
    // Seen, then introduced later: not learned until a right answer after the introduction.
    ItemRecord& late = deck.item_registry().record(3);
    late.record_right(t0 - 100, true);
    late.set_introduced(t0 - 50);
    deck.item_registry().record(1).record_test(t0);
    deck.item_registry().record(1).record_test(t0);
    deck.item_registry().record(2).record_test(t0);
    EXPECT_TRUE(deck.any_introduced());
    // Both ends are inclusive here, unlike those of a provider's range: 0 to 1 passes, but 0 to 2
    // takes in item 2 and fails. An end past the deck, such as 100, is clipped.
    EXPECT_EQ(deck.count_learned(0, 5), 2);
    EXPECT_EQ(deck.count_learned(1, 100), 1);
    EXPECT_TRUE(deck.all_learned_between(0, 1));
    EXPECT_FALSE(deck.all_learned_between(0, 2));
    EXPECT_EQ(deck.count_learned_all(), 2);
    EXPECT_FALSE(deck.all_learned());
    // The last argument is a number of tests to exceed. Item 0 was tested twice and item 1 once,
    // so two items are above 0 and one is above 1.
    EXPECT_EQ(deck.count_tested_between(0, 5, 0), 2);
    EXPECT_EQ(deck.count_tested_between(0, 5, 1), 1);
    EXPECT_TRUE(deck.all_tested_between(0, 1, 0));
    EXPECT_FALSE(deck.all_tested_between(0, 1, 1));
    EXPECT_EQ(deck.count_tested_all(), 2);
    EXPECT_FALSE(deck.all_tested());

    introduce_all(deck, t0);
    EXPECT_TRUE(deck.all_introduced());
    // Being introduced belongs to the item's record and not to the session, so it outlasts the
    // reset.
    deck.reset_session();
    EXPECT_TRUE(deck.all_introduced());

    FakeDeck empty(0);
    // With no items there is nothing left to do, so the "all" questions answer true while the
    // counts stay 0.
    EXPECT_TRUE(empty.all_introduced());
    EXPECT_TRUE(empty.all_learned());
    EXPECT_TRUE(empty.all_tested());
    EXPECT_EQ(empty.count_learned_all(), 0);
}

TEST_F(DeckTest, HeldBackDecks)
{
    FakeRangeProvider withholding;
    withholding.withholds = true;
    FakeDeck plain(2);
    EXPECT_FALSE(plain.is_held_back());
    plain.set_range_provider(&withholding);
    EXPECT_TRUE(plain.provider_holds_back());
    EXPECT_TRUE(plain.is_held_back());

    // Typing is held back when the provider withholds, or when kana_keys_word is 0 and main_deck
    // is false. Romaji entry is held back when the word is 1 and main_deck is false. A withholding
    // provider makes no difference to romaji entry, as the row true, true, 1 shows.
    const struct {
        bool provider_withholds;
        bool main_deck;
        int kana_keys_word;
        bool typing_held, romaji_held;
    } cases[] = {
        { false, false, 0, true, false },
        { false, false, 1, false, true },
        { false, true, 0, false, false },
        { false, true, 1, false, false },
        { true, true, 1, true, false },
        { true, false, 1, true, true },
    };
    // Both decks outlive the provider made in each round, so they must be given the new one before
    // they are asked anything.
    KanaTypingDeck typing;
    RomajiEntryDeck romaji;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.provider_withholds << c.main_deck << c.kana_keys_word);
        FakeRangeProvider provider;
        provider.withholds = c.provider_withholds;
        typing.set_range_provider(&provider);
        romaji.set_range_provider(&provider);
        typing.set_ignores_input_mode(c.main_deck);
        romaji.set_ignores_input_mode(c.main_deck);
        settings.set_word(Settings::kana_input_mode_word, c.kana_keys_word);
        EXPECT_EQ(typing.is_held_back(), c.typing_held);
        EXPECT_EQ(romaji.is_held_back(), c.romaji_held);
    }
}

TEST_F(DeckTest, StarterVocabularyLessons)
{
    StarterVocabularyDeck deck;
    const int last = deck.count() - 1;
    // a is the first lesson and b the number of lessons; the end is inclusive. Lessons differ in
    // length: lesson 0 covers positions 0 to 23, lessons 1 and 2 together 24 to 66. Zero lessons
    // give an end one below the start, as in 67 and 66, so a walk from start to end does nothing.
    const struct {
        int a, b, start, end;
    } cases[] = {
        { 0, 1, 0, 23 },
        { 1, 2, 24, 66 },
        { 0, 45, 0, last },
        { 44, 1, last - 22, last },
        { 44, 2, 0, last }, // past the last lesson: the whole deck
        { 3, 0, 67, 66 },
        { 45, 0, last + 1, last },
        { -2, 1, 0, -1 },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(deck.lesson_start(c.a, c.b), c.start) << c.a << "," << c.b;
        EXPECT_EQ(deck.lesson_end(c.a, c.b), c.end) << c.a << "," << c.b;
    }

    EXPECT_FALSE(deck.lessons_tested(1, 1, 0));
    std::set<int> drawn;
    // Passing true limits the draw to items not tested yet. Each is answered before the next draw,
    // so the loop ends when the lesson is used up.
    while (QuestionEntry* entry = deck.add_lesson_test(1, 1, true)) {
        EXPECT_EQ(entry->tag(), QuestionEntry::tag_level_test);
        EXPECT_EQ(record_of(deck, entry->item()).log_kind, static_cast<uint32_t>(log_kind_test));
        drawn.insert(position_of(deck, entry->item()));
        answer_item(deck, entry->item(), true, t0);
    }
    EXPECT_EQ(drawn.size(), 20u);
    // Twenty different positions with 24 lowest and 43 highest leave no gap, so exactly this
    // lesson was drawn.
    EXPECT_EQ(*drawn.begin(), 24);
    EXPECT_EQ(*drawn.rbegin(), 43);
    EXPECT_TRUE(deck.lessons_tested(1, 1, 0));
    EXPECT_FALSE(deck.lessons_tested(1, 1, 1));
    // Frees the items, so the null that follows comes from the tests on record. With false, items
    // already tested may be asked again.
    deck.reset_session();
    EXPECT_EQ(deck.add_lesson_test(1, 1, true), nullptr);
    EXPECT_NE(deck.add_lesson_test(1, 1, false), nullptr);
}

TEST_F(DeckTest, BadRangesAndArgumentsChooseNothingOutsideTheDeck)
{
    // Some of these ends are widened to the deck's bounds, so the test does not expect null from
    // the choosers. It asks that whatever comes out belongs to the deck.
    const struct {
        const char* what;
        int a_start, a_end, b_start, b_end;
    } cases[] = {
        { "extremes", INT_MIN, INT_MAX, INT_MAX, INT_MIN },
        { "reversed", 8, 2, 9, 1 },
        { "empty", 5, 5, 4, 4 },
        { "past the end", 50, 100, 60, 70 },
        { "negative", -10, -1, -8, -2 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeDeck deck(10);
        FakeRangeProvider provider;
        provider.set_range_a(c.a_start, c.a_end);
        provider.set_range_b(c.b_start, c.b_end);
        deck.set_range_provider(&provider);
        // Fills the deck with each kind of item: i0 to i2 due, i3 and i4 urgent, i5 and i6 held
        // back, i5 also flagged, and i7 to i9 new.
        for (int i = 0; i < 3; ++i)
            make_due(deck, i, t0);
        make_urgent(deck, 3, t0);
        make_urgent(deck, 4, t0);
        make_held(deck, 5);
        make_held(deck, 6);
        deck.item_registry().record(6).flagged = 1;
        FakeDeck empty(0);
        // Every chooser either hands out an item of this deck or takes nothing.
        const std::function<QuestionEntry*()> choosers[] = {
            [&] { return deck.take_flagged_item(); },
            [&] { return deck.choose_next(); },
            [&] { return deck.pick_review_item(); },
            [&] { return deck.choose_any(); },
            [&] { return deck.present_random_between(INT_MIN, INT_MAX); },
            [&] { return deck.choose_next_of_better(&empty); },
            [&] { return deck.add_level_test(INT_MAX, INT_MIN, INT_MAX, 1); },
            [&] { return deck.add_level_test(INT_MIN, 3, INT_MAX, 0); },
            [&] { return deck.add_level_question(INT_MIN); },
            [&] { return deck.add_level_question(INT_MAX); },
        };
        // No reset between the rounds: 40 calls meet ten items, so later calls can come back empty
        // and reach the check that nothing was taken.
        for (int round = 0; round < 4; ++round) {
            for (const auto& choose : choosers) {
                const int taken = deck.item_registry().taken_count();
                const QuestionEntry* entry = choose();
                if (entry) {
                    EXPECT_GE(position_of(deck, entry->item()), 0);
                } else {
                    EXPECT_EQ(deck.item_registry().taken_count(), taken);
                }
            }
            // The list is complete before the loop body first runs, so all three batches are built
            // before one is read. That is why the two build calls are given different batches to
            // fill.
            for (DeckBatch* batch : { deck.build_batch(&empty, deck.second_batch()),
                     deck.build_mixed_batch(&empty, deck.third_batch()), deck.set_partner(&empty) }) {
                for (int i = 0; i < batch->questions(); ++i)
                    EXPECT_GE(position_of(deck, batch->question_at(i)->item()), 0);
            }
        }
        // Spans that hold no item count nothing and are wholly tested.
        EXPECT_TRUE(deck.levels_tested(INT_MIN, INT_MIN, INT_MAX, INT_MIN));
        EXPECT_TRUE(deck.lower_levels_tested(INT_MIN, 5, 0, 0));
        EXPECT_EQ(deck.count_learned(INT_MIN, INT_MAX), deck.count_learned_all());
        // A limit of -1 would count even untested items, so the 0 can only come from the reversed
        // span.
        EXPECT_EQ(deck.count_tested_between(INT_MAX, INT_MIN, -1), 0);
    }
}

TEST_F(DeckTest, DecksWithFewOrNoItems)
{
    FakeDeck small(3);
    int handed_out = 0;
    // Adds 1 for each entry that is not null, so ten calls on three items must give 3.
    for (int i = 0; i < 10; ++i)
        handed_out += small.choose_any() != nullptr;
    EXPECT_EQ(handed_out, 3);
    small.reset_session();
    int tests = 0;
    for (int i = 0; i < 10; ++i)
        tests += small.add_level_test(0, 3, 3, 0) != nullptr;
    EXPECT_EQ(tests, 3);

    FakeDeck empty(0);
    FakeDeck partner(0);
    EXPECT_EQ(empty.take_flagged_item(), nullptr);
    EXPECT_EQ(empty.choose_next(), nullptr);
    EXPECT_EQ(empty.pick_review_item(), nullptr);
    EXPECT_EQ(empty.choose_any(), nullptr);
    EXPECT_EQ(empty.present_random(), nullptr);
    EXPECT_EQ(empty.take_new_item(), nullptr);
    EXPECT_EQ(empty.choose_next_of_better(&partner), nullptr);
    EXPECT_EQ(empty.add_level_question(1), nullptr);
    // An empty deck shows up in two ways: set_partner() still returns a batch, with no questions
    // in it, while build_review_batch() returns null and has to be checked before use.
    EXPECT_EQ(empty.set_partner(&partner)->questions(), 0);
    EXPECT_EQ(empty.build_review_batch(&partner, empty.second_batch()), nullptr);
    EXPECT_EQ(empty.split_point(1, 3), 0);
}

}
