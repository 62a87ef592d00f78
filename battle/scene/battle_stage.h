#pragma once

#include "battle/scene/battle_figures.h"
#include "battle/scene/battle_layout.h"
#include "battle/scene/battle_scene.h"
#include "battle/scene/draw_list.h"

// What a battle shows: a scene of actors on a layout of places before a background. Each tick
// runs update, then the battle's own step, then animate; each frame collects the figures of
// the layout and the scene, sorts them by depth and draws them.
class BattleStage {
public:
    // The background is the 4x enlargement of a battle scenery entry of jad.wad.
    explicit BattleStage(int background_entry);
    virtual ~BattleStage() = default;
    BattleStage(const BattleStage&) = delete;
    BattleStage& operator=(const BattleStage&) = delete;

    virtual BattleLayout& layout() = 0;
    virtual BattleScene& scene() = 0;
    virtual void update();
    virtual void animate();
    // The figures of this frame, sorted.
    virtual DrawList& collect();
    virtual void draw();
    // Every actor off the stage and every place free.
    virtual void reset();
    // The hero on his place with the hero state's look.
    virtual void begin();

    int background_entry() const { return background_entry_; }
    const PictureFigure& background() const { return background_; }
    const DrawList& draw_list() const { return draw_list_; }

protected:
    // Called by the variants once their layout exists.
    void attach_background(BattleLayout& layout);

private:
    // Stages may be built before the world pictures exist; the picture is looked up again
    // for every frame.
    void background_picture();

    int background_entry_;
    PictureFigure background_;
    DrawList draw_list_;
};

// The forest (background 2), plain (3), boat (0) and zone (0) battles.
class GridBattleStage : public BattleStage {
public:
    static constexpr int forest_background = 2;
    static constexpr int plain_background = 3;
    static constexpr int boat_background = 0;
    static constexpr int zone_background = 0;

    explicit GridBattleStage(int background_entry);
    BattleLayout& layout() override { return layout_; }
    BattleScene& scene() override { return scene_; }

private:
    LandBattleScene scene_ { *this };
    GridLayout layout_;
};

// The water battle (background 7) with its water scene and surface.
class WaterBattleStage : public BattleStage {
public:
    static constexpr int water_background = 7;

    WaterBattleStage();
    BattleLayout& layout() override { return layout_; }
    BattleScene& scene() override { return scene_; }

private:
    WaterBattleScene scene_ { *this };
    WaterLayout layout_;
};

// The closing scene after the story's last rest (background 3).
class EndingStage : public BattleStage {
public:
    static constexpr int ending_background = 3;

    EndingStage();
    BattleLayout& layout() override { return layout_; }
    BattleScene& scene() override { return scene_; }
    EndingLayout& ending_layout() { return layout_; }

private:
    LandBattleScene scene_ { *this };
    EndingLayout layout_;
};
