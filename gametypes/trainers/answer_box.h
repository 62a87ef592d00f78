#pragma once

#include "gametypes/trainers/answer_box_owner.h"
#include "learning/study_table_sizes.h"
#include "shell/screens/screen.h"
#include "shell/windows/screen_widget.h"

#include <cstdint>

class AnswerBox;
class BattleActor;
class StudyItem;

// The typed text of a box with its terminating 0: room for every answer of the tables.
constexpr int answer_text_bytes = answer_box_bytes;

// Colours of typed answers (0xAARRGGBB).
constexpr uint32_t typed_text_colour = 0xFFFFFFFF;
constexpr uint32_t suggestion_colour = 0xFF0000FF;
constexpr uint32_t retype_colour = 0xFFFF0000;
constexpr uint32_t shown_answer_colour = 0xFF00FF00;

// Key characters the boxes act on.
constexpr int backspace_char = 8;
constexpr int tab_char = 9;
constexpr int enter_char = 13;
constexpr int space_char = 32;
constexpr int delete_char_code = 127;
constexpr int keypad_enter_char = 271;

constexpr bool is_submit_char(int c) { return c == enter_char || c == space_char || c == keypad_enter_char; }
constexpr bool is_suggestion_char(int c) { return c == '+' || c == tab_char; }
constexpr bool is_delete_char(int c) { return c == backspace_char || c == delete_char_code; }

// A two-part frame drawn left and right of a box's text; this base is empty.
class AnswerDecoration {
public:
    virtual ~AnswerDecoration() = default;
    virtual int left_width() const { return 0; }
    virtual int right_width() const { return 0; }
    virtual void draw_left(int, int) const { }
    virtual void draw_right(int, int) const { }
};

// The state of one question in a box that takes a first answer: whether a right answer
// waits for its last Enter, whether "?" is shown, and the suggestions given.
struct AnswerProgress {
    int answer_submitted = 0;
    int ask_again = 0;
    int hint_shown = 0;
    int true_hint_used = 0;
    int hint_count = 0;
};

// The part of a box that its trainer screen lays out by: the box's size, and its centre as
// its x and y.
class AnswerBoxPlacement : public ScreenWidget {
public:
    explicit AnswerBoxPlacement(AnswerBox& box)
        : box(box)
    {
    }
    int width() const override;
    int height() const override;
    int x() const override;
    int y() const override;

    AnswerBox& box;
};

// A screen that takes one typed answer for its trainer screen. It is never on the screen
// stack: it is the child of the screen that shows its owner, so typed keys reach it first.
// Its key handlers call mark_input_taken for the keys they use, so the screen holding it
// does not handle those keys too; other keys (ESC) pass on.
class AnswerBox : public Screen {
public:
    explicit AnswerBox(AnswerBoxOwner& owner);

    // An answer character goes into the text, Backspace and Delete take one back.
    void on_char(int c) override;
    // A held Backspace or Delete keeps deleting.
    void on_key_repeat(int key) override;
    void update() override;
    void draw() override;
    bool takes_input() const override;
    void handle_event(const SDL_Event* event) override;

    virtual void mark_input_taken();
    virtual void clear_text();
    // Whether the text is already an accepted answer of the item.
    virtual bool text_acceptable();
    virtual int default_x() const { return 664; }
    virtual int default_y() const { return 240; }
    // The box's x: by its anchor (where the actor stands now), kept so that the box ends by
    // x = 784; its y 80 pixels below the anchor's foot, raised by the anchor's spread height.
    virtual int centre_x();
    virtual int centre_y();
    virtual int width();
    virtual int height() { return 16; }
    virtual void set_anchor(const BattleActor* anchor);
    // The text to show.
    virtual const char* text();
    // Appends one byte while the text has room.
    virtual void append_char(int byte);
    virtual void delete_char();
    virtual bool is_answer_char(int c) const;
    // An answer character, lower-cased, into the text; false for any other.
    virtual bool type_char(int c);
    virtual bool type_delete(int c);
    virtual const AnswerDecoration* decoration() { return nullptr; }
    // 16 pixels per character of the text.
    virtual int text_width();
    // The text in outlined cells, each drawn 8 pixels left of and above its place.
    virtual void draw_text_at(int x, int y, uint32_t colour);
    virtual void draw_text(int x, int y);
    virtual int anchor_x() { return centre_x(); }
    virtual int far_x() { return centre_x() + width(); }

    int answer_claimed = 0;
    AnswerBoxOwner* const owner;
    const BattleActor* box_anchor = nullptr;
    AnswerBoxPlacement placement { *this };
    char answer_text[answer_text_bytes] = {};
    int length = 0;
    StudyItem* item = nullptr;

protected:
    // Sets the text to a copy of source, cut to fit without splitting a character.
    void set_text_to(const char* source);
    // The common part of the kinds' expect: anchor, item, empty text.
    void expect_item(const BattleActor* anchor, StudyItem* new_item);
    // The box's own draw: the decoration and the text at the box's place.
    void draw_box();
    // "?" at the box's place.
    void draw_question_mark();
};

// The number of characters of a text, a two-byte character counting once (none for null).
int answer_char_count(const char* text);
// Whether the settings have kana typed on the kana keyboard layout instead of as romaji.
bool kana_input_mode();
