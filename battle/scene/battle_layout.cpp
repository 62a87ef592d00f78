/*
 * Gives a battle its standing places and pushes its scenery into the frame's draw list. Place
 * lookups run from the two single places into the grids, and reset frees them all. Pictures are
 * looked up again on each collect, while positions are mostly fixed at construction; the closing
 * picture alone moves, driven by the counter.
 */
#include "battle/scene/battle_layout.h"

#include "battle/scene/draw_list.h"
#include "render/world_graphics.h"

#include <cmath>

void BattleLayout::reset()
{
    clear();
    hero_place_.release();
    second_place_.release();
    place_sets_.release_all();
}

BattlePlace* BattleLayout::place(int index)
{
    if (index == 0)
        return &hero_place_;
    if (index == 1)
        return &second_place_;
    // Index 2 is the first place of the 3x3 grid, 11 the first of the four-row grid and 24 its
    // last; 25 or a negative index gives null.
    return place_sets_.place(index - 2);
}

void BattleLayout::collect_background(DrawList& list)
{
    if (background_ != nullptr)
        list.push(*background_);
}

WaterLayout::WaterLayout()
{
    // Each row lies 4 further left than the one before, wrapping after eight rows: row 7 is
    // shifted by 28, row 8 by 0. The rows' z runs from 75 to 585.
    for (int r = 0; r < tile_rows; ++r)
        for (int c = 0; c < tile_columns; ++c)
            tiles_[r][c].place({ 32 * c - (4 * r) % 32, 75 + 30 * r, 32 });
    // Depths 237 and 235 leave room for 236, the depth of z 500 where the hero's place lies, so a
    // figure there is drawn between the two shore pictures.
    shore_back_.set_screen_point(672, 600, 237);
    shore_front_.set_screen_point(672, 600, 235);
}

void WaterLayout::collect_plain(DrawList& list)
{
    collect_background(list);
    const Picture* water = world_picture(10);
    for (auto& row : tiles_)
        for (PictureFigure& tile : row) {
            tile.set_picture(water);
            list.push(tile);
        }
    shore_back_.set_picture(world_picture(9));
    list.push(shore_back_);
    shore_front_.set_picture(world_picture(11));
    list.push(shore_front_);
}

void EndingLayout::collect_plain(DrawList& list)
{
    collect_background(list);
    // The fraction falls from 1 to 0 as the counter rises: 0 gives the point (-800, 0), 60 gives
    // (-200, 450) and 120 gives (400, 600). Without the cast, integer division would yield 0 for
    // every count but 0.
    const double f = (counter_end - counter_) / static_cast<double>(counter_end);
    falling_.set_screen_point(static_cast<int32_t>(std::trunc(400 - 1200 * f)),
        600 - static_cast<int32_t>(std::trunc(600 * f * f)), 256);
    falling_.set_picture(world_picture(12));
    list.push(falling_);
}

void EndingLayout::count_up()
{
    if (counter_ < counter_end)
        ++counter_;
}

void EndingLayout::count_down()
{
    if (counter_ > 0)
        --counter_;
}
