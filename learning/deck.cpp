/*
 * Chooses study items from the deck's registry and hands them out as question entries, singly
 * through the queue or gathered into a batch. Most choices look in range A first and then in range
 * B, whose bounds come from an optional provider and fall back to the active items. A partner
 * source can compete with the deck by priority when batches are filled. The registry gets its
 * items from register_items, while reset_session drops the partner and empties the queue and
 * batches. Level tests divide the active items into equal parts and use a batch of their own.
 */
#include "learning/deck.h"

#include "base/random_range.h"
#include "learning/deck_range_provider.h"
#include "learning/item_record.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// Level sums are made in 64 bits and brought back here, so extreme arguments end at the int limits
// instead of overflowing.
int clamp_to_int(int64_t value)
{
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}

Deck::Deck(EntryClass entry_class, EntryClass level_entry_class)
    : own(entry_class)
    , second(entry_class)
    , third(entry_class)
    , level(level_entry_class)
{
    queue.fill(QuestionEntry(entry_class));
    reset_session();
}

void Deck::register_items()
{
    const DeckItemIndex& index = item_index();
    for (int j = 0; j < index.count(); ++j)
        registry.add(index.item_at(j));
}

// Bounds

bool Deck::has_range_a() const { return range_provider && range_provider->has_range_a(*this); }

bool Deck::has_range_b() const { return range_provider && range_provider->has_range_b(*this); }

int Deck::range_a_low() const
{
    if (!has_range_a())
        return 0;
    const int value = range_provider->range_a_start(*this);
    // A start outside the active items falls back to 0, so a provider's stale or negative value
    // widens the range instead of breaking it.
    return value >= 0 && value < active_count() ? value : 0;
}

int Deck::range_a_high() const
{
    if (has_range_a()) {
        const int value = range_provider->range_a_end(*this);
        if (value >= 0 && value < active_count())
            return value;
    }
    // A missing, negative or too large end becomes the active count: with 50 active items, an end
    // of 60 gives 50.
    return active_count();
}

int Deck::range_b_low() const
{
    if (!has_range_b())
        return 0;
    const int value = range_provider->range_b_start(*this);
    return value >= 0 && value < active_count() ? value : 0;
}

// A negative end is kept: it empties range B.
int Deck::range_b_high() const
{
    if (has_range_b()) {
        const int value = range_provider->range_b_end(*this);
        if (value < active_count())
            return value;
    }
    return active_count();
}

int Deck::split_point(int a, int b) const
{
    const int n = active_count();
    // From part b - 1 on, the split is the end of the active items. This return and the next leave
    // b at 3 or more, so the division below cannot be by zero.
    if (static_cast<int64_t>(a) >= static_cast<int64_t>(b) - 1)
        return n;
    if (a < 1)
        return 0;
    // floor(a * n / b); here 1 <= a < b - 1.
    const int64_t parts = b;
    // With n = 100, a = 3 and b = 8 this is 3 * 12 + (3 * 4) / 8 = 37, the same as 300 / 8 rounded
    // down.
    return static_cast<int>(a * (n / parts) + (a * (n % parts)) / parts);
}

// A walk over range B that repeats one over range A finds what that found.
bool Deck::ranges_equal() const { return range_a_low() == range_b_low() && range_a_high() == range_b_high(); }

bool Deck::provider_holds_back() const { return range_provider && range_provider->withholds_deck(*this); }

// Counts

bool Deck::all_learned_between(int a, int b) const
{
    // Both ends belong to the range, so it holds b - a + 1 items: for 10 to 19 the count must
    // exceed 9. An empty range such as 0 to -1 passes with a count of 0.
    return count_learned(a, b) > static_cast<int64_t>(b) - a;
}

int Deck::count_learned_all() const { return count_learned(0, item_index().count() - 1); }

bool Deck::all_tested_between(int a, int b, int c) const
{
    return count_tested_between(a, b, c) > static_cast<int64_t>(b) - a;
}

int Deck::count_tested_all() const { return count_tested_between(0, item_index().count() - 1, 0); }

// Choosing

QuestionEntry* Deck::present(StudyItem* item, int32_t tag)
{
    // A null item is accepted here so that callers can pass on a registry search that found
    // nothing. The returned entry lies in the deck's own queue.
    if (queue_full() || !item)
        return nullptr;
    QuestionEntry& entry = queue[queue_count++];
    entry.set_tag(tag);
    entry.set_item(item);
    return &entry;
}

QuestionEntry* Deck::take_flagged_item()
{
    if (queue_full())
        return nullptr;
    return present(registry.first_flagged(active_count()), QuestionEntry::tag_plain);
}

