/*
 * Checks how decks fill question batches: the order in which urgent, due, new and partner items
 * come, the limits of a batch, and what a build gives back when it finds nothing to ask. The
 * environment is reset to one fixed time before each test, and fixture helpers then put item
 * records into the state a case needs. Set sizes are random, so a test reads the coming size ahead
 * of the generator and must call the build before anything else rolls. Results are read back as
 * item names, tags and entry pointers.
 */
#include "deck_fixtures.h"
#include "learning/deck_batch.h"
#include "learning/vocabulary_decks.h"
#include "learning/word_decks.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Far enough from zero that make_due can go ten days (864000 seconds) back without the unsigned
// time wrapping round.
constexpr uint32_t t0 = 10000000;

class DeckBatchTest : public testing::Test {
protected:
    void SetUp() override { reset_learning_environment(t0); }

    // The size of the next question set, read ahead of the generator.
    static int next_set_size()
    {
        const int64_t state = random_state;
        // The sizes expected further down are 5 to 8, so random_range(4) gives 1 to 4 here, not 0
        // to 3.
        const int n = static_cast<int>(random_range(4)) + 4;
        // Putting the state back makes the deck's own roll repeat this one; without it the
        // predicted size and the built size would come from different rolls.
        random_state = state;
        return n;
    }
    static std::vector<std::string> names_in(const DeckBatch& batch)
    {
        std::vector<std::string> names;
        for (int i = 0; i < batch.questions(); ++i)
            names.push_back(entry_name(batch.question_at(i)));
        return names;
    }
};

TEST_F(DeckBatchTest, BatchReadsItsQuestionsInOrder)
{
    FakeItem one("one");
    FakeItem two("two");
    DeckBatch batch(EntryClass::kana_sound);
    EXPECT_TRUE(batch.is_done());
    EXPECT_EQ(batch.next(), nullptr);
    // push_tagged uses one of the batch's own entries, which takes its keys from the entry class
    // given to the constructor.
    QuestionEntry* first = batch.push_tagged(&one, 4);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->tag(), 4);
    EXPECT_EQ(first->kind_key(), 11);
    EXPECT_EQ(first->look_key(), 5);
    QuestionEntry outside(EntryClass::word_reading);
    outside.set_item(&two);
    // push_item lists the caller's entry itself, so next() later returns this very address and the
    // entry has to outlive its use in the batch.
    batch.push_item(&outside);
    EXPECT_EQ(batch.next(), first);
    EXPECT_FALSE(batch.is_done());
    EXPECT_EQ(batch.next(), &outside);
    EXPECT_TRUE(batch.is_done());
    EXPECT_EQ(batch.next(), nullptr);
    // Rewinding only moves the reading position back to the first question; clear() also drops the
    // questions and frees the batch's own entries.
    batch.rewind();
    EXPECT_EQ(batch.next(), first);
    batch.clear();
    EXPECT_EQ(batch.questions(), 0);
    EXPECT_EQ(batch.entries_in_use(), 0);
    EXPECT_EQ(batch.next(), nullptr);
}

// Listed questions and own entries have separate limits of 100, and outside entries count only
// against the first.
TEST_F(DeckBatchTest, BatchHoldsAtMostOneHundredQuestionsAndEntries)
{
    FakeItem item("item");
    DeckBatch batch(EntryClass::word_reading);
    QuestionEntry outside(EntryClass::word_reading);
    for (int i = 0; i < 99; ++i)
        batch.push_item(&outside);
    EXPECT_TRUE(batch.has_room());
    QuestionEntry* listed = batch.push_tagged(&item, 3);
    EXPECT_EQ(batch.question_at(99), listed);
    EXPECT_FALSE(batch.has_room());
    // A full batch lists nothing more; an own entry is still used and returned.
    batch.push_item(&outside);
    // The list is full but only one own entry is used, so the call still returns an entry, the
    // second in use, while the question count stays at 100.
    QuestionEntry* unlisted = batch.push_tagged(&item, 3);
    ASSERT_NE(unlisted, nullptr);
    EXPECT_EQ(batch.questions(), 100);
    EXPECT_EQ(batch.entries_in_use(), 2);
    // Two own entries are in use, so 98 more calls reach 100 and the next one has to return null.
    for (int i = 2; i < 100; ++i)
        ASSERT_NE(batch.push_tagged(&item, 0), nullptr);
    EXPECT_EQ(batch.push_tagged(&item, 0), nullptr);
}

