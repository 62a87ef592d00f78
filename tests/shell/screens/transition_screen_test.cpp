/*
 * Checks the transitions that lead from one screen to another. present_transition_pair takes
 * snapshots into below_picture and over_picture and makes the transition current; drawing then
 * mixes the two by tick, and update counts the tick up until the target becomes current. Many
 * tests set tick by hand to read single pixels, then set it to 0 and count updates to find the
 * exact end. Screens and callbacks write to the shared journal, which SetUp clears. The last two
 * tests check the blend arithmetic without a display.
 */
#include "shell/screens/transition_screen.h"

#include "render/draw_target.h"
#include "render/interface_pictures.h"
#include "shell/screens/blank_screen.h"
#include "shell/screens/window.h"
#include "tests/render/surface_helpers.h"
#include "tests/shell/screens/driver/screen_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr uint32_t old_colour = 0x10FF80;
constexpr uint32_t new_colour = 0xF00020;

std::vector<std::string> journal;

// A screen that fills the frame with one colour and notes what happens to it.
class ColourScreen : public ModalScreen {
public:
    explicit ColourScreen(uint32_t colour, std::string name = "screen")
        : colour(colour)
        , name(std::move(name))
    {
    }
    void draw() override { fill_rect_colour(colour); }
    void enter() override
    {
        ModalScreen::enter();
        journal.push_back("enter " + name);
    }
    uint32_t colour;
    std::string name;
};

class Callback : public CompletionCallback {
public:
    void resume(Screen*) override { journal.push_back("callback"); }
};

class TransitionTest : public testing::Test {
protected:
    void SetUp() override
    {
        journal.clear();
        ASSERT_TRUE(driver.started());
        old_screen.open_over(nullptr);
        // Opening old_screen has just noted its entering, so the journal is emptied again and a
        // test sees what its own steps add.
        journal.clear();
    }

    uint32_t shown(int x, int y) { return rgb_at(draw_target, x, y); }
    // The frame as the frame step would draw it now.
    void draw_current() { draw_screen_tree(current_screen); }
    void update_times(TransitionScreen& transition, int count)
    {
        for (int i = 0; i < count; ++i)
            transition.update();
    }

    ScreenDriver driver;
    ColourScreen old_screen { old_colour, "old" };
    ColourScreen new_screen { new_colour, "new" };
};

TEST_F(TransitionTest, ACrossFadeStartsOldBlendsByChannelAndHandsOverAtItsLastUpdate)
{
    BlendTransition fade(120);
    fade.present_transition_pair(&old_screen, &new_screen, nullptr);
    ASSERT_EQ(current_screen, &fade);
    EXPECT_EQ(fade.target(), &new_screen);
    EXPECT_EQ(fade.below_screen, &old_screen);

    // (new x w + old x (256 - w)) / 256 per channel, truncated; w = tick / 120 x 256.
    const struct {
        int tick;
        uint32_t pixel;
    } frames[] = { { 0, old_colour }, { 1, 0x11FD7F }, { 60, 0x807F50 }, { 119, 0xED0221 } };
    // Setting tick directly gives a frame without the updates before it. At tick 1, w = 256 / 120
    // = 2 and red is (240 x 2 + 16 x 254) / 256 = 17, or 0x11.
    for (const auto& frame : frames) {
        fade.tick = frame.tick;
        draw_current();
        EXPECT_EQ(shown(0, 0), frame.pixel) << frame.tick;
        EXPECT_EQ(shown(799, 599), frame.pixel) << frame.tick;
    }
    // The loop left tick at 119, so it goes back to 0 to count the whole length: 119 updates keep
    // the fade current and the 120th hands over.
    fade.tick = 0;
    update_times(fade, 119);
    EXPECT_EQ(current_screen, &fade);
    update_times(fade, 1);
    EXPECT_EQ(current_screen, &new_screen);
}

