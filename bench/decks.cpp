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
    fill_history(deck.item_registry(), now, 1);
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
