/*
 * Checks how a list of decks passes each request on to its members, using scripted decks that give
 * fixed answers and write down what they were asked. The list works on raw pointers to decks owned
 * by the fixture. A returned entry is traced back to its deck by address, and the notes show which
 * other members were asked on the way.
 */
#include "learning/question_source_list.h"

#include "base/random_range.h"
#include "deck_fixtures.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A deck whose choosers answer fixed entries and note which of them were asked.
class ScriptedDeck final : public MaterialDeck<Deck, FakeItem> {
public:
    ScriptedDeck(std::string name, double priority, bool held_back)
        : MaterialDeck<Deck, FakeItem>(1, EntryClass::word_reading)
        , name(std::move(name))
        , priority(priority)
        , held_back(held_back)
    {
        // Must run in the constructor body: building the items reads the name, which is set only
        // after the base class has been constructed.
        build();
    }

    const char* deck_id() const override { return name.c_str(); }
    void build_items() override
    {
        items.emplace_back(name);
        build_name_index();
    }
    bool is_held_back() const override { return held_back; }
    // Leaves no note, and neither does is_held_back, so an empty note list means that no chooser
    // was called, even if the list compared priorities.
    double best_priority() override { return priority; }
    QuestionEntry* choose_next() override { return answer("next", gives_next); }
    QuestionEntry* take_flagged_item() override { return answer("flagged", gives_flagged); }
    QuestionEntry* pick_review_item() override { return answer("review", gives_review); }
    QuestionEntry* choose_any() override { return answer("any", gives_any); }
    void reset_session() override { asked.push_back("reset"); }

    std::string name;
    double priority;
    bool held_back;
    // When one of these is false, the chooser still notes the request but returns null.
    bool gives_next = true;
    bool gives_flagged = true;
    bool gives_review = true;
    bool gives_any = true;
    std::vector<std::string> asked;
    // Its address identifies the deck; its contents do not matter here.
    QuestionEntry entry;

private:
    QuestionEntry* answer(const char* what, bool gives)
    {
        asked.push_back(what);
        return gives ? &entry : nullptr;
    }
};

struct Member {
    const char* name;
    double priority;
    bool held_back;
};

struct ListFixture {
    // Held by pointer so that the decks keep their addresses, which the list stores, while this
    // vector grows.
    std::vector<std::unique_ptr<ScriptedDeck>> decks;
    QuestionSourceList list;

    explicit ListFixture(std::initializer_list<Member> members)
    {
        for (const Member& member : members) {
            decks.push_back(std::make_unique<ScriptedDeck>(member.name, member.priority, member.held_back));
            list.add(decks.back().get());
        }
    }
    // The deck whose entry came back, or "-".
    std::string giver(const QuestionEntry* entry) const
    {
        for (const auto& deck : decks) {
            if (&deck->entry == entry)
                return deck->name;
        }
        return "-";
    }
};

}

TEST(QuestionSourceList, ChooseNextAsksOnlyTheBestMember)
{
    struct Case {
        std::initializer_list<Member> members;
        const char* chosen;
        double best;
    };
    const Case cases[] = {
        { { { "a", 1.0, false }, { "b", 3.0, false }, { "c", 2.0, false } }, "b", 3.0 },
        { { { "a", 2.0, false }, { "b", 2.0, false } }, "a", 2.0 }, // ties go to the earlier member
        { { { "a", 1.0, false }, { "b", 9.0, true } }, "a", 1.0 }, // a held-back member is passed over
        { { { "a", 0.0, false }, { "b", -4.0, false } }, "-", 0.0 }, // nothing above 0
        { { { "a", 5.0, true } }, "-", 0.0 },
        { {}, "-", 0.0 },
    };
    for (const Case& c : cases) {
        ListFixture fixture(c.members);
        EXPECT_EQ(fixture.giver(fixture.list.choose_next()), c.chosen);
        EXPECT_EQ(fixture.list.best_priority(), c.best);
        for (const auto& deck : fixture.decks) {
            const bool asked = !deck->asked.empty();
            // Exactly the chosen deck may have notes; where "-" is expected, none may.
            EXPECT_EQ(asked, deck->name == std::string(c.chosen)) << deck->name;
        }
    }

    // The best member is the one asked even when it then finds nothing.
    ListFixture fixture({ { "a", 1.0, false }, { "b", 3.0, false } });
    // "b" wins by priority 3.0 but finds nothing, and the list returns null instead of falling
    // back to "a".
    fixture.decks[1]->gives_next = false;
    EXPECT_EQ(fixture.list.choose_next(), nullptr);
    EXPECT_TRUE(fixture.decks[0]->asked.empty());
}

