#pragma once

#include "battle/scene/battle_figure.h"

#include <cstdint>

class Picture;
class PicturePair;

// Draws a picture with the middle of its bottom edge at the foot point; nothing for none.
void draw_foot_centred(const Picture* picture, int32_t x, int32_t y);

// One picture, foot-centred.
class PictureFigure : public BattleFigure {
public:
    void draw() const override { draw_picture(); }
    virtual const Picture* picture() const { return picture_; }
    virtual void draw_picture() const;
    void set_picture(const Picture* picture) { picture_ = picture; }
    void place_with_picture(const GroundPoint& point, const Picture* picture);

private:
    const Picture* picture_ = nullptr;
};

// One fixed picture of the world data file: the flash (179), the drop (146), the mark (60) or
// the shot (143).
class FixedPictureFigure : public BattleFigure {
public:
    static constexpr int flash_entry = 179;
    static constexpr int drop_entry = 146;
    static constexpr int mark_entry = 60;
    static constexpr int shot_entry = 143;

    explicit FixedPictureFigure(int entry)
        : entry_(entry)
    {
    }
    void draw() const override { draw_picture(); }
    virtual const Picture* picture() const;
    virtual void draw_picture() const;
    int entry() const { return entry_; }

private:
    int entry_;
};

// The flickering bolt of the type 4 attack: entry 147 while its flag is set, else 148.
class FlickerFigure : public BattleFigure {
public:
    void draw() const override { draw_picture(); }
    virtual const Picture* picture() const;
    virtual void draw_picture() const;
    void toggle() { flag = !flag; }

    bool flag = false;
};

// One of the small slimes that circle a dizzy hero: half-size frame `frame` of colour set 2,
// or its mirror.
class SmallSlimeFigure : public BattleFigure {
public:
    // Also shows the unmirrored picture.
    void place(const GroundPoint& point) override;
    void draw() const override { draw_picture(); }
    virtual const Picture* picture() const;
    virtual void draw_picture() const;
    virtual const PicturePair* picture_pair() const;
    void unmirror() { mirrored = 0; }
    void place_mirrored(const GroundPoint& point, bool mirror);

    int32_t mirrored = 0;
    int32_t frame = 0;
};

// Where a slime may stand: its kind when not 0, otherwise a kind by colour.
int effective_kind(int kind, int colour);

// A slime on the stage: an animated colour slime (figure type 0), or the picture of its
// slime type, with the overlay of its colour row (pose_index of colour and kind) on top when
// shown (the water slimes).
class SlimeFigure : public SmallSlimeFigure {
public:
    void draw() const override;
    const PicturePair* picture_pair() const override;
    const PicturePair* overlay_pair() const;

    int32_t colour = 0;
    int32_t kind = 0;
    int32_t figure_type = 0;
    int32_t overlay_mirrored = 0;
    int32_t overlay_shown = 0;
};

// A three-way slime, pictured by its value: 1, 2 or 3, and entry 192 for any other value.
class ClashSlimeFigure : public SmallSlimeFigure {
public:
    const PicturePair* picture_pair() const override;

    int32_t value = 0;
};
