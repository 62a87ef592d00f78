/*
 * Carries one question of a trainer screen from start() to release(), with the flags retyping_,
 * answered_ and closed_ deciding which box takes the keys and what is drawn. A right answer sets
 * answered_, and a wrong one sets retyping_ and hands the question to the second box. The flow
 * given at construction changes those steps: kana_fill holds back the report of a wrong answer,
 * and kanji_group opens and closes the group window around the answers. The parts that differ by
 * class, such as texts, boxes and windows, come through virtual calls.
 */
#include "gametypes/trainers/trainer_screen.h"

#include "gametypes/trainers/question_art.h"
#include "gametypes/trainers/question_widget.h"

TrainerScreen::TrainerScreen(int kind, TrainerFlow flow)
    : kind_(kind)
    , flow_(flow)
{
}

void TrainerScreen::close_side_window() { close_group_window(); }

// Returns whether there was anything to show. The kanji flow opens its window and leaves answered_
// alone; the others need a details box, and setting answered_ is what makes current_answer_box()
// and draw() switch to it.
bool TrainerScreen::show_details()
{
    if (closed_)
        return false;
    if (flow_ == TrainerFlow::kanji_group) {
        open_group_window();
        return true;
    }
    AnswerBox* details = details_box();
    if (!details)
        return false;
    details->clear_text();
    answered_ = 1;
    return true;
}

void TrainerScreen::answer_right()
{
    // Closed before the report, so the window is already gone when the owner hears of the answer.
    if (flow_ == TrainerFlow::kanji_group)
        close_side_window();
    QuestionPresenter::answer_right();
    answered_ = 1;
}

void TrainerScreen::answer_wrong()
{
    if (flow_ == TrainerFlow::kana_fill) {
        // The retype box takes over quietly: the question is reported once, when retyped.
        retyping_ = 1;
        second_box()->clear_text();
        return;
    }
    widget_follow_retype();
    QuestionPresenter::answer_wrong();
    retyping_ = 1;
    second_box()->clear_text();
    if (flow_ == TrainerFlow::kanji_group)
        open_group_window();
}

// In the kana fills this is the question's only report, made as a right answer, so answered_ stays
// set. In the other flows both flags are cleared and the emptied first box takes the keys again.
void TrainerScreen::answer_retyped()
{
    if (flow_ == TrainerFlow::kana_fill) {
        answer_right();
        retyping_ = 0;
        return;
    }
    if (flow_ == TrainerFlow::kanji_group)
        close_side_window();
    QuestionPresenter::answer_retyped();
    retyping_ = 0;
    answered_ = 0;
    first_box()->clear_text();
}

void TrainerScreen::answer_other()
{
    if (flow_ == TrainerFlow::kanji_group)
        close_side_window();
    QuestionPresenter::answer_other();
}

void TrainerScreen::bind_owner(QuestionOwner* new_owner) { QuestionPresenter::bind_owner(new_owner); }

ScreenWidget* TrainerScreen::child_at(int index) { return index == 0 ? &question_widget() : nullptr; }

Screen* TrainerScreen::current_box() { return current_answer_box(); }

// retyping_ is tested before answered_: while a kana fill reports its retyped answer both are set,
// and the retype box is still the current one. Null means that no box takes keys, as after a right
// answer on a screen without a details box.
AnswerBox* TrainerScreen::current_answer_box()
{
    if (retyping_)
        return closed_ ? nullptr : second_box();
    if (answered_) {
        AnswerBox* details = details_box();
        return details && !closed_ ? details : nullptr;
    }
    return first_box();
}

void TrainerScreen::draw_widget() { question_widget().draw(); }

void TrainerScreen::draw_question()
{
    if (flow_ == TrainerFlow::kana_fill && text_accepted())
        draw_accepted();
}

void TrainerScreen::draw()
{
    draw_widget();
    if (answered_ && details_box() && !closed_)
        draw_details();
    else
        draw_question();
}

void TrainerScreen::tick_children()
{
    // The cast is unchecked, so every child_at() override must return a QuestionWidget or null.
    for (int i = 0; i < child_count(); ++i)
        if (ScreenWidget* child = child_at(i))
            static_cast<QuestionWidget*>(child)->tick();
}

void TrainerScreen::start(QuestionOwner* new_owner, const BattleActor* box_anchor,
    const BattleActor* widget_anchor, StudyItem* item)
{
    // A side window still open shows the previous question's kanji.
    close_side_window();
    bind_owner(new_owner);
    item_ = item;
    box_anchor_ = box_anchor;
    anchor_widgets(widget_anchor);
    take_texts(item);
    expect_boxes(box_anchor, item);
}

void TrainerScreen::widget_follow_retype() { question_widget().move_toward(&second_box()->placement); }

bool TrainerScreen::text_accepted()
{
    AnswerBox* box = current_answer_box();
    return box && box->text_acceptable();
}

// Runs the same steps as start() with nulls, so a class that overrides take_texts() or
// expect_boxes() must accept a null item and anchor there.
void TrainerScreen::release()
{
    bind_owner(nullptr);
    item_ = nullptr;
    box_anchor_ = nullptr;
    anchor_widgets(nullptr);
    take_texts(nullptr);
    expect_boxes(nullptr, nullptr);
}

void TrainerScreen::anchor_widgets(const BattleActor* anchor) { question_widget().set_anchor(anchor); }

KanaPairTrainerScreen::KanaPairTrainerScreen(int kind)
    : BoxedTrainerScreen(kind, TrainerFlow::standard)
{
}

// GrammarScreen calls this from take_texts(), so it also runs on release, with mode 0.
void KanaPairTrainerScreen::set_decoration_mode(int mode)
{
    // The skin is built after the screens, so the marker is looked up with every question.
    first.set_marker(grammar_marker());
    second.set_marker(grammar_marker());
    first.set_decoration_mode(mode);
    second.set_decoration_mode(mode);
}
