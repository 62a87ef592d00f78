/*
 * Turns key presses into an answer for the first box of a question and for the retype box that
 * follows a wrong answer. Once expect has set the item, each character goes through on_char, which
 * edits the text, asks for a suggestion or submits. The item grades the text, and the owner is
 * told the outcome. In the first box the progress record carries shown suggestions, a pending
 * question mark and a submitted answer from one key to the next; the retype box needs only its
 * text.
 */
#include "gametypes/trainers/typed_answer_box.h"

#include "gametypes/trainers/answer_suggestions.h"
#include "learning/study_item.h"
#include "render/text_font.h"

#include <algorithm>

namespace {

// The suggestion when the material offers no other answer.
const char fallback_suggestion[] = "potato";

} // namespace

TypedAnswerBox::TypedAnswerBox(AnswerBoxOwner& owner)
    : AnswerBox(owner)
{
}

void TypedAnswerBox::expect(const BattleActor* anchor, StudyItem* new_item)
{
    expect_item(anchor, new_item);
    progress = AnswerProgress {};
}

void TypedAnswerBox::on_char(int c)
{
    if (progress.answer_submitted == 0) {
        // A key that types over a shown suggestion first passes it and empties the box.
        if (progress.hint_shown && (is_answer_char(c) || is_delete_char(c))) {
            rate_passed_suggestion(item, answer_text);
            progress.hint_shown = 0;
            clear_text();
        }
        if (!type_char(c))
            type_delete(c);
    }
    if (is_suggestion_char(c) && handle_suggestion())
        return;
    // Submitting returns before ask_again is cleared below, because submit reads it to tell a
    // second submit of an empty box from the first.
    if (is_submit_char(c)) {
        submit(c);
        return;
    }
    progress.ask_again = 0;
}

void TypedAnswerBox::on_key_repeat(int key)
{
    // A submitted answer is frozen: a held key must not alter the text while the box waits for the
    // confirming submit.
    if (progress.answer_submitted == 0)
        AnswerBox::on_key_repeat(key);
}

bool TypedAnswerBox::handle_suggestion()
{
    if (owner->is_closed() || progress.answer_submitted)
        return false;
    mark_input_taken();
    // The suggestion must be rated while answer_text still holds it, before the next one
    // overwrites it.
    if (progress.hint_shown)
        rate_passed_suggestion(item, answer_text);
    // Three suggestions raise hint_count from 0 to 3, so a fourth request empties the box and
    // shows the question mark. With ask_again set, a submit right after that is graded even though
    // the box is empty.
    if (progress.hint_count > 2) {
        clear_text();
        progress.hint_shown = 0;
        progress.ask_again = 1;
        return true;
    }
    if (const StudyItem* source = choose_suggestion_source(item, progress)) {
        const char* shown = source->answer();
        if (const char* canonical = source->correction(shown))
            shown = canonical;
        set_text_to(shown);
    } else {
        set_text_to(fallback_suggestion);
    }
    progress.hint_shown = 1;
    progress.hint_count += 1;
    progress.ask_again = 0;
    return true;
}

void TypedAnswerBox::submit(int c)
{
    mark_input_taken();
    // This is the confirming submit after a shown correction or details; the text was graded and
    // logged by the submit before, so it is not logged twice.
    if (progress.answer_submitted) {
        owner->answer_right();
        return;
    }
    // The first submit of an empty box only asks again.
    if (length == 0 && progress.ask_again == 0) {
        progress.ask_again = 1;
        return;
    }
    if (!item)
        return;
    const AnswerGrade grade = item->grade_and_log(answer_text);
    const bool with_enter = c != space_char;
    // An accepted variant is shown as the main answer, which one more submit confirms.
    if (const char* canonical = item->correction(answer_text)) {
        set_text_to(canonical);
        progress.answer_submitted = 1;
        if (with_enter)
            (void)owner->show_details(); // the next submit reports right either way
        return;
    }
    if (is_right_grade(grade)) {
        rate_answer_after_suggestions(progress, true);
        // Space skips the details and reports the right answer at once. Enter waits for one more
        // submit only if the owner has details to show.
        if (with_enter && owner->show_details()) {
            progress.answer_submitted = 1;
            return;
        }
        owner->answer_right();
        return;
    }
    rate_answer_after_suggestions(progress, false);
    owner->answer_wrong();
}

void TypedAnswerBox::draw()
{
    if (progress.ask_again)
        draw_question_mark();
    else
        draw_box();
}

bool TypedAnswerBox::text_acceptable() { return item && item->is_acceptable(text()); }

void TypedAnswerBox::draw_text(int x, int y)
{
    draw_text_at(x, y, progress.hint_shown ? suggestion_colour : typed_text_colour);
}

SecondAnswerBox::SecondAnswerBox(AnswerBoxOwner& owner)
    : AnswerBox(owner)
{
}

void SecondAnswerBox::expect(const BattleActor* anchor, StudyItem* new_item)
{
    expect_item(anchor, new_item);
}

void SecondAnswerBox::on_char(int c)
{
    if (!type_char(c))
        type_delete(c);
    if (!is_submit_char(c))
        return;
    mark_input_taken();
    if (item && item->accepts_retype(answer_text))
        owner->answer_retyped();
}

void SecondAnswerBox::append_char(int byte)
{
    const char* target = item ? item->retype_text() : nullptr;
    // Only the next character of the answer can be typed, so the text stays its beginning.
    if (!target || length >= answer_text_bytes - 1 || static_cast<unsigned char>(target[length]) != byte)
        return;
    AnswerBox::append_char(byte);
}

bool SecondAnswerBox::text_acceptable() { return item && item->is_acceptable(text()); }

int SecondAnswerBox::text_width()
{
    if (!item)
        return 0;
    // The width fits the longer of the two texts at 16 per character, so texts of 4 and 7
    // characters need 112.
    return 16 * std::max(answer_char_count(item->retype_text()), answer_char_count(item->secondary_text()));
}

void SecondAnswerBox::draw_text(int x, int y)
{
    if (!item)
        return;
    // The whole answer is drawn first and the typed beginning over it at the same place, so the
    // typed part changes colour as it grows.
    draw_outlined_text(text_font, x, y, item->retype_text(), retype_colour);
    draw_text_at(x, y, typed_text_colour);
    if (const char* second = item->secondary_text())
        draw_outlined_text(text_font, x, y - 20, second, suggestion_colour);
}
