/*
 * Takes a single key press as the whole answer, with no text kept and no submit key. The first
 * screen grades and logs the key and reports right or wrong; the retype screen stays silent until
 * the right key comes.
 */
#include "gametypes/trainers/kana_key_screen.h"

#include "gametypes/trainers/keyboard_picture.h"
#include "learning/study_item.h"

KanaKeyScreen::KanaKeyScreen(AnswerBoxOwner& owner, KanaKeyRole role)
    : AnswerBox(owner)
    , role(role)
{
}

void KanaKeyScreen::expect(const BattleActor* anchor, StudyItem* new_item) { expect_item(anchor, new_item); }

GlyphCode KanaKeyScreen::key_code() const
{
    const char* answer = item ? item->answer() : nullptr;
    // A kana takes two bytes, so an empty or one-byte answer gives 0.
    return answer && answer[0] != 0 && answer[1] != 0 ? glyph_code(answer) : 0;
}

void KanaKeyScreen::on_key_down(int key, int shift)
{
    if (key < 0 || key > 127 || !item)
        return;
    const GlyphCode code = kana_key_code(key, shift != 0);
    char typed[3] = {};
    // A key without kana is dropped, except Space on the first screen, where typed stays empty.
    if (code != 0)
        code_to_string(code, typed);
    else if (key != space_char || role != KanaKeyRole::answer)
        return;
    mark_input_taken();
    if (role == KanaKeyRole::retype) {
        if (item->is_acceptable(typed))
            owner->answer_retyped();
        return;
    }
    // Space, which has no kana, is logged as the empty answer.
    if (is_right_grade(item->grade_and_log(typed)))
        owner->answer_right();
    else
        owner->answer_wrong();
}

void KanaKeyScreen::draw()
{
    if (role == KanaKeyRole::retype)
        draw_kana_keyboard(key_code());
}
