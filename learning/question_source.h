#pragma once

class QuestionEntry;

// What the study-record book and the battles ask a deck (or a list of decks)
// for. An entry returned stays owned by the deck that handed it out; null
// means nothing was chosen.
class QuestionSource {
public:
    virtual ~QuestionSource() = default;
    [[nodiscard]] virtual QuestionEntry* take_flagged_item() { return nullptr; }
    [[nodiscard]] virtual QuestionEntry* choose_next() = 0;
    virtual double best_priority() { return 0.0; }
    [[nodiscard]] virtual QuestionEntry* pick_review_item() { return choose_next(); }
    [[nodiscard]] virtual QuestionEntry* choose_any() { return choose_next(); }
    virtual void reset_session() { }
};
