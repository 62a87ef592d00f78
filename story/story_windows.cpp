/*
 * Fills the story's windows from the compiled tables and decides what opens after them. Fixed
 * speeches copy their pages once, while a scripted speech rebuilds its text at each refill and may
 * pass control to a follow-up. A rest prompt either rests or gives way to its refusal, and a shop
 * works out its rows at each call. The windows keep references or pointers to their table records,
 * so those must outlive them.
 */
#include "story/story_windows.h"

#include "state/inventory.h"
#include "world/rest.h"

#include <cstring>

namespace {

void fill_page(TalkPage& page, const StorySpeech& speech, int32_t index)
{
    // A speech with fewer pages than the window leaves the rest of them without lines.
    if (index >= speech.page_count)
        return;
    const StoryPage& source = story_pages[speech.first_page + index];
    for (int32_t i = 0; i < source.line_count; ++i)
        page.add_line(story_lines[source.first_line + i]);
}

}

FixedSpeech::FixedSpeech(const StorySpeech& speech)
    : speech_(speech)
{
    // Runs in this constructor's body, where speech_ is bound and the virtual fill_lines resolves
    // to this class; from a base constructor it would not.
    prepare();
}

void FixedSpeech::fill_lines() { fill_page(page, speech_, 0); }

TwoPageFixedSpeech::TwoPageFixedSpeech(const StorySpeech& speech)
    : speech_(speech)
{
    prepare();
}

void TwoPageFixedSpeech::fill_lines()
{
    fill_page(page, speech_, 0);
    fill_page(second_page, speech_, 1);
}

ScriptedSpeech::ScriptedSpeech(const StorySpeech* speech_record, SpeechVariant speech_variant)
    : speech(speech_record)
    , variant(speech_variant)
{
}

void ScriptedSpeech::refill()
{
    done = 0;
    clear_lines();
    make_text();
}

void ScriptedSpeech::update()
{
    LongTextWindow::update();
    // Tested after the base update, which may itself have closed the speech; while a follow-up
    // lies on top, nothing below runs either.
    if (variant != SpeechVariant::stacked || current_screen != this)
        return;
    // Set just before the follow-up opened, so being current again with it set means that the
    // follow-up is gone.
    if (done) {
        close();
        return;
    }
    if (follow_up && on_last_page() && page_revealed()) {
        done = 1;
        follow_up->open_over(this);
    }
}

void ScriptedSpeech::close()
{
    if (current_screen != this)
        return;
    // Taken before the base close, so that the follow-up opens over the screen below whatever
    // closing does to parent.
    Screen* const below = parent;
    LongTextWindow::close();
    if (variant == SpeechVariant::chained) {
        done = 1;
        if (follow_up)
            follow_up->open_over(below);
    }
}

const char* const* ScriptedSpeech::paragraphs(const char* key, int32_t& count) const
{
    count = 0;
    return speech ? speech_text(*speech, key, count) : nullptr;
}

const char* ScriptedSpeech::paragraph(const char* key, int32_t index) const
{
    int32_t count = 0;
    const char* const* texts = paragraphs(key, count);
    // A missing text or an index out of range gives "", so callers can add the result without a
    // null test.
    return texts && index >= 0 && index < count ? texts[index] : "";
}

void ScriptedSpeech::add_pages(const char* key)
{
    int32_t count = 0;
    const char* const* texts = paragraphs(key, count);
    for (int32_t i = 0; i < count; ++i)
        add_text(texts[i]).add_text(nullptr);
}

RestPrompt::RestPrompt(const StoryPrompt& prompt)
    : YesNoPrompt(prompt.text)
    , kind(static_cast<RestKind>(prompt.rest_kind))
{
    if (prompt.refusal)
        refusal.add_text(prompt.refusal);
}

void RestPrompt::on_yes()
{
    if (kind != RestKind::inn && kind != RestKind::second_inn) {
        rest_and_save(kind);
        return;
    }
    // A true result means the inn took the guest; only a false one goes on to the refusal.
    if (rest_at_inn(kind))
        return;
    // The refusal takes the prompt's place over the screen below it.
    Screen* const below = parent;
    close();
    refusal.open_over(below);
}

GeneralShop::GeneralShop(const StoryShop& shop)
    : shop_(shop)
{
}

bool GeneralShop::errand_row_shown() const
{
    // Asked afresh at each call: with three fixed goods the errand good is row 3 and the count 4,
    // but once the hero carries one, the count is 3 and row 3 gives item 0 at price 0.
    return shop_.errand_good && errand_item() != 0 && item_count(errand_item()) == 0;
}

int GeneralShop::goods_count() const { return shop_.good_count + (errand_row_shown() ? 1 : 0); }

int GeneralShop::goods_item(int row) const
{
    if (row >= 0 && row < shop_.good_count)
        return shop_.goods[row].item;
    return row == shop_.good_count && errand_row_shown() ? errand_item() : 0;
}

int GeneralShop::goods_price(int row) const
{
    if (row >= 0 && row < shop_.good_count)
        return shop_.goods[row].price;
    return row == shop_.good_count && errand_row_shown() ? errand_amount() : 0;
}