QuestionEntry* Deck::choose_next()
{
    if (queue_full())
        return nullptr;
    if (StudyItem* item = registry.pick_best(range_a_low(), range_a_high()))
        return present(item, QuestionEntry::tag_plain);
    // Equal ranges would only repeat the search that has just failed.
    if (ranges_equal())
        return nullptr;
    return present(registry.pick_best(range_b_low(), range_b_high()), QuestionEntry::tag_plain);
}

double Deck::best_priority()
{
    const double in_a = registry.best_priority(range_a_low(), range_a_high());
    // This follows the order of choose_next: range B's priority counts only when range A has
    // nothing above zero, even if B's would be higher.
    if (in_a > 0.0 || ranges_equal())
        return in_a;
    return registry.best_priority(range_b_low(), range_b_high());
}

QuestionEntry* Deck::pick_review_item()
{
    if (queue_full())
        return nullptr;
    // Without a range A no draw is made and range B is used. If the chosen range has no eligible
    // item the result is null; the other range is not tried.
    StudyItem* item = has_range_a() && random_range(2) == 1
        ? registry.random_eligible(range_a_low(), range_a_high())
        : registry.random_eligible(range_b_low(), range_b_high());
    return present(item, QuestionEntry::tag_review);
}

// Falls back step by step: the best item of range A, that of range B, a new item, and last a
// random item of one range. The tag tells the caller which kind of step supplied the entry.
QuestionEntry* Deck::choose_any()
{
    if (queue_full())
        return nullptr;
    if (StudyItem* item = registry.pick_best(range_a_low(), range_a_high()))
        return present(item, QuestionEntry::tag_plain);
    if (!ranges_equal()) {
        if (StudyItem* item = registry.pick_best(range_b_low(), range_b_high()))
            return present(item, QuestionEntry::tag_plain);
    }
    if (StudyItem* item = take_new_item())
        return present(item, QuestionEntry::tag_new_item);
    StudyItem* item = has_range_a() && random_range(2) == 1
        ? registry.random_in_range(range_a_low(), range_a_high(), false, false)
        : registry.random_in_range(range_b_low(), range_b_high(), false, false);
    return present(item, QuestionEntry::tag_review);
}

StudyItem* Deck::take_new_item()
{
    const int high = range_b_high();
    if (high <= 0)
        return nullptr;
    // The search starts at 0 and not at range B's low bound, so new items before that range are
    // still introduced.
    return registry.first_new(0, high);
}

QuestionEntry* Deck::present_random()
{
    if (queue_full())
        return nullptr;
    return present(registry.random_in_deck(active_count(), false, false), QuestionEntry::tag_plain);
}

QuestionEntry* Deck::present_random_between(int a, int b)
{
    if (queue_full())
        return nullptr;
    return present(registry.random_in_range(a, b, false, false), QuestionEntry::tag_plain);
}

QuestionEntry* Deck::choose_next_of_better(QuestionSource* other)
{
    if (!other)
        return choose_next();
    const double own_priority = best_priority();
    const double other_priority = other->best_priority();
    // A tie stays with this deck. If the other source wins but then yields no entry, this deck is
    // not asked instead.
    if (other_priority > own_priority)
        return other->choose_next();
    return choose_next();
}

double Deck::better_priority(QuestionSource* other)
{
    const double own_priority = best_priority();
    if (!other)
        return own_priority;
    return std::max(own_priority, other->best_priority());
}

// Draws among the new items of the whole index, not bounded by range B or the active count.
StudyItem* RandomIntroDeck::take_new_item() { return item_registry().random_new(item_index().count()); }

// Resetting and partners

void Deck::reset_session()
{
    partner_source = nullptr;
    registry.release_all();
    own.clear();
    second.clear();
    third.clear();
    level.clear();
    clear_queue();
}

DeckBatch* Deck::set_partner(QuestionSource* source)
{
    // The partner is stored first so that it is in place while the batch is filled.
    partner_source = source;
    return fill_own_batch();
}

// Question sets

int Deck::question_set_size() { return static_cast<int>(random_range(4)) + 4; }

// Counts n down for each entry added, so the caller's next step fills only what is left of the
// set. It ends early when the batch is full or no entry comes.
void Deck::add_by_priority(QuestionSource* other, DeckBatch& batch, int& n)
{
    while (n > 0 && batch.has_room()) {
        QuestionEntry* entry = choose_next_of_better(other);
        if (!entry)
            return;
        batch.push_item(entry);
        --n;
    }
}