TEST_F(TransitionTest, AFadeGivesTheSameFrameOnAnyDrawTarget)
{
    BlendTransition fade(120);
    fade.present_transition_pair(&old_screen, &new_screen, nullptr);
    fade.tick = 60;
    // The frame itself is written in place; these go through the work picture and a blit.
    SurfaceHandle with_alpha = make_surface(800, 600, true);
    SurfaceHandle smaller = make_surface(640, 480, false);
    for (SDL_Surface* target : { default_draw_target, with_alpha.get(), smaller.get() }) {
        set_draw_target(target);
        draw_current();
        EXPECT_EQ(rgb_at(target, 10, 10), 0x807F50u);
        EXPECT_EQ(rgb_at(target, target->w - 1, target->h - 1), 0x807F50u);
    }
    // with_alpha and smaller are freed when the test returns, so draw_target must not stay on
    // either.
    restore_draw_target();
}

TEST_F(TransitionTest, TheSweepLastsNinetyTicksWhateverItsDuration)
{
    SweepTransition sweep;
    sweep.duration_ticks = 5;
    EXPECT_EQ(sweep.duration(), 90);
    sweep.present_transition_pair(&old_screen, &new_screen, nullptr);
    update_times(sweep, 89);
    EXPECT_EQ(current_screen, &sweep);
    update_times(sweep, 1);
    EXPECT_EQ(current_screen, &new_screen);
}

TEST_F(TransitionTest, AColourFadeShowsJustTheColourHalfWayAndEndsAtTwiceItsHalf)
{
    // The colour's top byte is not used.
    ColourFadeTransition fade(0xAB336699, 120);
    EXPECT_EQ(fade.duration(), 240);
    fade.present_transition_pair(&old_screen, &new_screen, nullptr);
    // The first 120 ticks blend the old picture into the colour, the next 120 the colour into the
    // new picture. At tick 60, w = 128 and red is (51 + 16) / 2 = 33, or 0x21; at tick 180 it is
    // (51 + 240) / 2 = 145, or 0x91.
    const struct {
        int tick;
        uint32_t pixel;
    } frames[] = { { 0, old_colour }, { 60, 0x21B28C }, { 120, 0x336699 }, { 180, 0x91335C } };
    for (const auto& frame : frames) {
        fade.tick = frame.tick;
        draw_current();
        EXPECT_EQ(shown(400, 300), frame.pixel) << frame.tick;
    }
    fade.tick = 0;
    update_times(fade, 239);
    EXPECT_EQ(current_screen, &fade);
    update_times(fade, 1);
    EXPECT_EQ(current_screen, &new_screen);
}

TEST_F(TransitionTest, AFadeInRisesFromItsColourOverTheNewScreen)
{
    FadeInTransition fade(0x000000, 64);
    fade.open_over(&new_screen, nullptr);
    ASSERT_EQ(current_screen, &fade);
    const struct {
        int tick;
        uint32_t pixel;
    } frames[] = { { 0, 0x000000 }, { 16, 0x3C0008 }, { 63, 0xEC001F } };
    for (const auto& frame : frames) {
        fade.tick = frame.tick;
        draw_current();
        EXPECT_EQ(shown(123, 456), frame.pixel) << frame.tick;
    }
}

TEST_F(TransitionTest, AFadeToBlackCoversTheNewScreenWithTheBlankScreen)
{
    BlendTransition fade(10);
    // The third screen takes the target's place in the picture, while new_screen stays the one
    // that becomes current. Half-way the old colour is therefore mixed with black: 0x10FF80 gives
    // 0x087F40.
    fade.present_transition_pair(&old_screen, &new_screen, &blank_screen);
    fade.tick = 5;
    draw_current();
    EXPECT_EQ(shown(0, 0), 0x087F40u);
    // tick stands at 5, so five updates reach the end and the other five run on a closed
    // transition; they must leave new_screen current.
    update_times(fade, 10);
    EXPECT_EQ(current_screen, &new_screen);
}

