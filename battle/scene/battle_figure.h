#pragma once

#include "battle/scene/ground.h"

#include <cstdint>

// The draw node of everything a battle scene shows: a picture, a stack of layers or a line of
// text with its foot point on the screen and its depth. Figures live inside their actors and
// effects; a draw list only links them.
class BattleFigure {
public:
    virtual ~BattleFigure() = default;

    // Foot point and depth from a ground point. The draw-list link is left alone: pushing
    // sets it, and a figure placed again after it was pushed keeps the list whole.
    virtual void place(const GroundPoint& point);
    virtual void draw() const = 0;

    // Foot point and depth given directly, for figures placed on the screen rather than the
    // ground.
    void set_screen_point(int32_t screen_x, int32_t screen_y, int32_t screen_depth);

    int32_t x = 0;
    int32_t y = 0;
    int32_t depth = 0;

private:
    friend class DrawList;
    BattleFigure* next_ = nullptr;
    uint32_t listed_in_ = 0;
};