// Twenty new items exceed the largest set of 8, so each question is a new item in deck order.
// Forty rounds give all four sizes ample chance to turn up.
TEST_F(DeckBatchTest, QuestionSetsHoldFiveToEightQuestions)
{
    std::set<int> sizes;
    for (int round = 0; round < 40; ++round) {
        FakeDeck deck(20);
        DeckBatch& batch = deck.own_batch();
        const int n = next_set_size();
        deck.build_batch(nullptr, batch);
        EXPECT_EQ(batch.questions(), n);
        sizes.insert(n);
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(batch.question_at(i)->tag(), QuestionEntry::tag_new_item);
            EXPECT_EQ(entry_name(batch.question_at(i)), "i" + std::to_string(i));
        }
    }
    EXPECT_EQ(sizes, (std::set<int> { 5, 6, 7, 8 }));
}

TEST_F(DeckBatchTest, BuildBatchAsksNewItemsThenKnownOnesThenThePartnersBest)
{
    FakeDeck deck(5);
    make_due(deck, 0, t0);
    make_due(deck, 1, t0);
    make_due(deck, 2, t0);
    FakeDeck other(4);
    // The partner's items are entered as 3, then 2, while the check compares with the partner's
    // queue order, not with positions in its deck.
    make_urgent(other, 3, t0);
    make_urgent(other, 2, t0);
    DeckBatch& batch = deck.own_batch();
    const int n = next_set_size();
    deck.build_batch(&other, batch);
    ASSERT_EQ(batch.questions(), n);
    // i3 and i4 are new, then the three known ones drawn at random, then the
    // partner's best by priority.
    const std::vector<std::string> names = names_in(batch);
    EXPECT_EQ(names[0], "i3");
    EXPECT_EQ(names[1], "i4");
    EXPECT_EQ(std::set<std::string>(names.begin() + 2, names.begin() + 5),
        (std::set<std::string> { "i0", "i1", "i2" }));
    for (int i = 2; i < 5; ++i)
        EXPECT_EQ(batch.question_at(i)->tag(), QuestionEntry::tag_review);
    // The partner's own queue entries are listed, not copies. With n = 8 these are its entries 0
    // to 2; with n = 5 the loop does not run.
    for (int i = 5; i < n; ++i)
        EXPECT_EQ(batch.question_at(i), &other.queue_entry(i - 5));

    // A deck with fewer questions than asked adds what it finds.
    FakeDeck small(2);
    // A set asks for at least 5 questions, so two items always fall short of m.
    const int m = next_set_size();
    small.build_batch(nullptr, small.own_batch());
    EXPECT_LT(small.own_batch().questions(), m);
    EXPECT_EQ(small.own_batch().questions(), 2);
}