TEST(QuestionSourceList, FlaggedItemsInMemberOrder)
{
    // "a" is asked and has none, "b" is skipped, "c" gives its entry, and "d" is not reached.
    ListFixture fixture({ { "a", 0, false }, { "b", 0, true }, { "c", 0, false }, { "d", 0, false } });
    fixture.decks[0]->gives_flagged = false;
    EXPECT_EQ(fixture.giver(fixture.list.take_flagged_item()), "c");
    EXPECT_TRUE(fixture.decks[1]->asked.empty()) << "held back";
    EXPECT_TRUE(fixture.decks[3]->asked.empty()) << "after the first that gave one";
}

TEST(QuestionSourceList, RandomOrderVisitsEveryMemberOnce)
{
    // Over many draws each member comes first about as often; with one member nothing is drawn.
    seed_random(7);
    ListFixture fixture({ { "a", 0, false }, { "b", 0, false }, { "c", 0, false } });
    int first[3] = {};
    for (int round = 0; round < 600; ++round) {
        const std::string giver = fixture.giver(fixture.list.choose_any());
        // All three decks answer choose_any, so the giver is "a", "b" or "c" and the index stays
        // within 0 to 2.
        ++first[giver[0] - 'a'];
    }
    for (int count : first)
        EXPECT_GT(count, 150);

    // Members that find nothing are passed to the next; held-back members only answer choose_any.
    ListFixture mixed({ { "a", 0, true }, { "b", 0, false } });
    mixed.decks[1]->gives_review = false;
    // Repeated because the visiting order is drawn anew, so the held-back member would have many
    // chances to be asked.
    for (int round = 0; round < 20; ++round)
        EXPECT_EQ(mixed.list.pick_review_item(), nullptr);
    for (const std::string& asked : mixed.decks[0]->asked)
        EXPECT_NE(asked, "review");
    mixed.decks[1]->gives_any = false;
    // "b" finds nothing now, so the entry can come only from the held-back "a".
    EXPECT_EQ(mixed.giver(mixed.list.choose_any()), "a");

    ListFixture single({ { "a", 0, false } });
    // Compared after both calls to show that the random state has not moved.
    const int64_t state = random_state;
    EXPECT_EQ(single.giver(single.list.pick_review_item()), "a");
    EXPECT_EQ(single.giver(single.list.choose_any()), "a");
    EXPECT_EQ(random_state, state) << "a single member draws no number";
}

TEST(QuestionSourceList, ResetReachesEveryMemberAndClearForgetsThem)
{
    ListFixture fixture({ { "a", 0, true }, { "b", 0, false } });
    // A null member is counted, which makes the count 3 below, but the reset passes over it.
    fixture.list.add(nullptr);
    fixture.list.reset_session();
    for (const auto& deck : fixture.decks)
        EXPECT_EQ(deck->asked, std::vector<std::string> { "reset" });
    EXPECT_EQ(fixture.list.count(), 3);
    fixture.list.clear();
    EXPECT_EQ(fixture.list.count(), 0);
    // An emptied list answers like one that never had members: no entry and priority 0.
    EXPECT_EQ(fixture.list.choose_any(), nullptr);
    EXPECT_EQ(fixture.list.best_priority(), 0.0);
}
