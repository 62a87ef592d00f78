/*
 * Keeps a Japanese answer in two forms, romaji in answer_text and kana in kana_text, and grades it
 * or guides the player to it. A typed letter changes the romaji, and refresh_display() makes the
 * kana from it; a kana key changes the kana, and the romaji is derived back. Code that writes
 * kana_text directly calls kana_written(), or the cached romaji could let a stale text stand. The
 * first box grades and reports to the owner, the retype box holds the input against the expected
 * answer, and the details box waits for a submit key.
 */
#include "gametypes/trainers/kana_answer_box.h"

#include "base/kana_romaji_table.h"
#include "gametypes/trainers/answer_suggestions.h"
#include "gametypes/trainers/kana_keyboard.h"
#include "gametypes/trainers/keyboard_picture.h"
#include "learning/study_item.h"
#include "render/picture.h"
#include "render/text_font.h"

#include <cstring>

namespace {

// The suggestion when the material offers no other answer.
const char fallback_suggestion[] = "jagaimo";

// Pending letters past which the retype box stops guiding by kana and takes letters one
// by one.
constexpr int most_pending_letters = 4;

// Appends text to out (holding used bytes of out_size) as far as it fits whole.
void append_bounded(char* out, size_t out_size, const char* text)
{
    // out must already end in 0. The loop keeps one byte free for the new 0: with 3 bytes used of
    // 6, a text of 5 letters adds only 2.
    size_t used = std::strlen(out);
    for (const char* p = text; *p && used + 1 < out_size; ++p)
        out[used++] = *p;
    out[used] = 0;
}

// 0xA5 is the lead byte of the katakana row in EUC-JP. It can also occur as a second byte, so at
// must be the first byte of a character.
bool is_katakana_at(const char* text, size_t at) { return static_cast<uint8_t>(text[at]) == 0xA5; }

} // namespace

// ---------------------------------------------------------------- KanaBoxBase

KanaBoxBase::KanaBoxBase(AnswerBoxOwner& owner)
    : AnswerBox(owner)
{
}

void KanaBoxBase::on_key_repeat(int key) { type_delete(key); }

void KanaBoxBase::clear_text()
{
    AnswerBox::clear_text();
    clear_kana();
}

bool KanaBoxBase::text_acceptable() { return item && item->is_acceptable(text()); }

const char* KanaBoxBase::text()
{
    // The kana are made on demand, so letters typed since the last call are converted before the
    // box's own buffer is handed out.
    refresh_display();
    return kana_text;
}

void KanaBoxBase::refresh_display()
{
    // A box is measured and drawn several times a frame; the kana follow the romaji alone.
    if (shown_from_length == length && std::memcmp(shown_from, answer_text, static_cast<size_t>(length)) == 0)
        return;
    // The return value counts the romaji letters used up, so the rest starts there: "kak" uses 2
    // letters and shows カ followed by k.
    const int converted = romaji_to_kana_partial(answer_text, kana_text, sizeof kana_text);
    append_bounded(kana_text, sizeof kana_text, answer_text + converted);
    std::memcpy(shown_from, answer_text, static_cast<size_t>(length));
    shown_from_length = length;
}

void KanaBoxBase::clear_kana()
{
    // With the cache dropped, the next refresh makes the kana again even when the romaji has not
    // changed.
    kana_text[0] = 0;
    kana_written();
}

void KanaBoxBase::romaji_from_kana()
{
    (void)kana_to_romaji(kana_text, answer_text, sizeof answer_text); // what converts stays
    // Later letters are appended at length, so it has to follow the romaji just written.
    length = static_cast<int>(std::strlen(answer_text));
}

// Wholly converted text loses its last two-byte kana, "kaki" becoming カ and "ka". A single pending
// letter goes by making the romaji from the whole kana alone, "kak" becoming "ka". With more
// letters pending the base class takes back one. In the first two cases the romaji is made afresh
// from the kana, not cut from what was typed.
void KanaBoxBase::delete_char()
{
    const int converted = romaji_to_kana_partial(answer_text, kana_text, sizeof kana_text);
    // kana_text now lacks the pending letters; this makes the next refresh put them back.
    kana_written();
    const size_t kana_length = std::strlen(kana_text);
    if (converted == length && kana_length >= 2) {
        kana_text[kana_length - 2] = 0;
        romaji_from_kana();
    } else if (converted + 1 == length) {
        romaji_from_kana();
    } else {
        AnswerBox::delete_char();
    }
}

