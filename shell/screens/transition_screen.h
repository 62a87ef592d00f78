#pragma once

#include "render/picture.h"
#include "shell/screens/modal_screen.h"

#include <cstdint>

// A move from one screen to another: snapshots of the old and the new screen are blended for a
// fixed number of update ticks, then the new screen becomes current.

// The snapshots every transition shares: the screen being left, the screen being entered (or
// a cover such as blank_screen), and the work picture the fades compute into.
extern ScreenPicture below_picture;
extern ScreenPicture over_picture;
extern ScreenPicture blend_picture;

// Draws the screen with its children into the picture; a null screen leaves the picture as
// it was.
void snapshot_screen(Screen* screen, Picture& picture);

// The weight (0 to 256) of the picture a blend moves toward after tick of duration ticks; 0
// for a duration of 0 or less, so a transition that ends at once shows where it started.
uint32_t transition_weight(int32_t tick, int32_t duration);

// Pixel blends over 32-bit words: each of red, green and blue is (a x w + b x (256 - w)) / 256,
// truncated, and the alpha byte is 0.
void blend_pixels(const uint32_t* a, const uint32_t* b, uint32_t weight, uint32_t* out, int count);
void blend_with_colour(const uint32_t* a, uint32_t colour_b, uint32_t weight, uint32_t* out, int count);

// The screen on top while a transition runs; its target is the base's parent. It never uses
// the completion callback.
class TransitionScreen : public ModalScreen {
public:
    // tick := tick + 1; closes when tick reaches the duration, else on_tick.
    void update() override;
    void open_over(Screen* target) override { open_over(target, nullptr); }
    // Snapshots the cover into over_picture, or the target when there is no cover; tick 0;
    // becomes current. below_picture keeps what it held; the target is not entered here.
    virtual void open_over(Screen* target, Screen* cover);
    // Makes the target current; no callback runs and the target is not entered again.
    void close() override;
    virtual int32_t duration() const = 0;
    virtual void on_tick();

    Screen* target() const { return parent; }

    int32_t tick = 0;
};

// A transition from a snapshot of the screen below.
class SnapshotTransition : public TransitionScreen {
public:
    // Snapshots below into below_picture (when given) and the cover, or the target, into
    // over_picture; tick 0; becomes current over the target.
    virtual void present_transition_pair(Screen* below, Screen* target, Screen* cover);
    // Snapshots a screen into below_picture.
    void draw_into_below_buffer(Screen* screen);

    // The screen last drawn into below_picture.
    Screen* below_screen = nullptr;
};

// The new picture rises from the bottom edge over the old one.
class WipeTransition : public SnapshotTransition {
public:
    explicit WipeTransition(int32_t duration_ticks = 0)
        : duration_ticks(duration_ticks)
    {
    }
    int32_t duration() const override { return duration_ticks; }
    void draw() override;
    // Rows above (total - step) x 600 / total from below_picture, the rest from over_picture.
    virtual void draw_wipe(int step, int total);

    int32_t duration_ticks;
};

// The sweep picture crosses in from the upper left over the old screen (40 ticks), then
// slides up with the boundary of a wipe to the new screen at its row 400 (50 ticks).
class SweepTransition : public WipeTransition {
public:
    static constexpr int32_t sweep_in_ticks = 40;
    static constexpr int32_t sweep_out_ticks = 50;

    int32_t duration() const override { return sweep_in_ticks + sweep_out_ticks; }
    void draw() override;
    virtual void sweep_out(int t, int n);
    virtual void sweep_in(int t, int n);
};

// A cross-fade from the old picture to the new one.
class BlendTransition : public SnapshotTransition {
public:
    explicit BlendTransition(int32_t duration_ticks = 0)
        : duration_ticks(duration_ticks)
    {
    }
    int32_t duration() const override { return duration_ticks; }
    void draw() override;

    int32_t duration_ticks;
};

// A fade from the old picture to a colour over the half duration, then from the colour to
// the new picture over the same time.
class ColourFadeTransition : public SnapshotTransition {
public:
    ColourFadeTransition(uint32_t colour = 0, int32_t half_duration = 0)
        : colour(colour)
        , half_duration(half_duration)
    {
    }
    int32_t duration() const override { return 2 * half_duration; }
    void draw() override;

    // Red, green and blue in bits 16-23, 8-15 and 0-7; the top byte is not used.
    uint32_t colour;
    int32_t half_duration;
};

// A fade from a colour to the new picture.
class FadeInTransition : public TransitionScreen {
public:
    FadeInTransition(uint32_t colour = 0, int32_t duration_ticks = 0)
        : colour(colour)
        , duration_ticks(duration_ticks)
    {
    }
    int32_t duration() const override { return duration_ticks; }
    void draw() override;

    uint32_t colour;
    int32_t duration_ticks;
};

// Upward-pointing triangles grow out of a honeycomb of cells until the new picture shows:
// cells w pixels wide and w x 0.866 high, every other row shifted by half a cell, each
// showing the new picture in a triangle whose side grows from 0 to 3w over the length.
class TriangleWipeTransition : public SnapshotTransition {
public:
    TriangleWipeTransition(int32_t duration_ticks = 0, int32_t cell_width = 0)
        : duration_ticks(duration_ticks)
        , cell_width(cell_width)
    {
    }
    int32_t duration() const override { return duration_ticks; }
    void draw() override;

    int32_t duration_ticks;
    int32_t cell_width;
};

// How the battle's hexagon transition composes its two snapshots: fills the 480,000 words of
// out from below and over at progress (tick / duration, 0 to 1).
class HexagonPattern {
public:
    virtual void compose(const uint32_t* below, const uint32_t* over, uint32_t* out, double progress) = 0;

protected:
    ~HexagonPattern() = default;
};

// A transition through a pattern of hexagonal cells that the battle system supplies; without
// a pattern it shows the old picture until it ends.
class HexagonTransition : public SnapshotTransition {
public:
    int32_t duration() const override { return duration_ticks; }
    void draw() override;

    int32_t duration_ticks = 0;
    HexagonPattern* pattern = nullptr;
};

// The battle's closing-scene screen, which the story's last rest shows through the sweep.
class SceneScreen : public ModalScreen {
public:
    // Makes the next draw the scene's first frame.
    virtual void restart_scene() = 0;
};

// Set by the battle system to its closing-scene screen.
extern SceneScreen* battle_scene_screen;
// The one sweep that snapshot_for_transition runs.
extern SweepTransition sweep_transition;

// Opens the battle's closing scene over the screen through the sweep: the scene screen is made
// current over it (no callback), entered and restarted; the screen goes into below_picture and
// the scene with its children into over_picture; the sweep becomes current with the scene as
// its target. Does nothing while no scene screen is set.
void snapshot_for_transition(Screen* screen);
