#pragma once

#include "base/euc_text.h"
#include "gametypes/trainers/answer_box.h"

class Picture;

// The kana shown by a kana box, its terminating 0 included: every romaji letter gives at
// most one two-byte kana, and letters that form no kana yet are shown as they are.
constexpr int kana_text_bytes = 2 * answer_text_bytes;
// The guide line of the retype box: the kana typed and the romaji of the rest of the answer.
constexpr int guide_line_bytes = 3 * answer_text_bytes;

// The level shared by the boxes whose answer is Japanese: the player types romaji, which
// the box shows as katakana while it is typed, or (in kana input mode) presses the keys of
// the kana keyboard layout. answer_text holds the romaji, kana_text the kana shown.
class KanaBoxBase : public AnswerBox {
public:
    explicit KanaBoxBase(AnswerBoxOwner& owner);

    void on_key_repeat(int key) override;
    void clear_text() override;
    bool text_acceptable() override;
    const char* text() override;
    // A whole kana when every letter formed kana, else the letter pending.
    void delete_char() override;

    // kana_text := the kana of the romaji typed, then the letters that form no kana yet.
    virtual void refresh_display();
    virtual void clear_kana();
    // One kana key: the kana goes after the kana shown and the romaji follows it. A kana the
    // romaji table cannot spell (the brackets and marks of the layout), or one past what the
    // box holds, is refused.
    virtual void append_kana(GlyphCode code);
    // Starts a question: anchor and item set, texts and the kind's per-question state cleared.
    virtual void expect(const BattleActor* anchor, StudyItem* new_item);

    char kana_text[kana_text_bytes] = {};

protected:
    virtual void clear_question_state() { }
    // Sets the romaji to the romaji of the kana shown (what converts of it).
    void romaji_from_kana();
    // Whether the romaji typed converts wholly (a final lone n as ン); the kana in out.
    bool converts_wholly(char* out, size_t out_size) const;
    // A shown suggestion that is passed: rated when it converts wholly.
    void pass_suggestion();
    // A kana key after its own checks: ends "?" and a shown suggestion, then types the kana
    // or voices the last one.
    void take_kana_key(GlyphCode code, AnswerProgress& progress);
    // The voicing key on the last kana shown, when that kana has the voiced form.
    void voice_last_kana(GlyphCode key);
    // kana_text was written other than from the romaji: the next refresh makes it again.
    void kana_written() { shown_from_length = -1; }

private:
    // The romaji the kana shown were last made from; -1 after another write.
    char shown_from[answer_text_bytes] = {};
    int shown_from_length = -1;
};

// The first box of a kana question: free entry, suggestions, grading and logging.
class KanaAnswerBox : public KanaBoxBase {
public:
    explicit KanaAnswerBox(AnswerBoxOwner& owner);

    void on_char(int c) override;
    void on_key_down(int key, int shift) override;
    void draw() override;
    void draw_text(int x, int y) override;

    AnswerProgress progress;

protected:
    void clear_question_state() override { progress = AnswerProgress {}; }

private:
    // Returns false only when the key asked for nothing (the screen is closed).
    bool handle_suggestion();
    void submit(int c);
};

// The retype box of a kana question: it guides the player to the right answer. Typing
// romaji, a wrong kana is taken back at once and from then on only the right letters are
// taken; with kana keys only the expected key is taken, and a wrong key shows the kana
// keyboard with the expected key marked.
class KeyboardAnswerBox : public KanaBoxBase {
public:
    explicit KeyboardAnswerBox(AnswerBoxOwner& owner);

    void on_char(int c) override;
    void on_key_down(int key, int shift) override;
    void draw() override;
    int height() override;
    void delete_char() override;
    void append_char(int byte) override;
    int text_width() override;
    void draw_text(int x, int y) override;

    // guide_line := the kana converted so far and the romaji of the rest of the answer.
    virtual void guide_text();
    // The kana code of the key to press next; 0 once the answer is complete.
    virtual GlyphCode next_expected_key();

    AnswerProgress progress;
    char guide_line[guide_line_bytes] = {};
    int wrong_key_shown = 0;
    int off_guide = 0;

protected:
    void clear_question_state() override;

private:
    const char* expected() const;
    // Leaves the guide: the kana shown becomes the longest start of the answer it shares,
    // in whole kana of the answer, and the romaji that start's romaji.
    void leave_guide();
};

// The details box that shows the right answer in green after a right answer submitted
// with Enter; Enter or Space then report right.
class ShownAnswerBox : public KanaBoxBase {
public:
    explicit ShownAnswerBox(AnswerBoxOwner& owner);

    void on_char(int c) override;
    void draw() override;
    void append_char(int) override { }
    int text_width() override;
    void draw_text(int x, int y) override;

    AnswerProgress progress;

protected:
    void clear_question_state() override { progress = AnswerProgress {}; }
};

// The marker of the kana-pair boxes, in front of or behind the text (24 pixels wide), drawn
// 4 pixels above its point.
class MarkerDecoration : public AnswerDecoration {
public:
    explicit MarkerDecoration(bool in_front)
        : in_front(in_front)
    {
    }
    int left_width() const override { return in_front ? marker_width : 0; }
    int right_width() const override { return in_front ? 0 : marker_width; }
    void draw_left(int x, int y) const override;
    void draw_right(int x, int y) const override;

    static constexpr int marker_width = 24;
    const bool in_front;
    const Picture* marker = nullptr;
};

// How a kana-pair box marks its text: 1 a marker in front, 2 behind, any other value none.
enum class DecorationMode : int { none = 0, before = 1, after = 2 };

// The kana-pair boxes of the grammar screens: kana boxes whose text stands by a marker.
template <typename Box> class KanaPairBox : public Box {
public:
    explicit KanaPairBox(AnswerBoxOwner& owner)
        : Box(owner)
    {
    }
    const AnswerDecoration* decoration() override
    {
        switch (decoration_mode) {
        case DecorationMode::before:
            return &before;
        case DecorationMode::after:
            return &after;
        default:
            return nullptr;
        }
    }
    void set_marker(const Picture* picture) { before.marker = after.marker = picture; }
    // From a grammar record's number; values other than 1 and 2 mean none.
    void set_decoration_mode(int mode)
    {
        decoration_mode = static_cast<DecorationMode>(mode == 1 || mode == 2 ? mode : 0);
    }

    DecorationMode decoration_mode = DecorationMode::none;
    MarkerDecoration before { true };
    MarkerDecoration after { false };
};
using KanaPairAnswerBox = KanaPairBox<KanaAnswerBox>;
using KanaPairKeyboardBox = KanaPairBox<KeyboardAnswerBox>;