TEST_F(TransitionTest, TheWipeRaisesTheNewPictureFromTheBottomEdge)
{
    WipeTransition wipe(60);
    wipe.present_transition_pair(&old_screen, &new_screen, nullptr);
    // Step -> the first row of the new picture.
    const struct {
        int step, total, boundary;
    } steps[] = { { 0, 60, 600 }, { 20, 60, 400 }, { 30, 60, 300 }, { 59, 60, 10 }, { 60, 60, 0 } };
    // The boundary is 600 - 600 x step / total, so step 20 of 60 gives 400. The row above it must
    // be old and the row itself new. At 600 and at 0 one of these rows lies outside the frame, so
    // min and max bring it back in and both checks expect the same picture.
    for (const auto& s : steps) {
        wipe.draw_wipe(s.step, s.total);
        EXPECT_EQ(shown(5, std::max(s.boundary - 1, 0)), s.boundary > 0 ? old_colour : new_colour) << s.step;
        EXPECT_EQ(shown(5, std::min(s.boundary, 599)), s.boundary < 600 ? new_colour : old_colour) << s.step;
    }
}

TEST_F(TransitionTest, TheSweepPictureCrossesInThenSlidesUpOverAWipe)
{
    constexpr uint32_t sweep_colour = 0x4466AA;
    sweep_picture.create(900, 400, true);
    SDL_FillRect(sweep_picture.surface(), nullptr, 0xFF000000 | sweep_colour);
    SweepTransition sweep;
    sweep.present_transition_pair(&old_screen, &new_screen, nullptr);

    // Tick 30: the picture's corner at (30 x 968 / 40 - 1000, 900 x 800 / 1600 - 600) = (-274, -150).
    sweep.tick = 30;
    draw_current();
    // The picture is 900 x 400, so from (-274, -150) its last column is 625 and its last row 249;
    // the points just past those edges still show the old picture.
    EXPECT_EQ(shown(625, 249), sweep_colour);
    EXPECT_EQ(shown(626, 100), old_colour);
    EXPECT_EQ(shown(100, 250), old_colour);
    // Tick 45 (t = 5 of 50): f = 45 x 45 x 1000 / 2500 - 800 = 10, the boundary at row 410.
    sweep.tick = 45;
    draw_current();
    EXPECT_EQ(shown(100, 9), old_colour);
    // From row 10 the 400 rows of the picture reach row 409, just above the boundary, so no old
    // row shows between it and the new picture.
    EXPECT_EQ(shown(100, 10), sweep_colour);
    EXPECT_EQ(shown(100, 409), sweep_colour);
    EXPECT_EQ(shown(100, 410), new_colour);
    // Tick 65 (t = 25): f = -550, so the new picture shows whole under the rising picture.
    sweep.tick = 65;
    draw_current();
    EXPECT_EQ(shown(100, 0), new_colour);
    sweep.tick = 89;
    draw_current();
    EXPECT_EQ(shown(0, 0), new_colour);
    sweep_picture.free_surface();
}

// The battle's hexagon pattern, as a stand-in: the old picture before half-way, the new after.
class HalfWayPattern : public HexagonPattern {
public:
    void compose(const uint32_t* below, const uint32_t* over, uint32_t* out, double progress) override
    {
        seen.push_back(progress);
        for (int i = 0; i < 800 * 600; ++i)
            out[i] = progress < 0.5 ? below[i] : over[i];
    }
    std::vector<double> seen;
};

TEST_F(TransitionTest, TheHexagonTransitionDrawsThroughTheBattlesPattern)
{
    HalfWayPattern pattern;
    HexagonTransition hexagon;
    hexagon.duration_ticks = 40;
    hexagon.present_transition_pair(&old_screen, &new_screen, nullptr);
    hexagon.tick = 10;
    draw_current();
    EXPECT_EQ(shown(0, 0), old_colour) << "no pattern yet: the old picture";
    hexagon.pattern = &pattern;
    draw_current();
    hexagon.tick = 30;
    draw_current();
    EXPECT_EQ(shown(0, 0), new_colour);
    EXPECT_EQ(pattern.seen, (std::vector<double> { 0.25, 0.75 }));
}

