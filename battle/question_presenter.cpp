/*
 * Passes a presenter's result to its owner. Each answer method calls the owner's matching pair,
 * which handles the result first and runs the after-answer hook second; without an owner the
 * report is dropped.
 */
#include "battle/question_presenter.h"

void QuestionOwner::right_then_after()
{
    on_right();
    after_answer();
}

void QuestionOwner::wrong_then_after()
{
    on_wrong();
    after_answer();
}

void QuestionOwner::retyped_then_after()
{
    on_retyped();
    after_answer();
}

void QuestionOwner::other_then_after()
{
    on_other();
    after_answer();
}

void QuestionPresenter::answer_right()
{
    if (owner_ != nullptr)
        owner_->right_then_after();
}

void QuestionPresenter::answer_wrong()
{
    if (owner_ != nullptr)
        owner_->wrong_then_after();
}

void QuestionPresenter::answer_retyped()
{
    if (owner_ != nullptr)
        owner_->retyped_then_after();
}

void QuestionPresenter::answer_other()
{
    if (owner_ != nullptr)
        owner_->other_then_after();
}

void QuestionPresenter::bind_owner(QuestionOwner* new_owner)
{
    owner_ = new_owner;
    // Wipes what the previous question left, so a presenter used again starts neither retyping,
    // answered nor closed.
    retyping_ = 0;
    answered_ = 0;
    closed_ = 0;
}

void QuestionPresenter::draw()
{
    // The widget goes first so that the question is drawn over it.
    draw_widget();
    draw_question();
}

void QuestionPresenter::start(QuestionOwner* new_owner, const BattleActor*, const BattleActor*, StudyItem*)
{
    bind_owner(new_owner);
}