// The result tells whether the batch holds any question afterwards, not whether this call added
// one.
TEST_F(DeckBatchTest, ReviewBatchIsNullWhenNothingCanBeAsked)
{
    FakeDeck empty(0);
    EXPECT_EQ(empty.build_review_batch(nullptr, empty.own_batch()), nullptr);
    FakeDeck partner(0);
    EXPECT_EQ(empty.build_review_batch(&partner, empty.own_batch()), nullptr);
    // Into a batch that already holds a question, the result is the batch.
    FakeItem item("held");
    empty.own_batch().push_tagged(&item, 0);
    EXPECT_EQ(empty.build_review_batch(nullptr, empty.own_batch()), &empty.own_batch());

    // With known items: first by priority, then review picks of either deck.
    FakeDeck deck(6);
    introduce_all(deck, t0);
    make_due(deck, 0, t0);
    FakeDeck other(6);
    introduce_all(other, t0);
    // Only item 0 has an old miss, so it alone comes by priority with the plain tag; the remaining
    // n - 1 places are review picks.
    const int n = next_set_size();
    DeckBatch* batch = deck.build_review_batch(&other, deck.second_batch());
    ASSERT_EQ(batch, &deck.second_batch());
    EXPECT_EQ(batch->questions(), n);
    EXPECT_EQ(entry_name(batch->question_at(0)), "i0");
    EXPECT_EQ(batch->question_at(0)->tag(), QuestionEntry::tag_plain);
    for (int i = 1; i < n; ++i)
        EXPECT_EQ(batch->question_at(i)->tag(), QuestionEntry::tag_review) << i;
}

TEST_F(DeckBatchTest, MixedBatchWithAPartner)
{
    FakeDeck deck(6);
    make_due(deck, 5, t0);
    introduce(deck, 4, t0);
    FakeDeck partner(3);
    make_urgent(partner, 1, t0);
    introduce(partner, 0, t0);
    introduce(partner, 2, t0);
    // By priority: the partner's urgent item, then the own due one; then new
    // items; then review picks of either deck.
    const int n = next_set_size();
    // Setting a partner also fills the deck's own batch and returns it, so the size must be read
    // ahead before this call.
    DeckBatch* batch = deck.set_partner(&partner);
    ASSERT_EQ(batch, &deck.own_batch());
    EXPECT_EQ(deck.partner(), &partner);
    ASSERT_EQ(batch->questions(), n);
    const std::vector<std::string> names = names_in(*batch);
    EXPECT_EQ(batch->question_at(0), &partner.queue_entry(0));
    EXPECT_EQ(names[0], "i1");
    EXPECT_EQ(names[1], "i5");
    // Items 0 to 3 of the deck are new and the partner has no new ones, so places 2 to 5 hold
    // them. With n = 5 the set ends at place 4, hence the minimum.
    for (int i = 2; i < std::min(n, 6); ++i) {
        EXPECT_EQ(names[i], "i" + std::to_string(i - 2));
        EXPECT_EQ(batch->question_at(i)->tag(), QuestionEntry::tag_new_item);
    }
    deck.reset_session();
    EXPECT_EQ(deck.partner(), nullptr);
    EXPECT_EQ(deck.own_batch().questions(), 0);

    // A partner without items changes nothing.
    FakeDeck empty(0);
    FakeDeck alone(10);
    const int m = next_set_size();
    alone.set_partner(&empty);
    EXPECT_EQ(alone.own_batch().questions(), m);
    EXPECT_EQ(empty.queued(), 0);
}

TEST_F(DeckBatchTest, AFullBatchTakesNoFurtherItems)
{
    FakeDeck deck(20);
    DeckBatch& batch = deck.third_batch();
    QuestionEntry outside(EntryClass::word_reading);
    // 95 questions leave room for five, the smallest set size, so the build fills the batch
    // whatever the generator rolls.
    for (int i = 0; i < 95; ++i)
        batch.push_item(&outside);
    deck.build_batch(nullptr, batch);
    deck.build_mixed_batch(nullptr, batch);
    EXPECT_EQ(batch.questions(), 100);
    // Only the five listed items are taken; the rest stay free for later.
    EXPECT_EQ(deck.item_registry().taken_count(), 5);
    EXPECT_EQ(deck.build_review_batch(nullptr, batch), &batch);
    EXPECT_EQ(deck.item_registry().taken_count(), 5);
}

