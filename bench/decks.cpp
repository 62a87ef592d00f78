// Times building every deck over the study tables, and choosing a batch of
// 100 questions from the largest deck with every item introduced.

#include "base/random_range.h"
#include "bench/study_set_up.h"
#include "bench/timing.h"
#include "learning/deck.h"
#include "state/game_clock.h"
#include "state/settings.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Every item introduced, with histories that spread them over introduction,
// correction and review, as weeks of play leave them.
void fill_history(Deck& deck, uint32_t now)
{
    ItemRegistry& registry = deck.item_registry();
    for (int i = 1; i < registry.count(); ++i) {
        ItemRecord& record = registry.record(i);
        const uint32_t first = now - static_cast<uint32_t>(random_range(60 * 86400));
        record.set_introduced(first);
        record.record_right(first, true);
        uint32_t time = first;
        const int answers = static_cast<int>(random_range(8));
        for (int a = 0; a < answers; ++a) {
            time += random_range(5 * 86400);
            if (time > now)
                break;
            if (random_range(4) == 1)
                record.record_miss(time, true);
            else
                record.record_right(time, true);
        }
    }
    registry.reset_session();
    for (int i = 1; i < registry.count(); i += 50)
        registry.record(i).record_miss(now - random_range(600), true);
}

}

int main()
{
    clear_settings();
    validate_tuning_settings();
    seed_random(12345);

    int items = 0;
    for (const auto& deck : build_all_decks())
        items += deck->item_index().count();
    const Timing build = time_repetitions(40, [] { (void)build_all_decks(); });
    std::printf("building all 25 decks (%d items, name indexes and records): best %.2f ms, median %.2f ms "
                "(goal: under 30 ms)\n",
        items, build.best / 1000, build.median / 1000);

    const uint32_t now = static_cast<uint32_t>(game_now());
    WordReadingDeck deck;
    fill_history(deck, now);
    const int deck_size = deck.item_index().count();
    DeckBatch& batch = deck.own_batch();
    int questions = 0;
    const Timing choose = time_repetitions(400, [&] {
        deck.reset_session();
        batch.clear();
        // Question sets of 5 to 8 until the batch is full.
        while (batch.has_room()) {
            const int before = batch.questions();
            deck.build_mixed_batch(nullptr, batch);
            if (batch.questions() == before)
                break;
        }
        questions = batch.questions();
    });
    int by_priority = 0;
    for (int i = 0; i < batch.questions(); ++i)
        by_priority += batch.question_at(i)->tag() == QuestionEntry::tag_plain;
    std::printf("one batch of %d questions (%d by priority) from the %d-item word-reading deck, every item "
                "introduced: best %.3f ms, median %.3f ms (goal: under 1 ms)\n",
        questions, by_priority, deck_size, choose.best / 1000, choose.median / 1000);

    // The same picks when every one walks the deck's records, and the floor:
    // one walk, which rates every record once as a ranking does.
    ItemRegistry& registry = deck.item_registry();
    registry.set_keeps_rankings(false);
    const Timing walks = time_repetitions(400, [&] {
        deck.reset_session();
        for (int i = 0; i < questions; ++i)
            (void)registry.pick_best(0, deck_size);
    });
    std::printf("without rankings: %d best-item walks over the same records: best %.3f ms, median %.3f ms\n",
        questions, walks.best / 1000, walks.median / 1000);
    const Timing walk = time_repetitions(400, [&] { (void)registry.best_priority(0, deck_size); });
    std::printf("floor: one walk: best %.3f ms, median %.3f ms (batch / floor: %.2f)\n", walk.best / 1000,
        walk.median / 1000, choose.best / walk.best);
    return 0;
}
