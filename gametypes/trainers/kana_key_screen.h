#pragma once

#include "base/euc_text.h"
#include "gametypes/trainers/answer_box.h"

// What a kana-key screen of the kana touch-typing trainer does with a key: the first takes
// the answer, the second (shown after a wrong key) takes the right key again.
enum class KanaKeyRole { answer, retype };

// A screen on the answer boxes' level for the kana touch-typing questions: it takes one key
// press by its key symbol, not by character, and takes no room when its trainer lays it out.
// In the retype role it shows the kana keyboard with the key to press marked.
class KanaKeyScreen : public AnswerBox {
public:
    KanaKeyScreen(AnswerBoxOwner& owner, KanaKeyRole role);

    void on_char(int) override { }
    void on_key_repeat(int) override { }
    // The key's kana (on the shifted layer while Shift is held) answers the question.
    void on_key_down(int key, int shift) override;
    void draw() override;
    int width() override { return 0; }
    int height() override { return 0; }

    virtual void expect(const BattleActor* anchor, StudyItem* new_item);
    // The kana code the item asks for: its answer's one character.
    GlyphCode key_code() const;

    const KanaKeyRole role;
};
