#pragma once

#include "battle/scene/battle_figure.h"

#include <cstdint>

class Picture;

// The hero on the battle stage: a stack of layer pictures chosen by pose, outfit and weapon.
// Every layer shares one frame whose top-left corner is 144 pixels left of the figure's box
// (256x400, its bottom middle at the foot point), so a layer 400 pixels wide holds the foot
// point in its column 272.
class HeroFigure : public BattleFigure {
public:
    static constexpr int max_layers = 6;
    static constexpr int layer_offset_x = 144;

    void draw() const override;
    int32_t width() const { return 256; }
    int32_t height() const { return 400; }
    int32_t left() const { return x - width() / 2; }
    int32_t top() const { return y - height(); }
    void draw_layer(const Picture* picture) const;
    void place_with_pose(const GroundPoint& point, int32_t new_pose);

    // The jad.wad entries drawn for a pose, outfit and weapon, bottom layer first; returns
    // how many.
    static int layer_entries(int32_t pose, int32_t outfit, int32_t weapon, int (&entries)[max_layers]);

    int32_t pose = 0;
    int32_t weapon = 0;
    int32_t outfit = 0;
};