void KanaBoxBase::append_kana(GlyphCode code)
{
    const size_t kana_length = std::strlen(kana_text);
    // The new kana needs two bytes and the closing 0 behind it.
    if (kana_length + 2 >= sizeof kana_text)
        return;
    // The longer text is tried in a copy, so a refused kana leaves both the kana and the romaji as
    // they were.
    char longer[kana_text_bytes];
    std::memcpy(longer, kana_text, kana_length);
    code_to_string(code, longer + kana_length);
    char romaji[answer_text_bytes];
    if (!kana_to_romaji(longer, romaji, sizeof romaji))
        return;
    // The 3 extra bytes are the new kana and its 0.
    std::memcpy(kana_text, longer, kana_length + 3);
    kana_written();
    std::memcpy(answer_text, romaji, std::strlen(romaji) + 1);
    length = static_cast<int>(std::strlen(answer_text));
}

void KanaBoxBase::expect(const BattleActor* anchor, StudyItem* new_item)
{
    expect_item(anchor, new_item);
    // A virtual hook: each box below resets its own progress here, so nothing carries over from
    // the question before.
    clear_question_state();
}

bool KanaBoxBase::converts_wholly(char* out, size_t out_size) const
{
    // The conversion returns the letters it used; fewer than length means some form no kana.
    return romaji_to_kana(answer_text, out, out_size) == length;
}

void KanaBoxBase::pass_suggestion()
{
    // The suggestion is read back from the romaji, so this has to run before the text is cleared
    // or replaced.
    char kana[kana_text_bytes];
    if (converts_wholly(kana, sizeof kana))
        rate_passed_suggestion(item, kana);
}

void KanaBoxBase::take_kana_key(GlyphCode code, AnswerProgress& progress)
{
    progress.ask_again = 0;
    // The first kana key after a suggestion turns it down: it is rated while its text is still
    // there, then cleared so that the new kana starts an empty box.
    if (progress.hint_shown) {
        pass_suggestion();
        progress.hint_shown = 0;
        clear_text();
    }
    mark_input_taken();
    // A voicing key changes the kana before it instead of adding one.
    if (code == dakuten_key || code == handakuten_key)
        voice_last_kana(code);
    else
        append_kana(code);
}

void KanaBoxBase::voice_last_kana(GlyphCode key)
{
    const size_t kana_length = std::strlen(kana_text);
    // Only a katakana takes a voicing mark; the marks of the layout have no voiced form.
    if (kana_length < 2 || !is_katakana_at(kana_text, kana_length - 2))
        return;
    // Only the second byte differs between the forms: ハ is 0xCF, バ 0xD0 and パ 0xD1. A 0 in the map
    // means the kana has no such form, so it stays; ガ, being voiced already, is one of these.
    const uint8_t* map = key == dakuten_key ? voicing_maps.base_to_dakuten : voicing_maps.base_to_handakuten;
    const uint8_t voiced = map[static_cast<uint8_t>(kana_text[kana_length - 1])];
    if (voiced != 0)
        kana_text[kana_length - 1] = static_cast<char>(voiced);
    kana_written();
    romaji_from_kana();
}

// -------------------------------------------------------------- KanaAnswerBox

KanaAnswerBox::KanaAnswerBox(AnswerBoxOwner& owner)
    : KanaBoxBase(owner)
{
}

void KanaAnswerBox::on_char(int c)
{
    // In kana input mode on_key_down() types the kana, so taking the character here too would
    // enter the key twice. Once a right answer waits behind the details box, letters are no longer
    // taken.
    if (!kana_input_mode() && progress.answer_submitted == 0) {
        // Delete drops a suggestion whole, not just its last kana.
        if (progress.hint_shown && (is_answer_char(c) || is_delete_char(c))) {
            pass_suggestion();
            progress.hint_shown = 0;
            clear_text();
        }
        if (is_answer_char(c)) {
            append_char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
            mark_input_taken();
            progress.ask_again = 0;
            return;
        }
    }
    // With kana keys '+' is Shift and the key of ヘ, which that press has typed already.
    const bool asks_suggestion = c == tab_char || (c == '+' && !kana_input_mode());
    if (asks_suggestion && handle_suggestion())
        return;
    if (is_delete_char(c)) {
        delete_char();
        mark_input_taken();
    } else if (is_submit_char(c)) {
        submit(c);
    }
}

