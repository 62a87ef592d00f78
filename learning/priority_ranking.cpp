/*
 * Rates the candidates of one record window once and then offers them best first from a heap.
 * build() fills the heap and stamps it with the window, second and tuning it holds for, and
 * knowledge() compares a request with that stamp. first_free() does not look at the stamp, so its
 * caller must first have seen Knowledge::ranked for the same request.
 */
#include "learning/priority_ranking.h"

#include "learning/review_scheduler.h"

#include <algorithm>

namespace {

bool same_tuning(const TrainerTuning& a, const TrainerTuning& b)
{
    return a.first_sight_hit_significance == b.first_sight_hit_significance
        && a.introduction_reinforcement_intensity == b.introduction_reinforcement_intensity
        && a.introduction_reinforcement_limit == b.introduction_reinforcement_limit
        && a.reinforcement_miss_significance == b.reinforcement_miss_significance
        && a.correction_reinforcement_intensity == b.correction_reinforcement_intensity
        && a.correction_reinforcement_limit == b.correction_reinforcement_limit
        && a.review_miss_significance == b.review_miss_significance
        && a.review_intensity == b.review_intensity;
}

}

PriorityRanking::Knowledge PriorityRanking::knowledge(
    int first, int end, uint32_t now, const TrainerTuning& tuning) const
{
    // The match must be exact: one second later, or with one tuning level changed, the ratings may
    // differ.
    if (first == window_first && end == window_end && now == rated_at && same_tuning(tuning, rated_with))
        return known;
    return Knowledge::nothing;
}

void PriorityRanking::note_walk(int first, int end, uint32_t now, const TrainerTuning& tuning)
{
    // The heap is left as it is and may still hold the order of another window, which `walked`
    // tells apart from `ranked`.
    known = Knowledge::walked;
    window_first = first;
    window_end = end;
    rated_at = now;
    rated_with = tuning;
}

void PriorityRanking::build(
    const std::vector<ItemRecord>& records, int first, int end, uint32_t now, const TrainerTuning& tuning)
{
    const ReviewScheduler scheduler(tuning);
    heap.clear();
    for (int i = first; i < end; ++i) {
        const ItemRecord& record = records[i];
        if (record.taken || !record.seen_and_introduced())
            continue;
        // Field by field: a whole entry put together on the stack first costs more than the rating.
        Entry& entry = heap.emplace_back();
        entry.rating = scheduler.rate(record, now);
        entry.index = i;
    }
    std::make_heap(heap.begin(), heap.end(), RanksBelow {});
    note_walk(first, end, now, tuning);
    // Has to follow note_walk(), which sets `walked`.
    known = Knowledge::ranked;
}

int PriorityRanking::first_free(const std::vector<ItemRecord>& records, double* rating)
{
    // Taken records are dropped only once they reach the front. With ratings 0.9 (taken), 0.5 and
    // 0.2, one pop brings 0.5 forward. The record returned stays in the heap, so the next call
    // gives it again unless it has been taken.
    while (!heap.empty() && records[heap.front().index].taken) {
        std::pop_heap(heap.begin(), heap.end(), RanksBelow {});
        heap.pop_back();
    }
    // The rating is not written here, so the caller must test the index before reading it.
    if (heap.empty())
        return 0;
    *rating = heap.front().rating;
    return heap.front().index;
}
