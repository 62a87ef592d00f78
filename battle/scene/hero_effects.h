#pragma once

#include "battle/scene/battle_figures.h"
#include "battle/scene/text_figure.h"
#include "battle/scene/timed_effect.h"
#include "shell/screens/screen.h"

class HeroActor;

// Timed effects of the hero actor; their subject is the hero. Lengths in ticks.
class HeroEffect : public TimedEffect {
public:
    explicit HeroEffect(int64_t length_ticks)
        : TimedEffect(length_ticks)
    {
    }
    void set_hero(HeroActor* hero);
    HeroActor* hero() const { return hero_; }

protected:
    // Pushes the hero figure at the hero's point in a pose.
    void collect_hero(DrawList& list, int32_t pose, int32_t shift_x = 0);

private:
    HeroActor* hero_ = nullptr;
};

// Raise and blow: pose 1 for three thirtieths, then pose 2.
class SwingEffect : public HeroEffect {
public:
    SwingEffect()
        : HeroEffect(5 * ticks_per_30th)
    {
    }
    void collect(DrawList& list) override;
};

// A blow that misses: pose 1.
class StrikeEffect : public HeroEffect {
public:
    StrikeEffect()
        : HeroEffect(3 * ticks_per_30th)
    {
    }
    void collect(DrawList& list) override;
};

// Pose 1 for three thirtieths, then the standing hero under the flash picture.
class FlashEffect : public HeroEffect {
public:
    FlashEffect()
        : HeroEffect(15 * ticks_per_30th)
    {
    }
    void collect(DrawList& list) override;
    const FixedPictureFigure& flash_figure() const { return flash_; }

private:
    FixedPictureFigure flash_ { FixedPictureFigure::flash_entry };
};

// The hurt hero shakes in pose 3; with a number, the number rises 300 pixels above him.
class HeroHurtEffect : public HeroEffect {
public:
    HeroHurtEffect()
        : HeroEffect(6 * ticks_per_30th)
    {
    }
    void collect(DrawList& list) override;
    // The text shown, or none for the hurt without a number; not owned.
    void set_number(const char* text) { number_ = text; }
    const TextFigure& number_figure() const { return number_figure_; }

private:
    const char* number_ = nullptr;
    TextFigure number_figure_;
};