void Deck::add_new_items(DeckBatch& batch, int& n)
{
    while (n > 0 && batch.has_room()) {
        StudyItem* item = take_new_item();
        if (!item)
            return;
        // New items go straight into the batch and take no place in the queue.
        batch.push_tagged(item, QuestionEntry::tag_new_item);
        --n;
    }
}

// New items come first, then reviews, then the best by priority. For a set of 6 with 2 new items
// and 3 reviews, one place is left for the priority step.
DeckBatch* Deck::build_batch(QuestionSource* other, DeckBatch& batch)
{
    int n = question_set_size();
    add_new_items(batch, n);
    while (n > 0 && batch.has_room()) {
        StudyItem* item = random_range(2) == 1 ? registry.random_eligible(range_a_low(), range_a_high())
                                               : registry.random_eligible(range_b_low(), range_b_high());
        // A failed draw ends only the review step; the places left over go to the priority step
        // below.
        if (!item)
            break;
        batch.push_tagged(item, QuestionEntry::tag_review);
        --n;
    }
    add_by_priority(other, batch, n);
    return &batch;
}

DeckBatch* Deck::build_review_batch(QuestionSource* other, DeckBatch& batch)
{
    int n = question_set_size();
    add_by_priority(other, batch, n);
    while (n > 0 && batch.has_room()) {
        QuestionEntry* entry = nullptr;
        if (other) {
            entry = random_range(2) == 2 ? other->pick_review_item() : pick_review_item();
            // When the drawn source has no review item, the partner may offer anything it has
            // before this deck is tried, first for a review and then for any item.
            if (!entry)
                entry = other->choose_any();
        }
        if (!entry)
            entry = pick_review_item();
        if (!entry)
            entry = choose_any();
        if (!entry)
            break;
        batch.push_item(entry);
        --n;
    }
    // An empty batch is reported as null here, whereas build_batch and build_mixed_batch return
    // the batch even when it is empty.
    return batch.questions() > 0 ? &batch : nullptr;
}

DeckBatch* Deck::build_mixed_batch(QuestionSource* other, DeckBatch& batch)
{
    int n = question_set_size();
    add_by_priority(other, batch, n);
    add_new_items(batch, n);
    while (n > 0 && batch.has_room()) {
        QuestionEntry* entry = nullptr;
        // With a partner there is no second attempt: one empty draw ends the filling, even if the
        // other source still has items.
        if (other)
            entry = random_range(2) == 2 ? other->pick_review_item() : pick_review_item();
        else
            entry = choose_any();
        if (!entry)
            break;
        batch.push_item(entry);
        --n;
    }
    return &batch;
}

// Level tests

bool Deck::levels_tested(int a, int b, int c, int d) const
{
    // Covers c parts starting at part a. With 100 active items, a = 2, b = 8 and c = 1, the splits
    // are 25 and 37, so items 25 to 36 must be tested.
    const int first = split_point(a, b);
    const int end = split_point(clamp_to_int(static_cast<int64_t>(a) + c), b);
    return all_tested_between(first, clamp_to_int(static_cast<int64_t>(end) - 1), d);
}

bool Deck::lower_levels_tested(int a, int b, int level_count, int d) const
{
    (void)level_count;
    // Checks all items before part a. For a = 0 and b of 2 or more the range is 0 to -1, which
    // counts as tested.
    return all_tested_between(0, clamp_to_int(static_cast<int64_t>(split_point(a, b)) - 1), d);
}

QuestionEntry* Deck::add_to_level_batch(StudyItem* item)
{
    if (!item)
        return nullptr;
    return level.push_tagged(item, QuestionEntry::tag_level_test);
}

QuestionEntry* Deck::add_level_question(int a)
{
    // Room is checked before the draw, so no item is chosen that the level batch could not take.
    if (level.entries_in_use() >= DeckBatch::capacity)
        return nullptr;
    const int first = level_end(clamp_to_int(static_cast<int64_t>(a) - 1));
    return add_to_level_batch(registry.random_in_range(first, level_end(a), true, false));
}

QuestionEntry* Deck::add_level_test(int a, int b, int c, int d)
{
    if (level.entries_in_use() >= DeckBatch::capacity)
        return nullptr;
    // The bounds are worked out as in levels_tested, so questions are drawn from the same items
    // that it checks.
    const int first = split_point(a, b);
    const int end = split_point(clamp_to_int(static_cast<int64_t>(a) + c), b);
    return add_to_level_batch(
        registry.random_in_range(first, clamp_to_int(static_cast<int64_t>(end) - 1), true, d != 0));
}