// The triangle wipe's rule for one pixel, as written: whether it shows the new picture.
bool triangle_shows_new(int x, int y, int tick, int length, int w)
{
    // s is the triangle's side, which grows from 0 to 3 x w, c its height and h the height of a
    // cell row. For tick 20, length 40 and w 50, s = 75, c = 64 and h = 43. At (25, 1), u = 25 and
    // r = 1 - (50 - 64) / 2 = 8, so the reach int(8 x 37.5 / 64) = 4 covers the distance 0. At (0,
    // 1) the distance is 25 and the old picture stays. length must not be 0.
    const int s = tick * w * 3 / length;
    const int c = static_cast<int>(s * 0.8660254037844386);
    const int h = static_cast<int>(w * 0.8660254037844386);
    if (c == 0)
        return false;
    // Half the side over the height: how far the triangle widens to each side per row. The return
    // above keeps c = 0 out of this division.
    const double k = s * 0.5 / c;
    const int shift = (y / h) % 2 == 1 ? w / 2 : 0;
    // x - shift is negative at the left of an odd row, and % keeps the sign, so w is added before
    // the second %: x 0 with shift 25 gives -25, then 25.
    const int u = ((x - shift) % w + w) % w;
    const int r = y % h - (w - c) / 2;
    return r >= 0 && r < c && static_cast<int>(r * k) >= std::abs(u - w / 2);
}

TEST_F(TransitionTest, TheTriangleWipeGrowsTrianglesOfTheNewPictureInEveryCell)
{
    TriangleWipeTransition triangles(40, 50);
    triangles.present_transition_pair(&old_screen, &new_screen, nullptr);
    for (int tick : { 0, 1, 13, 20, 31, 39, 40 }) {
        triangles.tick = tick;
        draw_current();
        int wrong = 0;
        int new_pixels = 0;
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x) {
                const bool shows_new = shown(x, y) == new_colour;
                new_pixels += shows_new;
                wrong += shows_new != triangle_shows_new(x, y, tick, 40, 50);
            }
        EXPECT_EQ(wrong, 0) << tick;
        if (tick == 0) {
            EXPECT_EQ(new_pixels, 0);
        } else if (tick == 40) {
            // Not even the last tick fills every cell: s = 150 and c = 129 give r = 39 in a cell's
            // top row, a reach of 22 columns from the middle where 25 are needed.
            EXPECT_GT(new_pixels, 800 * 600 * 9 / 10);
        }
    }
    // Cells are 43 rows high; an odd cell row has its cells shifted right by half a cell, so
    // near the top of a cell a narrow tip stands at x 25, 75, ... in even rows and at x 0, 50,
    // ... in odd ones.
    triangles.tick = 20;
    draw_current();
    EXPECT_EQ(shown(25, 1), new_colour);
    EXPECT_EQ(shown(0, 1), old_colour);
    EXPECT_EQ(shown(50, 44), new_colour);
    EXPECT_EQ(shown(25, 44), old_colour);
    triangles.tick = 0;
    update_times(triangles, 39);
    EXPECT_EQ(current_screen, &triangles);
    update_times(triangles, 1);
    EXPECT_EQ(current_screen, &new_screen);
}

TEST_F(TransitionTest, ALengthOfZeroShowsTheOldScreenForItsFrameAndEndsAtTheFirstUpdate)
{
    WipeTransition wipe(0);
    BlendTransition blend(0);
    ColourFadeTransition colour_fade(0x123456, 0);
    HexagonTransition hexagon;
    TriangleWipeTransition triangles(0, 50);
    // The sweep is left out, since its 90 ticks are fixed. hexagon keeps its initial length and
    // has no pattern, so it too has to show the old picture and end at once.
    SnapshotTransition* transitions[] = { &wipe, &blend, &colour_fade, &hexagon, &triangles };
    for (SnapshotTransition* transition : transitions) {
        // The turn before left new_screen current, so old_screen is put back at the bottom of the
        // stack.
        old_screen.open_over(nullptr);
        transition->present_transition_pair(&old_screen, &new_screen, nullptr);
        draw_current();
        EXPECT_EQ(shown(400, 300), old_colour);
        EXPECT_EQ(shown(400, 599), old_colour);
        transition->update();
        EXPECT_EQ(current_screen, &new_screen);
    }
    FadeInTransition fade_in(0x123456, 0);
    fade_in.open_over(&new_screen, nullptr);
    draw_current();
    EXPECT_EQ(shown(400, 300), 0x123456u);
    fade_in.update();
    EXPECT_EQ(current_screen, &new_screen);
}

