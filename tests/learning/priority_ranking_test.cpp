/*
 * Builds every deck twice from one seed, switches rankings off in the second twin's registries,
 * and runs one random script over both. At each step a change may first be made to both sides;
 * then each side makes the same choice and the outcomes are compared as text. Random state, wall
 * clock and game clock are global, so they are saved before the first side chooses and put back
 * before the second does. The random state, the number of clock readings and the taken count are
 * compared as well, so a side that picks the same item by other draws still fails.
 */
#include "deck_fixtures.h"
#include "learning/kana_recognition_deck.h"
#include "learning/kanji_decks.h"
#include "learning/word_decks.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

// Twin decks: the same items, keys and histories, one choosing from rankings
// and one walking its records for every choice. Driven alike through every
// chooser and batch builder while records are answered and taken, the clock
// moves, the tuning, the filters and the ranges change, they must choose alike.

namespace {

// At 86400 seconds to a day this is about 115 days, so subtracting a history of up to 90 days
// cannot wrap below zero.
constexpr uint32_t t0 = 10000000;

// A wall clock that moves one second every `tick_every` readings (never when 0),
// so that the record clock may move between two picks of one batch.
struct TickingClock {
    time_t time = t0;
    // Counts calls of the wall clock; both twins must read it equally often, or later ticks would
    // fall at different moments.
    int readings = 0;
    int tick_every = 0;
};
// Global because the clock function captures nothing and has to find its state here.
TickingClock ticking;

void start_ticking(int tick_every)
{
    // Comes before the assignment of wall_clock below, because set_game_time installs its own
    // fixed clock and would replace the ticking one.
    set_game_time(t0);
    ticking = TickingClock {};
    ticking.tick_every = tick_every;
    wall_clock = [] {
        ++ticking.readings;
        // The reading that completes a group already returns the new second: with tick_every 3,
        // readings 1 and 2 give t0 and reading 3 gives t0 + 1. The test for 0 also keeps the
        // remainder from dividing by zero.
        if (ticking.tick_every > 0 && ticking.readings % ticking.tick_every == 0)
            ++ticking.time;
        return ticking.time;
    };
}

void move_clock(uint32_t seconds)
{
    ticking.time += seconds;
    // No re-basing: the clock continues from where it is.
    last_game_time = static_cast<uint64_t>(ticking.time);
}

// Everything outside the decks that a choice reads or moves.
struct Outside {
    int64_t random;
    // Copied whole, so the count of readings is rewound too and the second side meets each tick at
    // the same reading as the first.
    TickingClock clock;
    uint64_t last_game;
};

Outside outside_now() { return { random_state, ticking, last_game_time }; }

void restore(const Outside& saved)
{
    random_state = saved.random;
    ticking = saved.clock;
    last_game_time = saved.last_game;
}

// Refuses the items whose name hashes to a multiple of the modulus; 0 refuses none.
struct RefuseByName : ItemFilter {
    int modulus = 0;
    bool accepts(const StudyItem* item) const override
    {
        // Depends on the name alone, not on the object, so equally named items of the two twins
        // are refused alike. A modulus of 0 must be caught before the remainder is taken.
        return modulus == 0 || std::hash<std::string_view> {}(item->name()) % modulus != 0;
    }
};

// A deck and its partner, for one of the twins.
struct Side {
    std::unique_ptr<Deck> deck;
    std::unique_ptr<Deck> partner;
    // The twins own different item objects, so pointers cannot be compared across sides; these
    // labels, made from positions, can.
    std::map<const StudyItem*, std::string> labels;
    std::map<const StudyItem*, int> positions; // in the deck

