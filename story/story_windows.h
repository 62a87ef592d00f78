#pragma once

#include "shell/windows/long_text_window.h"
#include "shell/windows/shop_screen.h"
#include "shell/windows/talk_window.h"
#include "shell/windows/yes_no_prompt.h"
#include "state/hero_state.h"
#include "story/story_tables.h"

#include <cstdint>

// The windows that story content opens: fixed speeches, speeches made at each opening, and the
// rest prompts of beds and inns. Each is a member of the map object that speaks, or one of the
// two global speeches.

// A fixed speech of one page, its lines from the tables; filled once when it is built.
class FixedSpeech : public TalkWindow {
public:
    explicit FixedSpeech(const StorySpeech& speech);
    void fill_lines() override;

private:
    const StorySpeech& speech_;
};

// A fixed speech of two pages.
class TwoPageFixedSpeech : public TwoPageTalkWindow {
public:
    explicit TwoPageFixedSpeech(const StorySpeech& speech);
    void fill_lines() override;

private:
    const StorySpeech& speech_;
};

// How a scripted speech hands over to its follow-up.
enum class SpeechVariant {
    // Closing on the last page resumes the owner, then opens the follow-up over the speech's parent.
    chained,
    // The follow-up opens over the speech once its last page shows whole; when it has closed, the
    // speech closes itself at its next update. Without a follow-up it waits for SPACE.
    stacked,
};

// A speech whose text is made at every opening from the state of that moment; making it may
// change the state. Its wording comes from its named texts in the tables.
class ScriptedSpeech : public LongTextWindow {
public:
    ScriptedSpeech(const StorySpeech* speech, SpeechVariant variant);

    // Done := 0, the text made afresh.
    void refill() override;
    void update() override;
    void close() override;

    // Clears the lines and adds the paragraphs; a null paragraph ends the page.
    virtual void make_text() = 0;

    // The paragraphs of a named text of this speech; none when the tables lack it.
    const char* const* paragraphs(const char* key, int32_t& count) const;
    // The first paragraph of a named text, or "".
    const char* paragraph(const char* key, int32_t index = 0) const;
    // Every paragraph of the text, each on a page of its own.
    void add_pages(const char* key);

    const StorySpeech* speech;
    SpeechVariant variant;
    ModalScreen* follow_up = nullptr;
    int32_t done = 0;
};

// The Yes/No question of a bed or an inn. Yes rests by its kind: the free kinds at once, the paid
// ones (2 and 4) for 20 gold, or, with 19 gold or less, the refusal window takes the prompt's
// place. No or ESC only closes.
class RestPrompt : public YesNoPrompt {
public:
    explicit RestPrompt(const StoryPrompt& prompt);

    void on_yes() override;

    RestKind kind;
    // The paid kinds' "Hey!  You haven't got enough!".
    LongTextWindow refusal;
};

// A shop of the tables: its fixed goods, then, for a shop that sells it, the good that the farm's
// errands want next, offered only while the hero carries none of it.
class GeneralShop : public ShopScreen {
public:
    explicit GeneralShop(const StoryShop& shop);

    int goods_count() const override;
    int goods_item(int row) const override;
    int goods_price(int row) const override;
    int width() const override { return shop_.width; }

private:
    bool errand_row_shown() const;

    const StoryShop& shop_;
};
