#pragma once

// What an answer box calls on the trainer screen that holds it. A box reports each answer
// to its owner, which moves between its boxes and tells the battle; the box itself decides
// nothing beyond grading.
class AnswerBoxOwner {
public:
    virtual ~AnswerBoxOwner() = default;

    // A closed screen (one attempt per question) gives no suggestions.
    virtual bool is_closed() = 0;
    // A right answer submitted with Enter asks for the details box first; true when the
    // screen switched to it (the box then waits instead of reporting right).
    virtual bool show_details() = 0;
    virtual void answer_right() = 0;
    // The first box's answer was wrong: the screen switches to its retype box.
    virtual void answer_wrong() = 0;
    // The retype box took the right answer.
    virtual void answer_retyped() = 0;
    // Once per update tick of the current box: the screen's question widget moves.
    virtual void tick_children() = 0;
};
