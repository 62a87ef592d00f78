#pragma once

#include "battle/scene/battle_actor.h"
#include "battle/scene/battle_figures.h"
#include "battle/scene/battle_place.h"

#include <cstdint>

// The places of a stage and its background: the hero's place, the place in front of him to
// which a targeted slime comes, and the two grids on which slimes stand. The variants differ
// in what they draw.
class BattleLayout : public BattleActor {
public:
    // Clears motion, hold and overlay and lets go of every place.
    virtual void reset();
    virtual BattlePlace& hero_place() { return hero_place_; }
    virtual BattlePlace& second_place() { return second_place_; }
    virtual PlaceSets& place_sets() { return place_sets_; }
    virtual int set_group_count() const { return 1; }
    virtual PlaceSets* set_group(int index) { return index == 0 ? &place_sets_ : nullptr; }
    virtual int place_count() const { return 2 + place_sets_.total_count(); }
    // 0 the hero's place, 1 the second place, then the grids' places.
    virtual BattlePlace* place(int index);

    // The stage's background figure, which the variants push first.
    void set_background(PictureFigure* background) { background_ = background; }
    PictureFigure* background() const { return background_; }

protected:
    void collect_background(DrawList& list);

private:
    BattlePlace hero_place_ { 678, 500, 0 };
    BattlePlace second_place_ { 505, 457, 0 };
    PlaceSets place_sets_;
    PictureFigure* background_ = nullptr;
};

// The grid and zone battles: the background alone.
class GridLayout : public BattleLayout {
public:
    void collect_plain(DrawList& list) override { collect_background(list); }
};

// The water battle: the background, 18 rows of 26 water tiles (entry 10) and the two pictures
// of the near shore (entries 9 and 11).
class WaterLayout : public BattleLayout {
public:
    static constexpr int tile_rows = 18;
    static constexpr int tile_columns = 26;

    WaterLayout();
    void collect_plain(DrawList& list) override;

private:
    PictureFigure tiles_[tile_rows][tile_columns];
    PictureFigure shore_back_;
    PictureFigure shore_front_;
};

// The closing scene: the background and a picture (entry 12) that falls in along a curve
// while the counter runs from 0 to 120.
class EndingLayout : public BattleLayout {
public:
    static constexpr int32_t counter_end = 120;

    void collect_plain(DrawList& list) override;
    void clear_counter() { counter_ = 0; }
    void count_up();
    void count_down();
    bool counter_at_end() const { return counter_ >= counter_end; }
    bool counter_at_start() const { return counter_ <= 0; }
    int32_t counter() const { return counter_; }
    const PictureFigure& falling_figure() const { return falling_; }

private:
    int32_t counter_ = 0;
    PictureFigure falling_;
};
