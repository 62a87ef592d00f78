// Times the scheduler's choice of the best item over a deck of 6,071 items and
// the grading of one typed answer. Every choice walks the records: rankings,
// which serve a batch of choices from one walk, are timed by bench_decks.

#include "base/random_range.h"
#include "bench/study_set_up.h"
#include "bench/timing.h"
#include "learning/item_filter.h"
#include "learning/item_registry.h"
#include "learning/kana_recognition_item.h"
#include "learning/kanji_keyword_item.h"
#include "learning/review_scheduler.h"
#include "learning/word_reading_item.h"
#include "state/game_clock.h"
#include "state/settings.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// Every item reviewed a day ago at review level 2 or more, so none is due before
// tomorrow: nothing may be asked and every record's review interval is needed.
void held_back(ItemRegistry& registry, uint32_t now)
{
    registry.reset_session();
    for (int i = 1; i < registry.count(); ++i) {
        ItemRecord& record = registry.record(i);
        record.last_seen_time = now - same_day_seconds - random_range(day_seconds - 1);
        record.long_gap_rights_since_miss = std::max(record.long_gap_rights_since_miss, 2u);
    }
}

// The word decks ask a filter about every record they hand out.
struct AcceptAll : ItemFilter {
    bool accepts(const StudyItem* item) const override { return item != nullptr; }
};

struct Scenario {
    const char* what;
    int spacing; // one item in `spacing` introduced
    bool held_back;
    bool filtered;
};

}

int main()
{
    clear_settings();
    validate_tuning_settings();
    seed_random(12345);
    const uint32_t now = static_cast<uint32_t>(game_now());

    // The items of the largest deck, every reading of every kanji word.
    std::vector<std::unique_ptr<WordReadingItem>> items;
    for (int i = 0; i < WordReadingTable.count; ++i)
        items.push_back(std::make_unique<WordReadingItem>(&WordReadingTable.records[i]));
    const int deck_size = static_cast<int>(items.size());
    const Scenario scenarios[] = {
        { "every item introduced", 1, false, false },
        { "one in six introduced", 6, false, false },
        { "every item introduced, none due, filtered", 1, true, true },
    };
    const AcceptAll accept_all;
    for (const Scenario& scenario : scenarios) {
        ItemRegistry registry;
        for (const auto& item : items)
            registry.add(item.get());
        fill_history(registry, now, scenario.spacing);
        if (scenario.held_back)
            held_back(registry, now);
        if (scenario.filtered)
            registry.add_filter(&accept_all);
        registry.set_keeps_rankings(false);
        int found = 0;
        const Timing pick = time_calls(2000, 5, [&](int) {
            if (StudyItem* item = registry.pick_best(0, deck_size)) {
                ++found;
                registry.find_by_item(item)->release();
            }
        });
        const Timing best = time_calls(2000, 5, [&](int) { (void)registry.best_priority(0, deck_size); });
        std::printf("pick_best over %d items, %s: best %.2f us, median %.2f us per call "
                    "(%d found; goal: under 50 us)\n",
            deck_size, scenario.what, pick.best, pick.median, found);
        std::printf(
            "best_priority over the same: best %.2f us, median %.2f us per call\n", best.best, best.median);
    }

    // The kanji for ten thousand with its readings, in EUC-JP.
    const char* const other_readings[] = { "\xA5\xD0\xA5\xF3" };
    const char* const synonyms[] = { "10,000", "10000" };
    const char* const meanings[] = { "myriad" };
    const KanjiRecord record { "\xCB\xFC", "\xA5\xDE\xA5\xF3", { 1, other_readings }, "ten-thousand",
        { 2, synonyms }, { 1, meanings }, { 0, nullptr }, { 0, nullptr }, { 0, nullptr } };
    const KanjiKeywordItem keyword(&record);
    const KanaRecognitionRecord shi { "\xA4\xB7", "shi" };
    const KanaRecognitionItem kana(&shi, "hiraroma");

    const char* const typed[] = { "tenthousand", "tenthuosand", "10000", "myraid", "ban", "wrongword" };
    int sink = 0;
    for (const char* answer : typed) {
        const Timing grade
            = time_calls(1000, 200, [&](int) { sink += grade_number(keyword.grade_answer(answer)); });
        std::printf("grade_answer \"%s\" (kanji keyword): best %.3f us, median %.3f us per call "
                    "(goal: under 5 us)\n",
            answer, grade.best, grade.median);
    }
    const Timing kana_grade
        = time_calls(1000, 200, [&](int) { sink += grade_number(kana.grade_answer("siq")); });
    std::printf("grade_answer \"siq\" (kana recognition): best %.3f us, median %.3f us per call\n",
        kana_grade.best, kana_grade.median);
    return sink == 42 ? 1 : 0;
}
