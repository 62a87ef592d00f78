/*
 * Chooses the picture for each kind of battle figure and draws it standing on its foot point. For
 * the slimes, draw_picture asks picture, which takes one side of the pair from picture_pair; a
 * subclass therefore changes its look by overriding picture_pair alone. Missing pairs and pictures
 * pass through as null and draw nothing.
 */
#include "battle/scene/battle_figures.h"

#include "render/picture.h"
#include "render/sprite_set_bank.h"
#include "render/world_graphics.h"

void draw_foot_centred(const Picture* picture, int32_t x, int32_t y)
{
    // A picture 40 wide and 30 high with its foot at (100, 200) is drawn from (80, 170).
    if (picture != nullptr)
        picture->draw(x - picture->width() / 2, y - picture->height());
}

namespace {

const Picture* side_of(const PicturePair* pair, bool mirrored)
{
    if (pair == nullptr)
        return nullptr;
    return mirrored ? pair->alternate() : pair->primary();
}

} // namespace

void PictureFigure::draw_picture() const { draw_foot_centred(picture(), x, y); }

void PictureFigure::place_with_picture(const GroundPoint& point, const Picture* picture)
{
    place(point);
    picture_ = picture;
}

const Picture* FixedPictureFigure::picture() const { return world_picture(entry_); }

void FixedPictureFigure::draw_picture() const { draw_foot_centred(picture(), x, y); }

const Picture* FlickerFigure::picture() const { return world_picture(flag ? 147 : 148); }

void FlickerFigure::draw_picture() const { draw_foot_centred(picture(), x, y); }

void SmallSlimeFigure::place(const GroundPoint& point)
{
    BattleFigure::place(point);
    mirrored = 0;
}

const Picture* SmallSlimeFigure::picture() const { return side_of(picture_pair(), mirrored != 0); }

void SmallSlimeFigure::draw_picture() const { draw_foot_centred(picture(), x, y); }

const PicturePair* SmallSlimeFigure::picture_pair() const { return &sprite_set_bank.half_frame(frame); }

void SmallSlimeFigure::place_mirrored(const GroundPoint& point, bool mirror)
{
    // The flag must be set after place, which clears it.
    place(point);
    mirrored = mirror ? 1 : 0;
}

// A kind other than 0 is returned unchecked. With kind 0, colour 4 gives 2, and a colour outside 0
// to 5 gives 3.
int effective_kind(int kind, int colour)
{
    if (kind != 0)
        return kind;
    constexpr int by_colour[6] = { 1, 2, 3, 4, 2, 4 };
    return colour >= 0 && colour < 6 ? by_colour[colour] : 3;
}

namespace {

// Slime types 19 to 22 and 39 to 47 show figures of their own outside the figure table.
constexpr int kin_entries[4] = { 51, 26, 88, 103 };
constexpr int crowned_entries[9] = { 40, 83, 130, 113, 35, 106, 90, 52, 92 };

} // namespace

const PicturePair* SlimeFigure::picture_pair() const
{
    // Only type 0 follows the slime's own colour, frame and kind; types 1 and 2 merely switch
    // between two pairs by frame, and type 51 stays on one fixed frame.
    switch (figure_type) {
    case 0:
        return &sprite_set_bank.frame_view(colour, frame, kind);
    case 1:
        return world_picture_pair(frame == 2 ? 124 : 123);
    case 2:
        return world_picture_pair(frame == 3 ? 61 : 109);
    case 51:
        return &sprite_set_bank.frame_view(2, 4, 0);
    default:
        break;
    }
    // Type 21 has index 2 and so shows entry 88.
    if (figure_type >= 19 && figure_type <= 22)
        return world_picture_pair(kin_entries[figure_type - 19]);
    if (figure_type >= 39 && figure_type <= 47)
        return world_picture_pair(crowned_entries[figure_type - 39]);
    // The range is tested before the table is read; a type outside it, or one with an empty slot,
    // falls back to slot 0.
    if (figure_type > 0 && figure_type < figure_type_count && figure_pictures[figure_type] != nullptr)
        return figure_pictures[figure_type];
    return figure_pictures[0];
}

const PicturePair* SlimeFigure::overlay_pair() const
{
    // Row 2 gives entry 139; a row outside 0 to 5 has no overlay.
    const int row = pose_index(colour, kind);
    return row >= 0 && row < 6 ? world_picture_pair(137 + row) : nullptr;
}

void SlimeFigure::draw() const
{
    // The slime is drawn first so that the overlay covers it. Both share the foot point, but the
    // overlay has its own mirror flag and can face the other way.
    draw_picture();
    if (overlay_shown != 0)
        draw_foot_centred(side_of(overlay_pair(), overlay_mirrored != 0), x, y);
}

const PicturePair* ClashSlimeFigure::picture_pair() const
{
    // The frame plays no part here, only the value and the inherited mirror flag.
    switch (value) {
    case 1:
        return world_picture_pair(194);
    case 2:
        return world_picture_pair(197);
    case 3:
        return world_picture_pair(199);
    default:
        return world_picture_pair(192);
    }
}
