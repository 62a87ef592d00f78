#pragma once

#include <cstdint>

class BattleActor;
class Screen;
class ScreenWidget;
class StudyItem;

// What a question presenter reports to: one of right, wrong, retyped or other for every
// answer, then after_answer. In battles the owner is the targeted slime's question link.
class QuestionOwner {
public:
    virtual ~QuestionOwner() = default;

    virtual void on_right() = 0;
    virtual void on_wrong() = 0;
    // The right answer typed again after a wrong one.
    virtual void on_retyped() = 0;
    virtual void on_other() = 0;
    virtual void after_answer() { }
    // What presenters call.
    virtual void right_then_after();
    virtual void wrong_then_after();
    virtual void retyped_then_after();
    virtual void other_then_after();
};

// The root of everything that shows a battle question and takes its answer: the trainer
// screens of the game types (one per deck class) and the three-way game of the battle. The
// battle reaches its presenters only through this interface: it launches a question into
// one, draws it, and shows its current box as the battle screen's only child.
class QuestionPresenter {
public:
    virtual ~QuestionPresenter() = default;

    // The question-kind code of the class (the kind key of its entries).
    virtual int question_kind() { return 4; }
    // While the retype box takes the keys (the hero is dizzy meanwhile).
    virtual bool is_retyping() { return false; }
    // One attempt per question: no suggestions, no details and no retype box.
    virtual void close() { }
    virtual void close_side_window() { }
    virtual bool show_details() { return false; }
    // Each tells the owner, when there is one.
    virtual void answer_right();
    virtual void answer_wrong();
    virtual void answer_retyped();
    virtual void answer_other();
    // A new owner, with the retyping, answered and closed flags cleared.
    virtual void bind_owner(QuestionOwner* new_owner);
    virtual int child_count() = 0;
    // The question widget (or panel); none past the children.
    virtual ScreenWidget* child_at(int index) = 0;
    // The box that takes the keys now; none when the question takes no more input.
    virtual Screen* current_box() = 0;
    virtual void draw_widget() = 0;
    virtual bool is_closed() { return false; }
    virtual void draw_question() { }
    // Drawn after the battle scene in every battle frame while its question is the target.
    virtual void draw();
    virtual void tick_children() { }
    // The launch of a question: reports go to the owner from now on, the boxes stand by the
    // box anchor (the hero's actor), the question by the widget anchor (the slime's actor).
    // Trainer screens start their item here; the three-way game starts its own way.
    virtual void start(QuestionOwner* new_owner, const BattleActor* box_anchor,
        const BattleActor* widget_anchor, StudyItem* item);

    QuestionOwner* owner() const { return owner_; }

protected:
    QuestionOwner* owner_ = nullptr;
    int32_t retyping_ = 0;
    int32_t answered_ = 0;
    int32_t closed_ = 0;
};
