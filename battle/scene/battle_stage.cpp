/*
 * Drives one battle's layout and scene in step, the layout first in each pass. A frame is built by
 * clearing the list, letting both push their figures, and sorting by depth before drawing. The
 * variants own the concrete layout and scene, which the base reaches through virtual calls.
 */
#include "battle/scene/battle_stage.h"

#include "render/world_graphics.h"

BattleStage::BattleStage(int background_entry)
    : background_entry_(background_entry)
{
    background_.set_screen_point(400, 600, farthest_depth);
}

void BattleStage::attach_background(BattleLayout& layout)
{
    background_picture();
    layout.set_background(&background_);
}

void BattleStage::background_picture()
{
    // An entry outside 0 to 8 leaves the figure's picture as it was.
    if (background_entry_ >= 0 && background_entry_ < 9)
        background_.set_picture(&battle_scenery_pictures[background_entry_].four_times());
}

void BattleStage::update()
{
    layout().update();
    scene().update();
}

void BattleStage::animate()
{
    layout().animate();
    scene().animate();
}

DrawList& BattleStage::collect()
{
    // Clearing comes first because it starts the new frame number; without it, figures listed in
    // the last frame would be refused.
    draw_list_.clear();
    background_picture();
    layout().collect(draw_list_);
    scene().collect(draw_list_);
    draw_list_.sort();
    return draw_list_;
}

void BattleStage::draw() { collect().draw(); }

void BattleStage::reset()
{
    // Places let go of their actors first, so none still points to an actor when the scene clears
    // them.
    layout().reset();
    scene().reset_children();
}

void BattleStage::begin() { scene().begin(); }

GridBattleStage::GridBattleStage(int background_entry)
    : BattleStage(background_entry)
{
    // This waits for the variant's constructor body, since layout_ does not exist yet while the
    // base is being constructed.
    attach_background(layout_);
}

WaterBattleStage::WaterBattleStage()
    : BattleStage(water_background)
{
    attach_background(layout_);
}

EndingStage::EndingStage()
    : BattleStage(ending_background)
{
    attach_background(layout_);
}
