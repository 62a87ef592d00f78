/*
 * Tests the kana keyboard from its tables up to the screens that read its keys. The voicing maps
 * and keyboard rows are checked as plain data. The picture tests then draw the keyboard into a
 * surface installed as the draw target and probe single pixels for black caps, so they depend on
 * the layout numbers in the fixture's helpers. The screen tests send key events to a key screen
 * and compare what reached the trainer and the item's log.
 */
#include "gametypes/trainers/kana_key_screen.h"
#include "gametypes/trainers/kana_keyboard.h"
#include "gametypes/trainers/keyboard_picture.h"
#include "render/draw_target.h"
#include "render/surface.h"

#include "tests/gametypes/trainers/answer_box_fixture.h"
#include "tests/shell/video/driver/video_driver.h"

#include <set>
#include <string>

namespace {

using namespace answer_box_fixture;

TEST(VoicingMaps, VoiceTheKaSaTaAndHaRowsAndUAndGoBack)
{
    // The maps are indexed by the second byte of a two-byte kana code, and 0 means that the kana
    // has no such voiced form. An entry that is found must lead back to its cell through the
    // opposite map.
    int voiced = 0;
    int half_voiced = 0;
    for (int cell = 0; cell < 256; ++cell) {
        if (const uint8_t v = voicing_maps.base_to_dakuten[cell]) {
            ++voiced;
            EXPECT_EQ(voicing_maps.dakuten_to_base[v], cell);
        }
        if (const uint8_t v = voicing_maps.base_to_handakuten[cell]) {
            ++half_voiced;
            EXPECT_EQ(voicing_maps.handakuten_to_base[v], cell);
        }
    }
    // Four rows of five kana plus ウ make 21; the half-voiced mark goes only with the five kana of
    // the ハ row.
    EXPECT_EQ(voiced, 21);
    EXPECT_EQ(half_voiced, 5);
    const struct {
        const char* base;
        const uint8_t* map;
        const char* voiced;
    } cases[] = {
        { "カ", voicing_maps.base_to_dakuten, "ガ" },
        { "ホ", voicing_maps.base_to_dakuten, "ボ" },
        { "ツ", voicing_maps.base_to_dakuten, "ヅ" },
        { "ウ", voicing_maps.base_to_dakuten, "ヴ" },
        { "ハ", voicing_maps.base_to_handakuten, "パ" },
        { "ヘ", voicing_maps.base_to_handakuten, "ペ" },
    };
    // The cast keeps the index positive: カ is 0xA5 0xAB in EUC, and 0xAB in a signed char would be
    // negative. The map turns it into 0xAC, the second byte of ガ.
    for (const auto& c : cases)
        EXPECT_EQ(c.map[static_cast<uint8_t>(euc(c.base)[1])], static_cast<uint8_t>(euc(c.voiced)[1]))
            << c.base;
}

TEST(KanaKeyboardRows, ShowEveryKeyOfTheLayersOnce)
{
    std::set<char> shown;
    for (int r = 0; r < kana_keyboard_row_count; ++r)
        for (int k = 0; k < kana_keyboard_row_lengths[r]; ++k) {
            const KanaKeyboardKey& key = kana_keyboard_rows[r][k];
            // insert() reports false for a key already in the set, so a key placed twice in the
            // rows fails here.
            EXPECT_TRUE(shown.insert(key.key).second) << key.key;
            EXPECT_NE(unshifted_kana(key), 0) << key.key;
        }
    // The other direction: a key with kana on either layer must be in the rows, and a key with
    // none must be absent.
    for (int key = 0; key < 128; ++key) {
        const bool has_kana = kana_key_code(key, false) != 0 || kana_key_code(key, true) != 0;
        EXPECT_EQ(shown.count(static_cast<char>(key)), has_kana ? 1u : 0u) << key;
    }
    EXPECT_EQ(shown.size(), 47u);
    // The key of ロ is labelled with an apostrophe.
    EXPECT_EQ(kana_keyboard_rows[0][0].label, '\'');
    EXPECT_EQ(std::string(1, kana_keyboard_rows[1][0].label), "Q");
}

class KanaKeyboardPictureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(video.started());
        frame = make_surface(800, 600, false);
        set_draw_target(frame.get());
    }
    // Runs before the members are destroyed, so the draw target is put back while the surface in
    // frame still exists.
    void TearDown() override { restore_draw_target(); }

    // Draws the keyboard over a plain background.
    void draw(GlyphCode code)
    {
        SDL_FillRect(frame.get(), nullptr, background);
        draw_kana_keyboard(code);
    }
    // Whether a cap (opaque black) covers the pixel.
    bool black_at(int x, int y) const { return (pixel_row(frame.get(), y)[x] & 0xFFFFFF) == 0; }
    // A point of key k of row r that its cap covers and neither label nor kana does.
    bool cap_shown(int r, int k) const
    {
        // Keys are 51 pixels apart both ways from the origin (18, 321), and each row is shifted by
        // its own offset. In row 1 the probe lies at y = 321 + 51 + 44 = 416.
        return black_at(51 * k + KeyboardPicture::row_offsets[r] + 18 + 3, 321 + 51 * r + 44);
    }
    // 474 is 321 + 3 * 51, the top of row 3. The result is true only if both shift caps are black.
    bool shift_shown() const { return black_at(18 + 60, 474 + 44) && black_at(638 + 100, 474 + 44); }
    int caps_shown() const
    {
        int count = 0;
        for (int r = 0; r < kana_keyboard_row_count; ++r)
            for (int k = 0; k < kana_keyboard_row_lengths[r]; ++k)
                count += cap_shown(r, k) ? 1 : 0;
        return count;
    }

    // Neither black nor white, so an untouched pixel can't pass for a cap or an outline.
    static constexpr uint32_t background = 0x336699;
    VideoDriver video;
    SurfaceHandle frame;
};