TEST_F(TransitionTest, ClosingMakesTheTargetCurrentWithoutCallbackOrEntering)
{
    Callback transition_callback, target_callback;
    // Parent and callback are set by hand to see that they survive. Opening new_screen again would
    // clear its callback and note its entering, so the hand-over has to make it current without
    // that.
    new_screen.parent = &old_screen;
    new_screen.callback = &target_callback;
    BlendTransition fade(2);
    fade.present_transition_pair(&old_screen, &new_screen, nullptr);
    fade.callback = &transition_callback;
    update_times(fade, 2);
    EXPECT_EQ(current_screen, &new_screen);
    EXPECT_EQ(new_screen.parent, &old_screen);
    EXPECT_EQ(new_screen.callback, &target_callback);
    // The message is built only when the check fails, so front() is not called on an empty
    // journal.
    EXPECT_TRUE(journal.empty()) << journal.front();
}

TEST_F(TransitionTest, NullScreensLeaveTheirSnapshotAsItWas)
{
    BlendTransition fade(4);
    fade.present_transition_pair(&old_screen, &new_screen, nullptr);
    ColourScreen cover(0x0000FF, "cover");
    // No below screen: below_picture still holds the old screen; a cover takes the target's place.
    fade.present_transition_pair(nullptr, &new_screen, &cover);
    draw_current();
    EXPECT_EQ(shown(0, 0), old_colour);
    fade.tick = 4;
    draw_current();
    EXPECT_EQ(shown(0, 0), 0x0000FFu);
    // No target and no cover: over_picture keeps the cover.
    fade.open_over(nullptr, nullptr);
    EXPECT_EQ(fade.tick, 0);
    fade.tick = 4;
    draw_current();
    EXPECT_EQ(shown(0, 0), 0x0000FFu);
}

// A window's snapshot holds the stack below it, and a screen's snapshot its children.
class Box : public Window {
public:
    void draw_window() override
    {
        SDL_Rect box { 100, 100, 50, 50 };
        SDL_FillRect(draw_target, &box, 0xABCDEF);
    }
};

class WithChild : public ColourScreen {
public:
    WithChild()
        : ColourScreen(0x222222)
    {
    }
    int child_count() const override { return 1; }
    Screen* child_at(int) override { return &child; }
    Box child;
};

TEST_F(TransitionTest, SnapshotsHoldWindowsWithTheStackBelowAndEveryChild)
{
    Box box;
    box.open_over(&old_screen);
    snapshot_screen(&box, over_picture);
    EXPECT_EQ(rgb_at(over_picture.surface(), 0, 0), old_colour);
    EXPECT_EQ(rgb_at(over_picture.surface(), 120, 120), 0xABCDEFu);

    WithChild parent;
    // The child window draws its parent's picture before its own box. Its parent is set to
    // new_screen, so that colour covers the 0x222222 of the screen that holds the child, and (0,
    // 0) shows which picture came last.
    parent.child.parent = &new_screen;
    snapshot_screen(&parent, below_picture);
    EXPECT_EQ(rgb_at(below_picture.surface(), 120, 120), 0xABCDEFu);
    EXPECT_EQ(rgb_at(below_picture.surface(), 0, 0), new_colour);
    EXPECT_EQ(draw_target, default_draw_target);
}

TEST_F(TransitionTest, ATransitionInTheFrameLoopEndsOnItsTarget)
{
    BlendTransition fade(60);
    fade.present_transition_pair(&old_screen, &new_screen, nullptr);
    // 60 ticks take half a second of the frame clock.
    ScreenDriver::run_for(480);
    EXPECT_EQ(current_screen, &fade);
    EXPECT_NE(shown(0, 0), old_colour);
    EXPECT_NE(shown(0, 0), new_colour);
    // 480 ms make about 57 of the 60 ticks; these 60 ms more go past the 500 at which the fade
    // ends.
    ScreenDriver::run_for(60);
    EXPECT_EQ(current_screen, &new_screen);
    EXPECT_EQ(shown(0, 0), new_colour);
}

