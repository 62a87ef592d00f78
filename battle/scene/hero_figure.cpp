/*
 * Builds the hero's image from layers. layer_entries looks up the recipe of a pose and expands it
 * into picture entries, three for a stack and one for any other layer, in drawing order. draw
 * fetches those pictures and draws them at one common corner, using the position and pose that
 * place_with_pose stored and the outfit and weapon set on the figure.
 */
#include "battle/scene/hero_figure.h"

#include "render/picture.h"
#include "render/world_graphics.h"

namespace {

// One three-layer stack: a base by outfit, a weapon layer by weapon, and a top layer that
// differs for outfit 2.
struct LayerStack {
    int base[3];
    int weapon[4];
    int top_outfit_2;
    int top_other;
};

// The three stacks have the same arrangement: each entry of stack_b is 21 above its counterpart in
// stack_a, and each entry of stack_c is 11 above it.
constexpr LayerStack stack_a = { { 163, 166, 159 }, { 165, 161, 164, 167 }, 160, 162 };
constexpr LayerStack stack_b = { { 184, 187, 180 }, { 186, 182, 185, 188 }, 181, 183 };
constexpr LayerStack stack_c = { { 174, 177, 170 }, { 176, 172, 175, 178 }, 171, 173 };
constexpr int outfit_1_entries[3] = { 157, 158, 155 };
constexpr int outfit_2_entries[3] = { 151, 152, 149 };

enum class Layer { stack_a, stack_b, stack_c, outfit_1, outfit_2, picture };

struct PoseLayers {
    // Slots past the count are zero-initialised, which reads as Layer::stack_a, so loops must stop
    // at the count.
    int count;
    Layer layers[3];
    int picture; // the entry of the pose's own layer
};

// The order of the layers is the drawing order. The largest recipes here, one stack and two single
// layers, give 5 entries; a recipe of two stacks and a single layer would give 7 and overrun
// max_layers.
PoseLayers layers_of_pose(int32_t pose)
{
    switch (pose) {
    case 1:
        return { 3, { Layer::stack_a, Layer::outfit_1, Layer::picture }, 156 };
    case 2:
        return { 2, { Layer::stack_c, Layer::picture }, 190 };
    case 3:
        return { 3, { Layer::stack_a, Layer::outfit_1, Layer::picture }, 169 };
    case 5:
        return { 2, { Layer::stack_b, Layer::picture }, 189 };
    case 6:
        // Here the pose's own picture lies beneath the outfit layer, unlike in poses 1 and 3.
        return { 3, { Layer::stack_a, Layer::picture, Layer::outfit_2 }, 150 };
    case 7:
        return { 2, { Layer::stack_b, Layer::picture }, 153 };
    case 8:
        return { 2, { Layer::stack_b, Layer::picture }, 168 };
    case 9:
        return { 2, { Layer::stack_b, Layer::picture }, 154 };
    default: // 0, 4 and every other pose stand
        return { 2, { Layer::stack_b, Layer::picture }, 191 };
    }
}

} // namespace

int HeroFigure::layer_entries(int32_t pose, int32_t outfit, int32_t weapon, int (&entries)[max_layers])
{
    // An outfit or weapon outside its table falls back to 0, which keeps the lookups below in
    // bounds.
    const int o = outfit >= 0 && outfit <= 2 ? outfit : 0;
    const int w = weapon >= 0 && weapon <= 3 ? weapon : 0;
    const PoseLayers pose_layers = layers_of_pose(pose);
    int count = 0;
    // Pose 1 with outfit 2 and weapon 1 gives 159, 161, 160 from stack_a, then 155 for the outfit
    // and 156 for the pose.
    for (int i = 0; i < pose_layers.count; ++i) {
        const Layer layer = pose_layers.layers[i];
        if (layer == Layer::stack_a || layer == Layer::stack_b || layer == Layer::stack_c) {
            const LayerStack& stack = layer == Layer::stack_a ? stack_a
                : layer == Layer::stack_b                     ? stack_b
                                                              : stack_c;
            entries[count++] = stack.base[o];
            entries[count++] = stack.weapon[w];
            entries[count++] = o == 2 ? stack.top_outfit_2 : stack.top_other;
        } else if (layer == Layer::outfit_1) {
            entries[count++] = outfit_1_entries[o];
        } else if (layer == Layer::outfit_2) {
            entries[count++] = outfit_2_entries[o];
        } else {
            entries[count++] = pose_layers.picture;
        }
    }
    return count;
}

void HeroFigure::draw_layer(const Picture* picture) const
{
    // A missing picture drops just its own layer; the others are still drawn.
    if (picture != nullptr)
        picture->draw(left() - layer_offset_x, top());
}

void HeroFigure::draw() const
{
    int entries[max_layers];
    const int count = layer_entries(pose, outfit, weapon, entries);
    for (int i = 0; i < count; ++i)
        draw_layer(world_picture(entries[i]));
}

void HeroFigure::place_with_pose(const GroundPoint& point, int32_t new_pose)
{
    place(point);
    pose = new_pose;
}