    // Needs both decks built and filled; "d" and "p" keep equal positions in deck and partner
    // apart.
    void label_items()
    {
        for (int i = 0; i < deck->item_index().count(); ++i) {
            labels[deck->item_index().item_at(i)] = "d" + std::to_string(i);
            positions[deck->item_index().item_at(i)] = i;
        }
        for (int i = 0; partner && i < partner->item_index().count(); ++i)
            labels[partner->item_index().item_at(i)] = "p" + std::to_string(i);
    }
    std::string label(const StudyItem* item) const
    {
        // An item that has no label, such as the null of a chooser that found nothing, reads as
        // "-".
        const auto found = labels.find(item);
        return found == labels.end() ? "-" : found->second;
    }
    std::string entry_text(const QuestionEntry* entry) const
    {
        // The tag is part of the text, so two entries for one item with different tags do not
        // count as the same choice.
        return entry ? label(entry->item()) + "/" + std::to_string(entry->tag()) : "null";
    }
    std::string batch_text(const DeckBatch* batch) const
    {
        // Kept distinct from an empty batch, which gives an empty text.
        if (!batch)
            return "no batch";
        std::string text;
        for (int i = 0; i < batch->questions(); ++i)
            text += entry_text(batch->question_at(i)) + " ";
        return text;
    }
};

std::string rating_text(double rating)
{
    char text[40];
    // Hexadecimal floating point shows every bit of the value, so ratings that differ only in the
    // last place give different texts. The longest finite double needs 24 characters.
    std::snprintf(text, sizeof text, "%a", rating);
    return text;
}

// Histories of weeks of play, then a session under way: items never seen, in
// introduction, in correction, answered this session, held back and due.
// Half of the keys come from a few values, so that ratings often tie.
void give_history(Deck& deck, uint32_t seed)
{
    // A generator of its own leaves random_state alone, and the same seed gives both twins the
    // same history.
    std::mt19937 draw(seed);
    const auto below = [&draw](uint32_t n) { return static_cast<uint32_t>(draw() % n); };
    ItemRegistry& registry = deck.item_registry();
    for (int i = 1; i < registry.count(); ++i) {
        ItemRecord& record = registry.record(i);
        // The shared keys are 1, 1001, 2001 up to 7001; the other records keep the key they were
        // created with.
        if (below(2) == 0)
            record.random_key = 1 + 1000 * below(8);
        if (below(6) == 0)
            continue;
        uint32_t time = t0 - below(90 * day_seconds);
        // About one answered record in ten is left without an introduction, to cover records that
        // were seen but not introduced.
        if (below(10) != 0)
            record.set_introduced(time);
        const uint32_t answers = below(8);
        // Stops once the time reaches t0, so no answer of the past weeks lies in the future.
        for (uint32_t a = 0; a < answers && time < t0; ++a) {
            if (below(3) == 0)
                record.record_miss(time, below(4) != 0);
            else
                record.record_right(time, below(4) != 0);
            // Half of the gaps are under ten minutes and half are up to four days, which mixes
            // drilling with long gaps.
            time += below(2) == 0 ? below(600) : below(4 * day_seconds);
        }
    }
    // Separates the past weeks from the session under way; the answers given below come after it.
    registry.reset_session();
    for (int i = 1; i < registry.count(); ++i) {
        if (below(5) != 0)
            continue;
        ItemRecord& record = registry.record(i);
        const uint32_t rest = below(3) == 0 ? below(60) : below(6 * 3600);
        if (below(2) == 0)
            record.record_miss(t0 - rest, true);
        else
            record.record_right(t0 - rest, true);
    }
}

struct TwinCase {
    const char* what;
    // Called once for each twin, so it must build an equal deck every time from the same random
    // seed.
    std::function<std::unique_ptr<Deck>()> make;
    bool with_partner;
    bool with_ranges;
    bool with_filter;
    int tick_every;
    int steps;
};

class PriorityRankingTest : public testing::Test {
protected:
    void SetUp() override { reset_learning_environment(t0); }
    // Puts the fixed clock back; otherwise the global wall clock would go on ticking in the tests
    // that follow.
    void TearDown() override { set_game_time(t0); }
};

// One choice of the script, made on one side; its outcome as a text.
std::string make_choice(Side& side, int choice, int lo, int hi)
{
    Deck& deck = *side.deck;
    Deck* partner = side.partner.get();
    DeckBatch& batch = deck.own_batch();
    // Cleared only when full, so a builder may be handed a batch that still holds entries from
    // earlier steps.
    if (!batch.has_room())
        batch.clear();
    switch (choice) {
    case 0:
        return side.entry_text(deck.choose_next());
    case 1:
        return rating_text(deck.best_priority());
    case 2:
        return side.entry_text(deck.choose_any());
    case 3:
        return side.batch_text(deck.build_mixed_batch(partner, batch));
    case 4:
        return side.batch_text(deck.build_batch(partner, batch));
    case 5:
        return side.batch_text(deck.build_review_batch(partner, batch));
    case 6:
        return side.entry_text(deck.pick_review_item());
    case 7:
        return side.label(deck.take_new_item());
    case 8:
        return side.entry_text(deck.choose_next_of_better(partner));
    case 9:
        return rating_text(deck.better_priority(partner));
    case 10:
        // Only this choice and the next one use lo and hi.
        return side.label(deck.item_registry().pick_best(lo, hi));
    case 11:
        return rating_text(deck.item_registry().best_priority(lo, hi));
    default:
        return side.entry_text(deck.take_flagged_item());
    }
}

void run_twins(const TwinCase& c, uint32_t seed)
{
    // Settings are global, and the previous run may have left changed tuning levels in them.
    clear_settings();
    validate_tuning_settings();
    Side sides[2];
    const auto make_side = [&](Side& side) {
        // Seeded again for each side, so whatever a deck draws while it is made comes out the same
        // in both twins.
        seed_random(seed);
        side.deck = c.make();
        give_history(*side.deck, seed);
        if (c.with_partner) {
            side.partner = std::make_unique<FakeDeck>(30);
            // Another seed, so that the partner's history is not a copy of the deck's.
            give_history(*side.partner, seed + 1);
        }
        side.label_items();
    };
    make_side(sides[0]);
    make_side(sides[1]);
    // The one difference between the twins. It is made after the histories, which both sides
    // therefore received in the same way.
    sides[1].deck->item_registry().set_keeps_rankings(false);
    if (c.with_partner)
        sides[1].partner->item_registry().set_keeps_rankings(false);
    // One provider and one filter serve both sides, so a single change by the script reaches both
    // at once.
    FakeRangeProvider ranges;
    RefuseByName filter;
    for (Side& side : sides) {
        if (c.with_ranges)
            side.deck->set_range_provider(&ranges);
        if (c.with_filter)
            side.deck->item_registry().add_filter(&filter);
    }
    const int items = sides[0].deck->item_index().count();

    // The script has its own generator, so its draws do not disturb random_state, which is under
    // comparison.
    std::mt19937 script(seed);
    const auto below = [&script](int n) { return static_cast<int>(script() % static_cast<uint32_t>(n)); };
    // Gives -4 to items + 3, for example -4 to 43 for 40 items, so bounds also fall outside the
    // deck on both ends.
    const auto any_bound = [&] { return below(items + 8) - 4; };
    // Positions rather than pointers, because each side has to look up its own item.
    std::vector<int> asked_before_reset;
    seed_random(seed);
    start_ticking(c.tick_every);
    for (int step = 0; step < c.steps; ++step) {
        SCOPED_TRACE(testing::Message() << c.what << ", seed " << seed << ", step " << step);
        // What happens before the choice, the same to both sides.
        switch (below(40)) {
        case 0:
        case 1:
        case 2: {
            // The player answers a question handed out earlier, or one asked
            // before the session was reset (a battle keeps its questions).
            const int taken = sides[0].deck->item_registry().taken_count();
            const bool released = !asked_before_reset.empty() && (taken == 0 || below(2) == 0);
            if (!released && taken == 0)
                break;
            // The checks above ensure that the chosen source is not empty; below(0) would take a
            // remainder by zero.
            const int rank = below(released ? static_cast<int>(asked_before_reset.size()) : taken);
            const bool right = below(3) != 0;
            // Read from the field and not through wall_clock, so it counts as no reading.
            const uint32_t time = static_cast<uint32_t>(ticking.time);
            for (Side& side : sides) {
                const StudyItem* item = released ? side.deck->item_index().item_at(asked_before_reset[rank])
                                                 : side.deck->item_registry().taken_item(rank);
                answer_item(*side.deck, item, right, time);
            }
            break;
        }
        case 3:
        case 4:
            move_clock(1);
            break;
        case 5:
            move_clock(1 + below(80000));
            break;
        case 6:
        case 7:
            // A new tuning, levels outside 1 .. 10 included.
            for (int level = 0; level < TrainerTuning::level_count; ++level)
                settings.words[Settings::first_tuning_word + level] = below(12);
            break;
        case 8:
            filter.modulus = below(2) == 0 ? 0 : 2 + below(6);
            break;
        case 9:
            // The bounds are drawn independently, so ranges may be reversed, overlapping or partly
            // outside the deck.
            ranges.range_a = below(3) != 0;
            ranges.range_b = below(3) != 0;
            ranges.a_start = any_bound();
            ranges.a_end = any_bound();
            ranges.b_start = any_bound();
            ranges.b_end = any_bound();
            break;
        case 10:
        case 11: {
            // A record taken, released or answered through its handle.
            const int record = 1 + below(items);
            const int change = below(3);
            const uint32_t time = static_cast<uint32_t>(ticking.time);
            for (Side& side : sides) {
                // Changes the record directly instead of through answer_item; a ranking that
                // missed it would choose by an outdated rating.
                ItemRecord& handle = side.deck->item_registry().record(record);
                if (change == 0)
                    handle.take(0);
                else if (change == 1)
                    handle.release();
                else
                    handle.record_miss(time, true);
            }
            break;
        }
        case 12: {
            asked_before_reset.clear();
            const Deck& deck = *sides[0].deck;
            // Read before the sessions are reset. Entries whose item belongs to the partner have
            // no position in the deck and are left out.
            for (int i = 0; i < deck.queued(); ++i) {
                const auto found = sides[0].positions.find(deck.queue_entry(i).item());
                if (found != sides[0].positions.end())
                    asked_before_reset.push_back(found->second);
            }
            for (Side& side : sides)
                side.deck->reset_session();
            break;
        }
        // 27 of the 40 draws land here and change nothing, so many choices follow directly on the
        // one before.
        default:
            break;
        }
        const int choice = below(13);
        const int lo = below(4) == 0 ? any_bound() : 0;
        const int hi = below(4) == 0 ? any_bound() : items;

        const Outside before = outside_now();
        const std::string ranked = make_choice(sides[0], choice, lo, hi);
        // Kept because the second side's choice overwrites the globals; the script then goes on
        // from the second side's state.
        const Outside ranked_after = outside_now();
        restore(before);
        const std::string walked = make_choice(sides[1], choice, lo, hi);
        ASSERT_EQ(ranked, walked) << "choice " << choice;
        ASSERT_EQ(ranked_after.random, random_state) << "choice " << choice;
        ASSERT_EQ(ranked_after.clock.readings, ticking.readings) << "choice " << choice;
        ASSERT_EQ(sides[0].deck->item_registry().taken_count(), sides[1].deck->item_registry().taken_count());
    }
}

TEST_F(PriorityRankingTest, TwinDecksChooseAlikeWithAndWithoutRankings)
{
    // Stays alive through all runs, because the deck maker below captures a pointer to its
    // provider.
    KanjiKeywordDeck kanji_keywords;
    give_history(kanji_keywords, 99);
    const KanjiProvider* kanji = kanji_keywords.kanji_provider();
    const TwinCase cases[] = {
        // As the benchmark chooses: the whole deck, no partner, no filter.
        { "pureread", [] { return std::make_unique<WordReadingDeck>(); }, false, false, false, 0, 300 },
        { "pureread, clock ticking within batches", [] { return std::make_unique<WordReadingDeck>(); }, true,
            true, true, 3, 300 },
        { "kanjikey", [] { return std::make_unique<KanjiKeywordDeck>(); }, true, true, true, 5, 400 },
        { "specread with the kanji filter", [kanji] { return std::make_unique<SpecialReadingDeck>(kanji); },
            true, true, true, 0, 400 },
        { "kataroma", [] { return std::make_unique<KatakanaDeck>(); }, true, true, false, 2, 400 },
        { "small deck, many ties", [] { return std::make_unique<FakeDeck>(40); }, true, true, true, 4, 600 },
    };
    for (const TwinCase& c : cases) {
        // A failed ASSERT returns from run_twins only, so the remaining seeds and cases still run.
        for (uint32_t seed : { 1u, 2u, 3u })
            run_twins(c, seed);
    }
}

}