class Scene : public SceneScreen {
public:
    void draw() override { fill_rect_colour(0x00AA00); }
    void enter() override
    {
        SceneScreen::enter();
        journal.push_back("enter scene");
    }
    void restart_scene() override { journal.push_back("restart scene"); }
};

TEST_F(TransitionTest, TheStorysEndSweepsIntoTheBattleScene)
{
    snapshot_for_transition(&old_screen);
    EXPECT_EQ(current_screen, &old_screen) << "no scene screen: nothing happens";

    Scene scene;
    Callback callback;
    scene.callback = &callback;
    battle_scene_screen = &scene;
    snapshot_for_transition(&old_screen);
    // The scene is local to this test, so the global pointer is cleared before it goes; the checks
    // below use the scene itself.
    battle_scene_screen = nullptr;
    EXPECT_EQ(scene.parent, &old_screen);
    EXPECT_EQ(scene.callback, nullptr);
    EXPECT_EQ(journal, (std::vector<std::string> { "enter scene", "restart scene" }));
    EXPECT_EQ(current_screen, &sweep_transition);
    EXPECT_EQ(sweep_transition.target(), &scene);
    EXPECT_EQ(sweep_transition.tick, 0);
    EXPECT_EQ(rgb_at(below_picture.surface(), 0, 0), old_colour);
    EXPECT_EQ(rgb_at(over_picture.surface(), 0, 0), 0x00AA00u);
}

// Each channel of a blend against the formula, over all the weights that matter and runs of
// every length the wide loop splits.
TEST(TransitionBlend, EveryChannelIsTheTruncatedWeightedMeanWithAlphaCleared)
{
    std::mt19937 random(7);
    std::vector<uint32_t> a(41), b(41), out(41);
    for (size_t i = 0; i < a.size(); ++i) {
        a[i] = random();
        b[i] = random();
    }
    // White on both sides gives the largest sum a channel can reach, 255 x 256 = 65280, which must
    // come back as 255.
    a[0] = 0xFFFFFFFF;
    b[0] = 0xFFFFFFFF;
    const uint32_t colour = 0x80C0FF17;
    auto expected = [](uint32_t x, uint32_t y, uint32_t w) {
        uint32_t pixel = 0;
        for (int shift = 0; shift < 24; shift += 8)
            pixel |= (((x >> shift & 0xFF) * w + (y >> shift & 0xFF) * (256 - w)) / 256) << shift;
        return pixel;
    };
    for (const uint32_t w : { 0u, 1u, 2u, 127u, 128u, 129u, 255u, 256u }) {
        // The counts lie on both sides of 8 and include whole multiples of it as well as 41 = 5 x
        // 8 + 1, so tails of different lengths are covered.
        for (int count : { 0, 1, 7, 8, 9, 16, 41 }) {
            blend_pixels(a.data(), b.data(), w, out.data(), count);
            for (int i = 0; i < count; ++i)
                ASSERT_EQ(out[i], expected(a[i], b[i], w)) << w << " " << count << " " << i;
            blend_with_colour(a.data(), colour, w, out.data(), count);
            for (int i = 0; i < count; ++i)
                ASSERT_EQ(out[i], expected(a[i], colour, w)) << w << " " << count << " " << i;
        }
    }
}

TEST(TransitionBlend, WeightsFollowTheTickAndClampAtBothEnds)
{
    // 1 of 120 gives 256 / 120 = 2, truncated. 130 is past the end and stays at 256, and a
    // negative tick stays at 0. A length of 0 or less gives 0, which is why such a transition
    // first shows its starting picture.
    const struct {
        int tick, duration;
        uint32_t weight;
    } cases[] = { { 0, 120, 0 }, { 1, 120, 2 }, { 60, 120, 128 }, { 120, 120, 256 }, { 130, 120, 256 },
        { -5, 120, 0 }, { 0, 0, 0 }, { 3, 0, 0 }, { 1, -4, 0 } };
    for (const auto& c : cases)
        EXPECT_EQ(transition_weight(c.tick, c.duration), c.weight) << c.tick << "/" << c.duration;
}

} // namespace