TEST_F(KanaKeyboardPictureTest, TheKeyToPressShowsItsCapAndShiftWhenItsKanaIsShifted)
{
    const struct {
        const char* kana;
        int row;
        int key;
        bool shift;
    } cases[] = {
        { "ャ", 0, 7, true }, // only on the shifted layer of 7
        { "タ", 1, 0, false }, // on both layers of Q: the plain one wins
        { "ア", 0, 3, false },
        { "ァ", 0, 3, true },
        { "ロ", 0, 0, false }, // the key labelled '
        { "ー", 0, 11, true },
        { "ケ", 2, 10, false },
        { "メ", 3, 9, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kana);
        draw(glyph_code(euc(c.kana).c_str()));
        EXPECT_TRUE(cap_shown(c.row, c.key));
        // With the check above, a count of 1 proves that no other key got a cap. A cap of the
        // previous case can't be counted, because draw() fills the background first.
        EXPECT_EQ(caps_shown(), 1);
        EXPECT_EQ(shift_shown(), c.shift);
    }
}

TEST_F(KanaKeyboardPictureTest, TheWideKeyGetsItsWideCapAndUnknownCodesOnlyLabels)
{
    // The second probe, at x = 775, is 70 pixels in from the cap's left edge at 705, which an
    // ordinary cap 48 pixels wide would not reach.
    draw(glyph_code(euc("ム").c_str()));
    EXPECT_TRUE(black_at(705 + 3, 372 + 44));
    EXPECT_TRUE(black_at(730 + 45, 372 + 44)); // the wide cap reaches past the key's own
    for (const GlyphCode code :
        { GlyphCode { 0 }, glyph_code(euc("あ").c_str()), glyph_code(euc("ヰ").c_str()) }) {
        SCOPED_TRACE(code);
        draw(code);
        EXPECT_EQ(caps_shown(), 0);
        EXPECT_FALSE(shift_shown());
        EXPECT_FALSE(black_at(730 + 45, 372 + 44));
    }
    // The board's outlines are white and its keys let the scene through.
    EXPECT_EQ(pixel_row(frame.get(), 320)[17] & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(pixel_row(frame.get(), 340)[40] & 0xFFFFFF, background);
}

TEST_F(KanaKeyboardPictureTest, TheCapsArePreparedOncePerRun)
{
    prepare_kana_keyboard();
    ASSERT_TRUE(keyboard_pictures.key_caps_prepared());
    // The addresses are kept so that the second prepare_kana_keyboard(), after a draw, can be
    // shown to leave the same surfaces in place.
    const SDL_Surface* cap = keyboard_pictures.key_caps[2][4].surface();
    const SDL_Surface* board = keyboard_pictures.surface();
    ASSERT_NE(cap, nullptr);
    EXPECT_EQ(keyboard_pictures.key_caps[2][4].width(), 48);
    EXPECT_EQ(keyboard_pictures.left_shift_cap.width(), 108);
    EXPECT_EQ(keyboard_pictures.right_shift_cap.width(), 140);
    EXPECT_EQ(keyboard_pictures.width(), 765);
    EXPECT_EQ(keyboard_pictures.height(), 255);
    draw(0);
    prepare_kana_keyboard();
    EXPECT_EQ(keyboard_pictures.key_caps[2][4].surface(), cap);
    EXPECT_EQ(keyboard_pictures.surface(), board);
}

class KanaKeyScreenTest : public AnswerBoxTest {
protected:
    FakeItem item { euc("カ") };
};

TEST_F(KanaKeyScreenTest, TheAnswerScreenGradesTheKanaOfTheKey)
{
    const struct {
        const char* answer;
        int key;
        int shift;
        const char* logged; // "-" for nothing
        const char* events;
    } cases[] = {
        { "カ", 't', 0, "カ", "right" },
        { "カ", 'g', 0, "キ", "wrong" },
        { "ァ", '3', 1, "ァ", "right" },
        { "ァ", '3', 0, "ア", "wrong" },
        { "カ", ' ', 0, "", "wrong" }, // Space has no kana: the empty answer
        { "カ", 27, 0, "-", "" }, // ESC goes on to the battle
        { "カ", 300, 0, "-", "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // A new item and a new screen for each case, so that neither the log nor answer_claimed
        // carries over.
        item = FakeItem(euc(c.answer));
        KanaKeyScreen screen(trainer, KanaKeyRole::answer);
        screen.expect(nullptr, &item);
        screen.on_key_down(c.key, c.shift);
        screen.on_char(c.key);
        // An empty log becomes "-", which keeps "nothing was logged" apart from Space, which logs
        // an empty answer.
        EXPECT_EQ(item.logged.empty() ? std::string("-") : item.logged[0], euc(c.logged));
        EXPECT_EQ(trainer.take_events(), c.events);
        EXPECT_EQ(screen.answer_claimed != 0, std::string(c.logged) != "-");
        EXPECT_EQ(screen.width() + screen.height(), 0);
    }
}

TEST_F(KanaKeyScreenTest, TheRetypeScreenTakesTheRightKeyWithoutALogLine)
{
    KanaKeyScreen screen(trainer, KanaKeyRole::retype);
    screen.expect(nullptr, &item);
    EXPECT_EQ(screen.key_code(), glyph_code(euc("カ").c_str()));
    // The wrong key and Space must raise no event: the single "retyped" expected below comes from
    // 't' alone.
    for (const int key : { int { 'g' }, int { ' ' }, int { 't' } })
        screen.on_key_down(key, 0);
    EXPECT_EQ(trainer.take_events(), "retyped");
    EXPECT_TRUE(item.logged.empty());
}

} // namespace
