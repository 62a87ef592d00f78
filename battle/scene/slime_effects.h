#pragma once

#include "battle/scene/battle_figures.h"
#include "battle/scene/text_figure.h"
#include "battle/scene/timed_effect.h"
#include "shell/screens/screen.h"

class ReactingActor;

// Timed effects that draw a slime actor (or a three-way slime) through its figure. Lengths in
// ticks.
class SlimeEffect : public TimedEffect {
public:
    explicit SlimeEffect(int64_t length_ticks)
        : TimedEffect(length_ticks)
    {
    }
    void set_slime(ReactingActor* slime);
    ReactingActor* slime() const { return slime_; }

protected:
    // Pushes the slime's figure, unmirrored, at a ground point.
    void collect_slime(DrawList& list, const GroundPoint& point);

private:
    ReactingActor* slime_ = nullptr;
};

// Leaps in from 500 pixels left of the slime's point.
class LeapInEffect : public SlimeEffect {
public:
    LeapInEffect()
        : SlimeEffect(10 * ticks_per_30th)
    {
    }
    void collect(DrawList& list) override;
};

// A water slime rises from 70 pixels below its point.
class RiseEffect : public SlimeEffect {
public:
    RiseEffect()
        : SlimeEffect(7 * ticks_per_30th)
    {
    }
    void collect(DrawList& list) override;
};

// Places a text like the numbers over a hurt slime: from the slime's spread height above its
// foot, rising by the hop table.
void place_slime_text(TextFigure& figure, const ReactingActor& slime, int64_t keyframe, const char* text);

// The hurt slime shakes; with a number, the number rises over it.
class SlimeHurtEffect : public SlimeEffect {
public:
    SlimeHurtEffect()
        : SlimeEffect(6 * ticks_per_30th)
    {
    }
    void collect(DrawList& list) override;
    // The text shown, or none; not owned.
    void set_number(const char* text) { number_ = text; }

private:
    const char* number_ = nullptr;
    TextFigure number_figure_;
};

// A word rises over the slime, which stands as it would without a motion.
class TextEffect : public SlimeEffect {
public:
    TextEffect()
        : SlimeEffect(6 * ticks_per_30th)
    {
    }
    void collect(DrawList& list) override;
    void set_text(const char* text) { text_ = text; }

private:
    const char* text_ = nullptr;
    TextFigure text_figure_;
};

// A jump on the spot along the jump arc.
class JumpEffect : public SlimeEffect {
public:
    JumpEffect()
        : SlimeEffect(9 * ticks_per_30th)
    {
    }
    void collect(DrawList& list) override;
};

// The slime stands with its mark (entry 60) over it.
class MarkEffect : public SlimeEffect {
public:
    MarkEffect()
        : SlimeEffect(15 * ticks_per_30th)
    {
    }
    void collect(DrawList& list) override;

private:
    FixedPictureFigure mark_ { FixedPictureFigure::mark_entry };
};

// A jump with the mark under the slime (the type 5 attack).
class JumpWithMarkEffect : public SlimeEffect {
public:
    JumpWithMarkEffect()
        : SlimeEffect(9 * ticks_per_30th)
    {
    }
    void collect(DrawList& list) override;

private:
    FixedPictureFigure mark_ { FixedPictureFigure::mark_entry };
};

// A drop (entry 146) falling onto the subject, the slime's target: from the ground point
// (x + offset, z + 200) at height h + drop height, moved on the screen as it falls.
class DropEffect : public TimedEffect {
public:
    DropEffect(int32_t offset_x, int32_t drop_height, int32_t move_x, int32_t move_y)
        : TimedEffect(4 * ticks_per_30th)
        , offset_x_(offset_x)
        , drop_height_(drop_height)
        , move_x_(move_x)
        , move_y_(move_y)
    {
    }
    void collect(DrawList& list) override;
    const FixedPictureFigure& drop_figure() const { return drop_; }

private:
    int32_t offset_x_;
    int32_t drop_height_;
    int32_t move_x_;
    int32_t move_y_;
    FixedPictureFigure drop_ { FixedPictureFigure::drop_entry };
};

// The two drops of the type 5 attack.
class DropAEffect : public DropEffect {
public:
    DropAEffect()
        : DropEffect(150, 600, -100, 200)
    {
    }
};

class DropBEffect : public DropEffect {
public:
    DropBEffect()
        : DropEffect(50, 400, 100, 100)
    {
    }
};

// The slime shows its plain figures only in thirtieths 1, 3, 6 and 10.
class BlinkEffect : public SlimeEffect {
public:
    BlinkEffect()
        : SlimeEffect(15 * ticks_per_30th)
    {
    }
    void collect(DrawList& list) override;
};

// A bolt crossing the screen at the subject, the slime's target, flickering between its two
// pictures on every frame.
class FlickerEffect : public TimedEffect {
public:
    FlickerEffect()
        : TimedEffect(8 * ticks_per_30th)
    {
    }
    void start() override;
    void collect(DrawList& list) override;
    const FlickerFigure& flicker_figure() const { return flicker_; }

private:
    FlickerFigure flicker_;
};

// The type 1 attack: the slime jumps while a shot (entry 143) flies from high up on its left
// through its target and on.
class ShotEffect : public SlimeEffect {
public:
    ShotEffect()
        : SlimeEffect(12 * ticks_per_30th)
    {
    }
    void collect(DrawList& list) override;
    void set_target(BattleActor* target) { target_ = target; }
    BattleActor* target() const { return target_; }
    const FixedPictureFigure& shot_figure() const { return shot_; }

private:
    BattleActor* target_ = nullptr;
    FixedPictureFigure shot_ { FixedPictureFigure::shot_entry };
};