bool KanaAnswerBox::handle_suggestion()
{
    if (owner->is_closed())
        return false;
    mark_input_taken();
    // Asking for another suggestion counts as turning down the one on show.
    if (progress.hint_shown)
        pass_suggestion();
    // A question gives three suggestions: the count goes from 0 to 3, and the fourth request finds
    // 3, empties the box and puts up "?".
    if (progress.hint_count > 2) {
        clear_text();
        progress.hint_shown = 0;
        progress.ask_again = 1;
        return false; // the key goes on to its own handling, which does nothing more
    }
    // The suggestion goes in as romaji, just like typed text, so submitting or passing it needs no
    // path of its own.
    if (const StudyItem* source = choose_suggestion_source(item, progress))
        (void)kana_to_romaji(source->answer(), answer_text, sizeof answer_text); // what converts
    else
        set_text_to(fallback_suggestion);
    clear_kana();
    // Both branches above write answer_text, so the length is measured after them.
    length = static_cast<int>(std::strlen(answer_text));
    romaji_to_kana_partial(answer_text, kana_text, sizeof kana_text);
    kana_written();
    progress.hint_count += 1;
    progress.hint_shown = 1;
    progress.ask_again = 0;
    return true;
}

void KanaAnswerBox::submit(int c)
{
    mark_input_taken();
    // The answer was graded and rated before the details box came up; this second submit only
    // reports it, so nothing is counted twice.
    if (progress.answer_submitted) {
        owner->answer_right();
        return;
    }
    char kana[kana_text_bytes];
    // Text without a single whole kana is not graded at first: the box empties and shows "?".
    // Typing or a new suggestion resets ask_again; submitting again straight away gets past this
    // check.
    if (romaji_to_kana_partial(answer_text, kana, sizeof kana) == 0 && progress.ask_again == 0) {
        progress.ask_again = 1;
        clear_text();
        return;
    }
    // Romaji that does not convert wholly cannot be submitted.
    if (!converts_wholly(kana, sizeof kana) || !item)
        return;
    const AnswerGrade grade = item->grade_and_log(kana);
    if (is_right_grade(grade)) {
        rate_answer_after_suggestions(progress, true);
        // Space skips the details. After any other submit key the owner may show them, and
        // answer_submitted then holds the report back until the next submit.
        if (c != space_char && owner->show_details()) {
            progress.answer_submitted = 1;
            return;
        }
        owner->answer_right();
        return;
    }
    rate_answer_after_suggestions(progress, false);
    owner->answer_wrong();
}

void KanaAnswerBox::on_key_down(int key, int shift)
{
    // Only key symbols from 0 to 127 are looked up in the kana layout; a result of 0 means the key
    // types nothing.
    if (!kana_input_mode() || progress.answer_submitted || key < 0 || key > 127)
        return;
    const GlyphCode code = kana_key_code(key, shift != 0);
    if (code != 0)
        take_kana_key(code, progress);
}

void KanaAnswerBox::draw()
{
    if (progress.ask_again)
        draw_question_mark();
    else
        draw_box();
}

void KanaAnswerBox::draw_text(int x, int y)
{
    draw_text_at(x, y, progress.hint_shown ? suggestion_colour : typed_text_colour);
}

// ---------------------------------------------------------- KeyboardAnswerBox

KeyboardAnswerBox::KeyboardAnswerBox(AnswerBoxOwner& owner)
    : KanaBoxBase(owner)
{
}

void KeyboardAnswerBox::clear_question_state()
{
    progress = AnswerProgress {};
    guide_line[0] = 0;
    wrong_key_shown = 0;
    // Left set, this would hold the next question to the exact letters of its answer from the
    // first one on.
    off_guide = 0;
}

const char* KeyboardAnswerBox::expected() const
{
    // Callers measure and compare the result without checks, so a missing item or answer becomes
    // an empty text, for which no key is expected.
    const char* answer = item ? item->answer() : nullptr;
    return answer ? answer : "";
}

void KeyboardAnswerBox::on_char(int c)
{
    if (!kana_input_mode() && is_answer_char(c)) {
        append_char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        mark_input_taken();
        return;
    }
    if (is_delete_char(c)) {
        delete_char();
        mark_input_taken();
    } else if (is_submit_char(c)) {
        mark_input_taken();
        char kana[kana_text_bytes];
        // This box never reports a wrong answer: a submit that is not accepted leaves the text
        // standing.
        if (converts_wholly(kana, sizeof kana) && item && item->accepts_retype(kana))
            owner->answer_retyped();
    }
}