TEST_F(DeckBatchTest, LevelTestsDrawFromTheirLevels)
{
    FakeDeck deck(40);
    // Level 1 of 4 is items 10 to 19.
    EXPECT_FALSE(deck.levels_tested(1, 4, 1, 0));
    std::set<int> drawn;
    // The loop ends because answering logs a test line for the item, and with the last argument 1
    // tested items are not drawn again. A wrong answer counts as tested too.
    while (QuestionEntry* entry = deck.add_level_test(1, 4, 1, 1)) {
        EXPECT_EQ(entry->tag(), QuestionEntry::tag_level_test);
        EXPECT_EQ(deck.level_batch().question_at(deck.level_batch().questions() - 1), entry);
        drawn.insert(position_of(deck, entry->item()));
        answer_item(deck, entry->item(), false, t0);
    }
    EXPECT_EQ(drawn.size(), 10u);
    EXPECT_EQ(*drawn.begin(), 10);
    EXPECT_EQ(*drawn.rbegin(), 19);
    EXPECT_TRUE(deck.levels_tested(1, 4, 1, 0));
    EXPECT_FALSE(deck.levels_tested(1, 4, 2, 0));
    // Level 0 lies below level 1 and is untested, so this is false; nothing lies below level 0, so
    // the next check is true.
    EXPECT_FALSE(deck.lower_levels_tested(1, 4, 1, 0));
    EXPECT_TRUE(deck.lower_levels_tested(0, 4, 1, 0));
    // Every item of the level tested: an untested-only request finds nothing.
    deck.reset_session();
    // The reset has freed the taken items, so null here comes from their being tested; with the
    // last argument 0 they can be drawn again.
    EXPECT_EQ(deck.add_level_test(1, 4, 1, 1), nullptr);
    EXPECT_EQ(deck.item_registry().taken_count(), 0);
    EXPECT_NE(deck.add_level_test(1, 4, 1, 0), nullptr);

    // The common level ends: level 1 is the whole deck, level 0 item 0 alone.
    EXPECT_EQ(position_of(deck, deck.add_level_question(0)->item()), 0);
    // Item 0 is the whole of level 0 and is already taken, so a second request finds nothing.
    EXPECT_EQ(deck.add_level_question(0), nullptr);
    EXPECT_EQ(deck.add_level_question(2), nullptr); // item 40 does not exist
    EXPECT_NE(deck.add_level_question(1), nullptr);
}

TEST_F(DeckBatchTest, LevelQuestionsOfTheUnhintedSpecialReadings)
{
    UnhintedSpecialReadingDeck deck;
    for (int round = 0; round < 30; ++round) {
        QuestionEntry* entry = deck.add_level_question(2);
        ASSERT_NE(entry, nullptr);
        const int position = position_of(deck, entry->item());
        // Level 2 of this deck lies between level_end(1) = 99 and level_end(2) = 220.
        EXPECT_GE(position, 99);
        EXPECT_LE(position, 220);
        EXPECT_EQ(record_of(deck, entry->item()).log_kind, static_cast<uint32_t>(log_kind_test));
    }
}

TEST_F(DeckBatchTest, AFullLevelBatchRefusesAndTakesNothing)
{
    // 300 items are three times the capacity, so the refusals come from the full batch and not
    // from a used-up deck.
    FakeDeck deck(300);
    for (int i = 0; i < DeckBatch::capacity; ++i)
        ASSERT_NE(deck.add_level_question(1), nullptr) << i;
    EXPECT_EQ(deck.add_level_question(1), nullptr);
    EXPECT_EQ(deck.add_level_test(0, 1, 1, 0), nullptr);
    // A refused request must not mark an item as taken, or that item would be lost to later
    // questions of the session.
    EXPECT_EQ(deck.item_registry().taken_count(), DeckBatch::capacity);
    StarterVocabularyDeck lessons;
    for (int i = 0; i < DeckBatch::capacity; ++i)
        ASSERT_NE(lessons.add_lesson_test(0, 45, false), nullptr);
    EXPECT_EQ(lessons.add_lesson_test(0, 45, false), nullptr);
    EXPECT_EQ(lessons.item_registry().taken_count(), DeckBatch::capacity);
}

}
