#pragma once

#include "learning/question_source.h"

#include <cstdint>
#include <vector>

class Deck;

// A list of decks that chooses questions across them. It stands wherever a question source
// is expected: the study-record book is one, and the study registries hand lists out to the
// battles. The members are not owned; a member is passed over when it is null or held back.
class QuestionSourceList : public QuestionSource {
public:
    QuestionSourceList();
    ~QuestionSourceList() override = default;
    QuestionSourceList(const QuestionSourceList&) = delete;
    QuestionSourceList& operator=(const QuestionSourceList&) = delete;

    // The first flagged item of the members in order.
    [[nodiscard]] QuestionEntry* take_flagged_item() override;
    // choose_next of the member with the highest best priority (the first on ties), when
    // that priority is above 0; the other members are not asked.
    [[nodiscard]] QuestionEntry* choose_next() override;
    // The largest best priority of the members, at least 0.
    double best_priority() override;
    // The first review item of the members in random order.
    [[nodiscard]] QuestionEntry* pick_review_item() override;
    // The first question of the members in random order, held back or not.
    [[nodiscard]] QuestionEntry* choose_any() override;
    void reset_session() override;

    void add(Deck* member);
    void clear() { members.clear(); }

    int count() const { return static_cast<int>(members.size()); }
    Deck* member(int index) const { return members[index]; }

protected:
    static bool passed_over(const Deck* member);

private:
    // Fills `order` with a Fisher-Yates shuffle of the member positions (n - 1 draws).
    void shuffle_order();

    std::vector<Deck*> members;
    // The visiting order of the random-order operations; grown with the members so that
    // choosing allocates nothing.
    std::vector<int32_t> order;
};