void KeyboardAnswerBox::append_char(int byte)
{
    const char* answer = expected();
    char romaji[answer_text_bytes];
    (void)kana_to_romaji(answer, romaji, sizeof romaji); // the answers of the tables all convert
    // Off the guide a letter counts only if it is the next one of the answer's romaji: with "ka"
    // in the box and カメ asked, only m is taken.
    if (off_guide) {
        if (length < answer_text_bytes - 1 && static_cast<size_t>(length) < std::strlen(romaji)
            && romaji[length] == byte)
            AnswerBox::append_char(byte);
        return;
    }
    // The letter goes in first and is judged by the kana it yields. For カメ, "kam" gives カ with m
    // pending and may stay, while "kami" gives カミ, which does not start the answer, so
    // leave_guide() brings the text back to "ka".
    AnswerBox::append_char(byte);
    const int converted = romaji_to_kana_partial(answer_text, kana_text, sizeof kana_text);
    // kana_text holds whole kana only, which the comparison below needs; the refresh then adds the
    // pending letters again.
    kana_written();
    const size_t kana_length = std::strlen(kana_text);
    if (length - converted <= most_pending_letters && std::strncmp(kana_text, answer, kana_length) == 0) {
        refresh_display();
        return;
    }
    leave_guide();
}

void KeyboardAnswerBox::leave_guide()
{
    off_guide = 1;
    // The whole kana of the answer (as the romaji table splits it) that the kana shown
    // begins with; their romaji is a beginning of the answer's romaji, so the right letters
    // that follow complete it.
    const char* answer = expected();
    const size_t kana_length = std::strlen(kana_text);
    size_t shared = 0;
    // Only the romaji is rebuilt in the loop. kana_text must keep the rejected kana until the end,
    // since each step compares against it.
    answer_text[0] = 0;
    for (const char* p = answer; *p;) {
        const int row = longest_kana_match(p);
        if (row == 0)
            break;
        // A unit counts in bytes and may span more than one kana; if the kana shown end inside it,
        // it is left out whole.
        const size_t unit = std::strlen(kana_table[row]);
        if (shared + unit > kana_length || std::strncmp(kana_text + shared, p, unit) != 0)
            break;
        append_bounded(answer_text, sizeof answer_text, romaji_table[row]);
        shared += unit;
        p += unit;
    }
    length = static_cast<int>(std::strlen(answer_text));
    // Replaces the rejected kana by those of the shortened romaji; append_char() has already
    // dropped the cache.
    refresh_display();
}

void KeyboardAnswerBox::delete_char()
{
    // Off the guide the letters are the answer's own romaji, taken back one by one.
    if (off_guide)
        AnswerBox::delete_char();
    else
        KanaBoxBase::delete_char();
}

void KeyboardAnswerBox::on_key_down(int key, int shift)
{
    if (!kana_input_mode() || key < 0 || key > 127)
        return;
    const GlyphCode code = kana_key_code(key, shift != 0);
    if (code == 0)
        return;
    // A voiced kana takes two presses, so the expected key is worked out anew from the kana shown.
    // A wrong key changes no text and only brings up the keyboard, until a right key hides it.
    if (code == next_expected_key()) {
        take_kana_key(code, progress);
        wrong_key_shown = 0;
    } else {
        mark_input_taken();
        wrong_key_shown = 1;
    }
}

GlyphCode KeyboardAnswerBox::next_expected_key()
{
    const char* answer = expected();
    const size_t answer_length = std::strlen(answer);
    // Counted in bytes, so it is also the offset in the answer of the next character.
    const size_t typed = std::strlen(kana_text);
    if (typed > answer_length)
        return 0;
    // The unvoiced kana typed, its voicing mark still to come.
    if (typed > 1 && is_katakana_at(answer, typed - 2)) {
        // For ガ with カ typed, wanted is 0xAC and last is 0xAB, the base of 0xAC, so the voicing
        // key comes next. The test for 0 keeps kana without a voiced form out.
        const uint8_t wanted = static_cast<uint8_t>(answer[typed - 1]);
        const uint8_t last = static_cast<uint8_t>(kana_text[typed - 1]);
        if (voicing_maps.dakuten_to_base[wanted] != 0 && last == voicing_maps.dakuten_to_base[wanted])
            return dakuten_key;
        if (voicing_maps.handakuten_to_base[wanted] != 0 && last == voicing_maps.handakuten_to_base[wanted])
            return handakuten_key;
    }
    // The answer is complete, or too little of it is left for a two-byte character.
    if (typed >= answer_length || typed + 1 >= answer_length)
        return 0;
    // A voiced kana is asked for by its unvoiced key first: パ gives ハ here, and the check above
    // asks for the mark on the next call.
    if (is_katakana_at(answer, typed)) {
        const uint8_t cell = static_cast<uint8_t>(answer[typed + 1]);
        if (const uint8_t base = voicing_maps.dakuten_to_base[cell])
            return katakana_code(base);
        if (const uint8_t base = voicing_maps.handakuten_to_base[cell])
            return katakana_code(base);
    }
    return glyph_code(answer + typed);
}

