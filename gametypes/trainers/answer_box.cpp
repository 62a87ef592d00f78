/*
 * Edits, places and draws one typed answer for a trainer screen. Each event first clears the claim
 * flag; a key handler that uses the key sets it again, and takes_input reports it to the screen
 * holding the box. The text stays zero-terminated, with length counting bytes while the width
 * counts characters. With an anchor set, the position is worked out afresh at each call, so the
 * box follows its actor.
 */
#include "gametypes/trainers/answer_box.h"

#include "base/euc_text.h"
#include "battle/scene/battle_actor.h"
#include "render/text_font.h"
#include "state/settings.h"

#include <cstring>

namespace {

// The right edge the boxes keep to.
constexpr int box_right_limit = 784;
// A box by an anchor stands 80 pixels below the anchor's foot line (360 + z / 2 - height).
constexpr int anchored_box_base_y = 440;

} // namespace

int AnswerBoxPlacement::width() const { return box.width(); }
int AnswerBoxPlacement::height() const { return box.height(); }
int AnswerBoxPlacement::x() const { return box.centre_x(); }
int AnswerBoxPlacement::y() const { return box.centre_y(); }

int answer_char_count(const char* text) { return euc_char_count(text); }

bool kana_input_mode() { return settings.kana_input_mode(); }

AnswerBox::AnswerBox(AnswerBoxOwner& owner)
    : owner(&owner)
{
    reset_clock();
}

void AnswerBox::on_char(int c)
{
    if (!type_char(c))
        type_delete(c);
}

void AnswerBox::on_key_repeat(int key) { type_delete(key); }

void AnswerBox::update() { owner->tick_children(); }

void AnswerBox::draw() { draw_box(); }

bool AnswerBox::takes_input() const { return answer_claimed != 0; }

void AnswerBox::handle_event(const SDL_Event* event)
{
    // Cleared before the dispatch, so a claim lasts only until the next event.
    answer_claimed = 0;
    Screen::handle_event(event);
}

void AnswerBox::mark_input_taken() { answer_claimed = 1; }

void AnswerBox::clear_text()
{
    answer_text[0] = 0;
    length = 0;
}

bool AnswerBox::text_acceptable() { return false; }

int AnswerBox::centre_x()
{
    const int x = box_anchor ? box_anchor->current_point().x : default_x();
    const int half = width() / 2;
    // A box 100 wide at x 750 would end at 800, so its centre moves to 734.
    return x + half > box_right_limit ? box_right_limit - half : x;
}

int AnswerBox::centre_y()
{
    if (!box_anchor)
        return default_y();
    const GroundPoint point = box_anchor->current_point();
    // Depth counts half: z 200, height 10 and spread 30 give 100 - 10 - 30 + 440 = 500.
    return point.z / 2 - point.height - box_anchor->spread_height() + anchored_box_base_y;
}

int AnswerBox::width()
{
    int total = text_width();
    if (const AnswerDecoration* frame = decoration())
        total += frame->left_width() + frame->right_width();
    return total;
}

void AnswerBox::set_anchor(const BattleActor* anchor)
{
    // The item stays as it was; expect_item is the call that replaces it along with the anchor.
    box_anchor = anchor;
    clear_text();
}

const char* AnswerBox::text() { return answer_text; }

void AnswerBox::append_char(int byte)
{
    // The last byte is kept for the terminating 0; once the text is full, further characters are
    // dropped but their keys still count as taken.
    if (length >= answer_text_bytes - 1)
        return;
    answer_text[length++] = static_cast<char>(byte);
    answer_text[length] = 0;
}

void AnswerBox::delete_char()
{
    if (length > 0)
        answer_text[--length] = 0;
}

bool AnswerBox::is_answer_char(int c) const
{
    return c == '\'' || c == ',' || c == '-' || c == '.' || c == '_' || (c >= '0' && c <= '9')
        || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool AnswerBox::type_char(int c)
{
    if (!is_answer_char(c))
        return false;
    append_char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    mark_input_taken();
    return true;
}

bool AnswerBox::type_delete(int c)
{
    if (!is_delete_char(c))
        return false;
    delete_char();
    mark_input_taken();
    return true;
}

int AnswerBox::text_width() { return 16 * answer_char_count(text()); }

void AnswerBox::draw_text_at(int x, int y, uint32_t colour)
{
    draw_outlined_text(text_font, x, y, text(), colour);
}

void AnswerBox::draw_text(int x, int y) { draw_text_at(x, y, typed_text_colour); }

void AnswerBox::set_text_to(const char* source)
{
    const size_t source_length = source ? std::strlen(source) : 0;
    // A null source counts as empty text, and the copy is then skipped, so memcpy never gets the
    // null. The source must not overlap answer_text.
    const size_t kept = euc_cut_length(source ? source : "", source_length, answer_text_bytes - 1);
    if (kept > 0)
        std::memcpy(answer_text, source, kept);
    answer_text[kept] = 0;
    length = static_cast<int>(kept);
}

void AnswerBox::expect_item(const BattleActor* anchor, StudyItem* new_item)
{
    box_anchor = anchor;
    item = new_item;
    clear_text();
}

void AnswerBox::draw_box()
{
    const int x = centre_x();
    const int y = centre_y();
    const int box_width = width();
    int left = x - box_width / 2;
    if (const AnswerDecoration* frame = decoration()) {
        frame->draw_left(left, y);
        // Subtracting the rounded-down half keeps odd widths whole: 49 splits into 24 on the left
        // and 25 on the right.
        frame->draw_right(x + box_width - box_width / 2 + frame->left_width() - frame->right_width(), y);
        left += frame->left_width();
    }
    draw_text(left, y);
}

// Bypasses draw_text and the decoration, and leaves the typed text unchanged.
void AnswerBox::draw_question_mark()
{
    draw_outlined_text(text_font, centre_x(), centre_y(), "?", typed_text_colour);
}
