#pragma once

#include "gametypes/trainers/answer_box.h"

// The first box of a question with a typed (English or romaji) answer: free typing,
// up to three suggestions on request, grading and logging on Enter or Space.
class TypedAnswerBox : public AnswerBox {
public:
    explicit TypedAnswerBox(AnswerBoxOwner& owner);

    void on_char(int c) override;
    void on_key_repeat(int key) override;
    void draw() override;
    void draw_text(int x, int y) override;
    bool text_acceptable() override;

    // Starts a question: anchor and item set, text and progress cleared.
    virtual void expect(const BattleActor* anchor, StudyItem* new_item);

    AnswerProgress progress;

private:
    // Returns true when the key asked for a suggestion (given or refused with "?").
    bool handle_suggestion();
    void submit(int c);
};

// The retype box after a wrong answer: the right answer stands in red and only its next
// character can be typed over it; Enter or Space reports it retyped once it passes.
class SecondAnswerBox : public AnswerBox {
public:
    explicit SecondAnswerBox(AnswerBoxOwner& owner);

    void on_char(int c) override;
    void append_char(int byte) override;
    int text_width() override;
    void draw_text(int x, int y) override;
    bool text_acceptable() override;

    virtual void expect(const BattleActor* anchor, StudyItem* new_item);
};
