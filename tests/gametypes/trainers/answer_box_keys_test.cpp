// Keys as the game delivers them: SDL key events through the screen that holds the box.

#include "gametypes/trainers/kana_answer_box.h"
#include "gametypes/trainers/typed_answer_box.h"
#include "render/draw_target.h"
#include "render/surface.h"
#include "shell/screens/keyboard.h"

#include "tests/gametypes/trainers/answer_box_fixture.h"
#include "tests/shell/screens/driver/screen_driver.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>
#include <string>

namespace {

using namespace answer_box_fixture;

// The screen a box is the child of (in battles the battle screen): it gets the keys the
// box leaves.
class HoldingScreen : public Screen {
public:
    explicit HoldingScreen(AnswerBox& box)
        : box(box)
    {
    }
    int child_count() const override { return 1; }
    Screen* child_at(int) override { return &box; }
    void on_char(int c) override { passed.push_back(c); }
    void draw() override { }

    AnswerBox& box;
    std::vector<int> passed;
};

SDL_Event key_event(int key, int modifiers, int unicode)
{
    SDL_Event event {};
    event.type = SDL_KEYDOWN;
    event.key.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = static_cast<SDLKey>(key);
    event.key.keysym.mod = static_cast<SDLMod>(modifiers);
    event.key.keysym.unicode = static_cast<Uint16>(unicode);
    return event;
}

// The character a US keyboard gives for a key with Shift.
int shifted_character(int key)
{
    static const std::string plain = "`1234567890-=[]\\;',./";
    static const std::string shifted = "~!@#$%^&*()_+{}|:\"<>?";
    if (key >= 'a' && key <= 'z')
        return key - 'a' + 'A';
    const size_t at = plain.find(static_cast<char>(key));
    return at == std::string::npos ? key : shifted[at];
}

void press(Screen& screen, int key, int modifiers = 0)
{
    const bool shift = (modifiers & KMOD_SHIFT) != 0;
    const int unicode = key < 128 ? (shift ? shifted_character(key) : key) : 0;
    const SDL_Event event = key_event(key, modifiers, unicode);
    screen.handle_event(&event);
}

class AnswerBoxKeysTest : public AnswerBoxTest {
protected:
    ScreenDriver driver;
};

TEST_F(AnswerBoxKeysTest, TheBoxTakesTheKeysItUsesAndTheRestReachItsHolder)
{
    FakeItem item("ka");
    TypedAnswerBox box(trainer);
    box.expect(nullptr, &item);
    HoldingScreen holder(box);
    for (const int key :
        { int { 'k' }, int { SDLK_ESCAPE }, int { SDLK_F5 }, int { 'a' }, int { SDLK_RETURN } })
        press(holder, key);
    press(holder, 'k', KMOD_LSHIFT);
    EXPECT_STREQ(box.text(), "kak");
    EXPECT_EQ(holder.passed, (std::vector<int> { SDLK_ESCAPE, SDLK_F5 }));
    EXPECT_EQ(trainer.take_events(), "details right");
    // Keys held with Alt are hotkeys and never reach a screen.
    press(holder, 'x', KMOD_LALT);
    EXPECT_STREQ(box.text(), "kak");
}

TEST_F(AnswerBoxKeysTest, KanaKeysArriveByKeySymbolWithShift)
{
    settings.set_kana_input_mode(true);
    FakeItem item(euc("ァ"));
    KanaAnswerBox box(trainer);
    box.expect(nullptr, &item);
    HoldingScreen holder(box);
    press(holder, '3', KMOD_RSHIFT);
    press(holder, SDLK_RETURN);
    EXPECT_EQ(item.logged, std::vector<std::string> { euc("ァ") });
    EXPECT_TRUE(holder.passed.empty());
}

// Each text a box shows holds only what its cells can draw: answer characters, katakana
// and the long-vowel mark.
::testing::AssertionResult showable(const char* text, int capacity)
{
    const auto* p = reinterpret_cast<const uint8_t*>(text);
    const size_t length = strnlen(text, static_cast<size_t>(capacity));
    if (length >= static_cast<size_t>(capacity))
        return ::testing::AssertionFailure() << "no terminating 0 within " << capacity << " bytes";
    for (size_t i = 0; i < length; ++i) {
        const uint8_t c = p[i];
        const bool answer_character = c == '\'' || c == ',' || c == '-' || c == '.' || c == '_'
            || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z');
        if (answer_character)
            continue;
        if (c == 0xA5 && i + 1 < length && p[i + 1] >= 0xA1 && p[i + 1] <= 0xF6) {
            ++i;
            continue;
        }
        if (c == 0xA1 && i + 1 < length && p[i + 1] == 0xBC) {
            ++i;
            continue;
        }
        return ::testing::AssertionFailure()
            << "byte " << int { c } << " at " << i << " of \"" << text << "\"";
    }
    return ::testing::AssertionSuccess();
}

// Every kind of box takes 1,000 random key sequences of letters, digits, punctuation,
// Backspace, Enter, Tab and keys with Shift or Alt, in both input modes, while its
// trainer screen switches between open and closed and relaunches it now and then. The
// text never passes its buffer and always shows; the box draws after every sequence.
TEST_F(AnswerBoxKeysTest, RandomKeysNeverOverflowOrLeaveTextTheBoxCannotShow)
{
    const std::string keys = "abcdefghijklmnopqrstuvwxyz0123456789`-=[]\\;',./ ";
    const int special[] = { SDLK_BACKSPACE, SDLK_DELETE, SDLK_RETURN, SDLK_KP_ENTER, SDLK_TAB, SDLK_ESCAPE,
        SDLK_UP, SDLK_F5 };
    // Hotkeys with Alt (window sizes, full screen, quit) stay out of the test.
    const std::string alt_hotkeys = "0123456789=-";
    SurfaceHandle frame = make_surface(800, 600, false);
    set_draw_target(frame.get());

    // Typed boxes ask English questions and suggest English answers, kana boxes kana ones.
    FakeItem english_other("red");
    FakeItem kana_other(euc("ミズ"));
    FakeItem english[] = { FakeItem("ten-thousand", { "10000" }), FakeItem("color", {}, { "colour" }) };
    FakeItem japanese[] = { FakeItem(euc("ガッコウ"), { euc("ガッコ") }), FakeItem(euc("パン")),
        FakeItem(euc("ヴァイオリン")), FakeItem(euc("キャット")) };
    for (FakeItem& item : english)
        item.alternative = &english_other;
    for (FakeItem& item : japanese)
        item.alternative = &kana_other;

    TypedAnswerBox typed(trainer);
    SecondAnswerBox second(trainer);
    KanaAnswerBox kana(trainer);
    KeyboardAnswerBox keyboard(trainer);
    ShownAnswerBox shown(trainer);
    KanaPairAnswerBox pair(trainer);
    pair.set_decoration_mode(1);
    struct Kind {
        const char* name;
        AnswerBox* box;
        KanaBoxBase* kana;
    } kinds[] = {
        { "typed", &typed, nullptr },
        { "second", &second, nullptr },
        { "kana", &kana, &kana },
        { "keyboard", &keyboard, &keyboard },
        { "shown", &shown, &shown },
        { "pair", &pair, &pair },
    };
    const auto expect = [&](const Kind& kind, StudyItem* item) {
        if (kind.box == &typed)
            typed.expect(nullptr, item);
        else if (kind.box == &second)
            second.expect(nullptr, item);
        else
            kind.kana->expect(nullptr, item);
    };
    std::mt19937 random(29);
    const auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        HoldingScreen holder(*kind.box);
        int longest = 0;
        for (int sequence = 0; sequence < 1000; ++sequence) {
            settings.set_kana_input_mode(pick(2) == 0);
            trainer.closed = pick(4) == 0;
            trainer.has_details = pick(2) == 0;
            set_accuracy(10 + pick(61));
            if (kind.kana)
                expect(kind, &japanese[pick(4)]);
            else
                expect(kind, &english[pick(2)]);
            // Mostly short answers; one in ten runs on past what the box holds.
            const int count = pick(10) == 0 ? 300 + pick(400) : 1 + pick(60);
            for (int k = 0; k < count; ++k) {
                const int roll = pick(20);
                int key;
                if (roll < 3)
                    key = special[pick(sizeof special / sizeof special[0])];
                else
                    key = static_cast<unsigned char>(keys[pick(static_cast<int>(keys.size()))]);
                int modifiers = roll % 4 == 0 ? KMOD_LSHIFT : 0;
                if (roll == 19 && key < 128 && alt_hotkeys.find(static_cast<char>(key)) == std::string::npos
                    && key != SDLK_RETURN && key != SDLK_KP_ENTER)
                    modifiers |= KMOD_LALT;
                press(holder, key, modifiers);
                if (pick(50) == 0)
                    kind.box->on_key_repeat(SDLK_BACKSPACE);
                if (pick(1000) == 0)
                    kind.box->clear_text();
                ASSERT_EQ(
                    kind.box->length, static_cast<int>(strnlen(kind.box->answer_text, answer_text_bytes)));
                ASSERT_LT(kind.box->length, answer_text_bytes);
                longest = std::max(longest, kind.box->length);
                ASSERT_TRUE(showable(kind.box->text(), kind.kana ? kana_text_bytes : answer_text_bytes));
            }
            if (kind.box == &keyboard) {
                keyboard.guide_text();
                ASSERT_TRUE(showable(keyboard.guide_line, guide_line_bytes));
            }
            ASSERT_GE(kind.box->width(), 0);
            kind.box->draw();
            trainer.take_events();
        }
        // The boxes that take any letter were filled to the last byte they hold.
        const bool takes_any_letter = kind.box == &typed || kind.box == &kana || kind.box == &pair;
        EXPECT_EQ(longest == answer_text_bytes - 1, takes_any_letter) << longest;
    }
    restore_draw_target();
}

} // namespace