void KeyboardAnswerBox::guide_text()
{
    const int converted = romaji_to_kana_partial(answer_text, guide_line, sizeof guide_line);
    (void)converted;
    // The kana typed so far decide by their byte count where the rest begins. With カメラ asked and
    // "kam" typed, the line is カ and "mera": the pending m comes from the answer, not from the
    // input.
    const char* answer = expected();
    const size_t shown = std::strlen(guide_line);
    if (shown > std::strlen(answer))
        return;
    char rest[answer_text_bytes];
    (void)kana_to_romaji(answer + shown, rest, sizeof rest); // what converts
    append_bounded(guide_line, sizeof guide_line, rest);
}

void KeyboardAnswerBox::draw()
{
    draw_box();
    if (kana_input_mode() && wrong_key_shown)
        if (const GlyphCode code = next_expected_key())
            draw_kana_keyboard(code);
}

// Typing romaji, the box also shows the answer 20 pixels above the text, hence 16 + 20.
int KeyboardAnswerBox::height() { return kana_input_mode() ? 16 : 36; }

int KeyboardAnswerBox::text_width()
{
    if (kana_input_mode())
        return 16 * answer_char_count(expected());
    // The width may be asked for before anything is drawn, so the guide line is made here as well.
    if (off_guide) {
        guide_text();
        return 16 * answer_char_count(guide_line);
    }
    refresh_display();
    return 16 * answer_char_count(kana_text);
}

void KeyboardAnswerBox::draw_text(int x, int y)
{
    const char* answer = expected();
    if (kana_input_mode()) {
        // The whole answer is drawn first and the typed kana over it at the same point, so the
        // input covers it from the left.
        draw_outlined_text(text_font, x, y, answer, retype_colour);
        draw_text_at(x, y, typed_text_colour);
        return;
    }
    guide_text();
    if (off_guide)
        draw_outlined_text(text_font, x, y, guide_line, retype_colour);
    draw_text_at(x, y, typed_text_colour);
    const int characters = answer_char_count(answer);
    // Starts from the middle of the text and goes back 8 pixels, half a character, for each
    // character after the first: under a three-character answer, text 32 wide gives x + 16 - 16.
    draw_outlined_text(text_font, x + text_width() / 2 - 8 * (characters - 1), y - 20, answer, retype_colour);
}

// ------------------------------------------------------------- ShownAnswerBox

ShownAnswerBox::ShownAnswerBox(AnswerBoxOwner& owner)
    : KanaBoxBase(owner)
{
}

void ShownAnswerBox::on_char(int c)
{
    // Nothing is graded here, since the first box has done that; other keys are ignored.
    if (!is_submit_char(c))
        return;
    mark_input_taken();
    owner->answer_right();
}

void ShownAnswerBox::draw()
{
    if (progress.ask_again)
        draw_question_mark();
    else
        draw_box();
}

// Nothing is typed into this box, so it is measured by the item's answer.
int ShownAnswerBox::text_width() { return item ? 16 * answer_char_count(item->answer()) : 0; }

void ShownAnswerBox::draw_text(int x, int y)
{
    if (item)
        draw_outlined_text(text_font, x, y, item->answer(), shown_answer_colour);
}

// ----------------------------------------------------------- MarkerDecoration

void MarkerDecoration::draw_left(int x, int y) const
{
    // Only the side the marker stands on draws. Without a picture nothing is drawn, though its 24
    // pixels stay reserved.
    if (in_front && marker)
        marker->draw(x, y - 4);
}

void MarkerDecoration::draw_right(int x, int y) const
{
    if (!in_front && marker)
        marker->draw(x, y - 4);
}
