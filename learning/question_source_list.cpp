/*
 * Lets several decks act as one question source, visiting them in list order for flagged items, by
 * highest priority for the next question, and in random order for review items and free choices.
 * The random operations reshuffle the positions at each call and stop at the first deck that
 * yields an entry. The decks themselves are never reordered.
 */
#include "learning/question_source_list.h"

#include "base/random_range.h"
#include "learning/deck.h"

#include <utility>

namespace {

constexpr size_t first_capacity = 16;

}

QuestionSourceList::QuestionSourceList()
{
    members.reserve(first_capacity);
    order.reserve(first_capacity);
}

// Asked anew at each visit, so a deck can be held back or released without being removed from the
// list.
bool QuestionSourceList::passed_over(const Deck* member) { return !member || member->is_held_back(); }

void QuestionSourceList::add(Deck* member)
{
    members.push_back(member);
    // Keeps a slot for each member, since shuffle_order() writes by index. clear() leaves `order`
    // longer than the list, which does no harm because only the first members.size() slots are
    // used.
    order.resize(members.size());
}

void QuestionSourceList::shuffle_order()
{
    const uint32_t n = static_cast<uint32_t>(members.size());
    for (uint32_t i = 0; i < n; ++i)
        order[i] = static_cast<int32_t>(i);
    // Position i swaps with one from i to n - 1, which relies on random_range(k) giving 1 to k.
    // With n = 4 and i = 1, a draw of 3 picks position 3. Writing the test as i + 1 < n avoids the
    // unsigned wrap of n - 1 for an empty list.
    for (uint32_t i = 0; i + 1 < n; ++i)
        std::swap(order[i], order[i + random_range(n - i) - 1]);
}

QuestionEntry* QuestionSourceList::take_flagged_item()
{
    for (Deck* member : members) {
        if (passed_over(member))
            continue;
        if (QuestionEntry* entry = member->take_flagged_item())
            return entry;
    }
    return nullptr;
}

QuestionEntry* QuestionSourceList::choose_next()
{
    Deck* best = nullptr;
    double best_value = 0.0;
    for (Deck* member : members) {
        if (passed_over(member))
            continue;
        const double value = member->best_priority();
        // The test of `best` admits the first usable member whatever its value; the strict
        // comparison then keeps the earlier one on ties. Priorities 0.5, 0.8, 0.8 choose the
        // second member.
        if (!best || value > best_value) {
            best = member;
            best_value = value;
        }
    }
    if (!best || best_value <= 0.0)
        return nullptr;
    return best->choose_next();
}

double QuestionSourceList::best_priority()
{
    double best_value = 0.0;
    for (Deck* member : members) {
        if (passed_over(member))
            continue;
        const double value = member->best_priority();
        if (value > best_value)
            best_value = value;
    }
    return best_value;
}

QuestionEntry* QuestionSourceList::pick_review_item()
{
    shuffle_order();
    for (size_t i = 0; i < members.size(); ++i) {
        Deck* member = members[static_cast<size_t>(order[i])];
        if (passed_over(member))
            continue;
        if (QuestionEntry* entry = member->pick_review_item())
            return entry;
    }
    return nullptr;
}

QuestionEntry* QuestionSourceList::choose_any()
{
    shuffle_order();
    for (size_t i = 0; i < members.size(); ++i) {
        Deck* member = members[static_cast<size_t>(order[i])];
        // Only null is skipped here, unlike in pick_review_item(), so held-back decks can answer
        // too.
        if (!member)
            continue;
        if (QuestionEntry* entry = member->choose_any())
            return entry;
    }
    return nullptr;
}

void QuestionSourceList::reset_session()
{
    // Held-back decks are reset as well.
    for (Deck* member : members) {
        if (member)
            member->reset_session();
    }
}
