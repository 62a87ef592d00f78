/*
 * Converts ground points to screen foot points and depths, or takes screen values as they are.
 */
#include "battle/scene/battle_figure.h"

void BattleFigure::place(const GroundPoint& point)
{
    set_screen_point(point.x, ground_screen_y(point.z, point.height), ground_depth(point.z));
}

void BattleFigure::set_screen_point(int32_t screen_x, int32_t screen_y, int32_t screen_depth)
{
    x = screen_x;
    y = screen_y;
    depth = screen_depth;
}
