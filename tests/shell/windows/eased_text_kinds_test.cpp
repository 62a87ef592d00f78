/*
 * Checks where balloon items place their frames and texts, using a renderer that records calls
 * instead of drawing. The item kinds under test hand out one shared recorder, and its list is
 * compared whole, so the order of calls counts along with their positions. Pictures are still
 * drawn for real onto the headless frame and are checked by reading pixels, which is why each test
 * starts a screen driver and fills the frame with a known colour.
 */
#include "render/balloon_renderer.h"
#include "render/picture.h"
#include "shell/windows/eased_text_kinds.h"

#include "render/draw_target.h"
#include "tests/render/surface_helpers.h"
#include "tests/shell/screens/driver/screen_driver.h"
#include "tests/support/euc_text.h"

#include <gtest/gtest.h>

#include <memory>

#include <string>
#include <vector>

namespace {

constexpr uint32_t background = 0x203040;

// A renderer that records where frames and texts are drawn.
class RecordingRenderer : public BalloonRenderer {
public:
    RecordingRenderer()
        : BalloonRenderer(nullptr, 48, 96, 24, 24, 24, 0, 0)
    {
    }
    void draw_frame(int x, int y, const char* text) const override
    {
        // The text is copied into a std::string, so it must not be null here; the record does not
        // depend on the caller's buffer afterwards.
        calls.push_back({ "frame", x, y, text });
    }
    void draw_text(int x, int y, const char* text) const override { calls.push_back({ "text", x, y, text }); }
    struct Call {
        std::string what;
        int x;
        int y;
        std::string text;
        bool operator==(const Call& other) const
        {
            return what == other.what && x == other.x && y == other.y && text == other.text;
        }
    };
    // The drawing methods are const in the base class, so the list has to be mutable for them to
    // add to it.
    mutable std::vector<Call> calls;
};

RecordingRenderer recorder;

class Strip : public StripTextItem {
public:
    const BalloonRenderer* renderer() const override { return &recorder; }
};

class Balloon : public BalloonTextItem {
public:
    int height() const override { return 72; }
    const BalloonRenderer* renderer() const override { return &recorder; }
};

// The picture is borrowed and must outlive the item.
class Paired : public PairedBalloonItem {
public:
    explicit Paired(const Picture* between)
        : between_(between)
    {
    }
    const BalloonRenderer* renderer() const override { return &recorder; }
    const Picture* picture() const override { return between_; }
    const Picture* between_;
};

using Calls = std::vector<RecordingRenderer::Call>;

// Draws onto the headless frame; the fonts are not needed.
class EasedKindsTest : public testing::Test {
protected:
    void SetUp() override
    {
        driver = std::make_unique<ScreenDriver>();
        // draw_target can be filled only once video has started, so a failed start ends the set-up
        // here.
        ASSERT_TRUE(driver->started());
        SDL_FillRect(draw_target, nullptr, background);
        // The recorder is shared by the whole file, so calls left from an earlier test are
        // dropped.
        recorder.calls.clear();
    }
    void TearDown() override { driver.reset(); }
    static uint32_t at(int x, int y) { return rgb_at(draw_target, x, y); }
    std::unique_ptr<ScreenDriver> driver;
};

TEST_F(EasedKindsTest, BalloonItemsDrawTheirTextWhereTheItemStandsAndNothingWithoutOne)
{
    const std::string kana = euc("にほん");
    Strip strip;
    EXPECT_EQ(strip.width(), 48);
    EXPECT_EQ(strip.height(), 48);
    strip.draw();
    Balloon balloon;
    balloon.draw();
    EXPECT_TRUE(recorder.calls.empty()) << "no text, nothing drawn";

    strip.set_text(kana.c_str());
    // Three characters of 24 pixels add 72 to the 48 that an empty strip has.
    EXPECT_EQ(strip.height(), 48 + 72);
    strip.place_at(300, 200);
    // A new move begins at step 1, so nine advances bring it to its resting place.
    for (int i = 0; i < 9; ++i)
        strip.advance();
    strip.draw();
    // Resting at the place plus the default offsets: centre 300 - 112 - 24, bottom 200 + 150.
    EXPECT_EQ(recorder.calls, (Calls { { "frame", 164, 350, kana }, { "text", 164, 350, kana } }));

    recorder.calls.clear();
    balloon.set_text(kana.c_str());
    // draw_at takes the position as given, with no place offsets or easing.
    balloon.draw_at(400, 500);
    EXPECT_EQ(recorder.calls, (Calls { { "frame", 400, 500, kana }, { "text", 400, 500, kana } }));

    // Without the skin the real kinds draw nothing.
    Strip34TextItem real;
    real.set_text(kana.c_str());
    real.draw_at(100, 100);
    EXPECT_EQ(real.renderer(), nullptr);
}

TEST_F(EasedKindsTest, APairedItemCentresTheShorterBalloonBesideItsPicture)
{
    Picture between(40, 30, false);
    SDL_FillRect(between.surface(), nullptr, 0x00FF00);
    Paired paired(&between);
    const std::string long_text = euc("にほんご"), short_text = euc("に");
    paired.set_texts(long_text.c_str(), short_text.c_str());
    // The picture's 40 pixels plus two balloons of 48. The height is that of the longer text: 48 +
    // 4 * 24 = 144.
    EXPECT_EQ(paired.width(), 40 + 96);
    EXPECT_EQ(paired.height(), 48 + 96);
    paired.draw_at(400, 300);
    // u = (40 + 48) / 2 = 44; the short balloon (72 high) is centred in 144: bottom 300 - 36.
    EXPECT_EQ(recorder.calls,
        (Calls { { "frame", 356, 300, long_text }, { "text", 356, 300, long_text },
            { "frame", 444, 264, short_text }, { "text", 444, 264, short_text } }));
    // The picture's top-left corner at (400 - 20, 300 - (30 + 144) / 2).
    EXPECT_EQ(at(380, 213), 0x00FF00u);
    // The last pixel of the 40 x 30 picture is at 380 + 39 and 213 + 29; the next check reads just
    // left of its first column.
    EXPECT_EQ(at(419, 242), 0x00FF00u);
    EXPECT_EQ(at(379, 213), background);

    recorder.calls.clear();
    // With both texts null neither a frame nor a text is drawn.
    paired.set_texts(nullptr, nullptr);
    paired.draw_at(400, 300);
    EXPECT_TRUE(recorder.calls.empty());
}

} // namespace
