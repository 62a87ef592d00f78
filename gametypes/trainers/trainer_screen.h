#pragma once

#include "battle/question_presenter.h"
#include "gametypes/trainers/answer_box_owner.h"
#include "gametypes/trainers/kana_answer_box.h"
#include "gametypes/trainers/kana_key_screen.h"
#include "gametypes/trainers/typed_answer_box.h"

#include <cstdint>

class BattleActor;
class QuestionWidget;
class StudyItem;

// How a screen moves between its boxes and what it reports.
enum class TrainerFlow {
    // Right, wrong and retyped answers go to the owner as they come.
    standard,
    // The kana fills: a wrong answer is not reported, and the retyped answer counts as the one
    // right answer of the question.
    kana_fill,
    // The kanji keyword questions: a wrong answer (or Enter on a right one) opens the kanji's
    // group window.
    kanji_group,
};

// The presenter of one deck class's questions in battle: it holds a question widget that
// stands by the slime asking, a first box that takes the answer and a retype box for a wrong
// one (some classes add a details box or a side window). Its boxes report to it, and it
// reports to its owner, the slime's question link; it decides nothing itself beyond which
// box takes the keys. One screen of each class lives for the whole run and is started anew
// for every question of its class.
class TrainerScreen : public QuestionPresenter, public AnswerBoxOwner {
public:
    TrainerScreen(int kind, TrainerFlow flow);

    int question_kind() override { return kind_; }
    bool is_retyping() override { return retyping_ != 0; }
    void close() override { closed_ = 1; }
    void close_side_window() override;
    bool show_details() override;
    void answer_right() override;
    void answer_wrong() override;
    void answer_retyped() override;
    void answer_other() override;
    void bind_owner(QuestionOwner* new_owner) override;
    int child_count() override { return 1; }
    ScreenWidget* child_at(int index) override;
    // The retype box while retyping (none once closed); after a right answer the details box
    // while the question shows its details, else none; otherwise the first box.
    Screen* current_box() override;
    void draw_widget() override;
    bool is_closed() override { return closed_ != 0; }
    // The kana fills draw their extra while the typed text is already an accepted answer.
    void draw_question() override;
    void draw() override;
    void tick_children() override;
    // A new question: the owner bound and the flags cleared, the item kept, the widget by the
    // widget anchor with the class's texts, and every box empty, by the box anchor, expecting
    // the item.
    void start(QuestionOwner* new_owner, const BattleActor* box_anchor, const BattleActor* widget_anchor,
        StudyItem* item) override;

    virtual AnswerBox* second_box() = 0;
    virtual AnswerBox* first_box() = 0;
    virtual AnswerBox* details_box() { return nullptr; }
    // The widget leaves the slime for its place by the retype box.
    virtual void widget_follow_retype();
    virtual void draw_details() { }
    // The widget that child 0 is.
    virtual QuestionWidget& question_widget() = 0;
    // Whether the current box's text is already an accepted answer.
    virtual bool text_accepted();
    virtual void draw_accepted() { }
    // Forgets the owner, the item and both anchors, and every box empties: nothing of a
    // session's battles or decks is pointed at afterwards.
    virtual void release();

    // The current box as the answer box it is.
    AnswerBox* current_answer_box();
    StudyItem* item() const { return item_; }
    TrainerFlow flow() const { return flow_; }
    const BattleActor* box_anchor() const { return box_anchor_; }
    bool is_answered() const { return answered_ != 0; }

protected:
    // Every box expects the item by the anchor.
    virtual void expect_boxes(const BattleActor* anchor, StudyItem* item) = 0;
    // Every widget of the screen stands by the anchor.
    virtual void anchor_widgets(const BattleActor* anchor);
    // The class's texts, taken from the item into the widget or the screen; none forgets them.
    virtual void take_texts(StudyItem* item) = 0;
    virtual void open_group_window() { }
    virtual void close_group_window() { }

private:
    const int kind_;
    const TrainerFlow flow_;
    StudyItem* item_ = nullptr;
    const BattleActor* box_anchor_ = nullptr;
};

// A screen with a first box and a retype box of the given kinds.
template <typename First, typename Second> class BoxedTrainerScreen : public TrainerScreen {
public:
    BoxedTrainerScreen(int kind, TrainerFlow flow)
        : TrainerScreen(kind, flow)
    {
    }
    AnswerBox* first_box() override { return &first; }
    AnswerBox* second_box() override { return &second; }

    First first { *this };
    Second second { *this };

protected:
    void expect_boxes(const BattleActor* anchor, StudyItem* item) override
    {
        first.expect(anchor, item);
        second.expect(anchor, item);
    }
};

// English or romaji answers: a typed box and the retype box.
using TypedTrainerScreen = BoxedTrainerScreen<TypedAnswerBox, SecondAnswerBox>;
// Kana answers: a kana box and the guiding kana retype box.
using KanaTrainerScreen = BoxedTrainerScreen<KanaAnswerBox, KeyboardAnswerBox>;
// The grammar screens' kana boxes, which mark where the X of the form stands.
class KanaPairTrainerScreen : public BoxedTrainerScreen<KanaPairAnswerBox, KanaPairKeyboardBox> {
public:
    explicit KanaPairTrainerScreen(int kind);
    // Both boxes by the record's number: 1 a marker in front, 2 behind, else none.
    void set_decoration_mode(int mode);
};
