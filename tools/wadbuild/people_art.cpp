/*
 * Draws walking figures, boats and props as small pixel pictures built from rectangles, ellipses
 * and single pixels. walking_set turns an entry number into a figure or a boat and returns eight
 * frames; prop_frames turns a prop number into two or four. Both paint on a 20x20 Sprite where
 * later strokes cover earlier ones, so the order of the drawing calls decides what is in front.
 * The pictures are doubled to 40x40 just before they are handed over. hero_walking_look gives the
 * number under which walking_set finds the hero's outfit and weapon, once 310 is added.
 */
#include "tools/wadbuild/people_art.h"

#include "tools/wadbuild/art_source.h"
#include "tools/wadbuild/pixel_art.h"

#include <cmath>
#include <functional>

namespace {

// Characters are drawn at 20x20 and doubled.
constexpr int n = 20;

// A dress or robe hides the legs behind a skirt. Armour swaps the clothes colours for silver and
// grey and shows the main one just as a strip down the chest.
enum class Body { tunic, dress, robe, armour };
enum class Hair { short_cut, long_hair, bun, bald, spiky };
// The cap, pointed hat, hood and bandana take the two hat colours of the Look; the helmet and
// crown have fixed colours and ignore them.
enum class Hat { none, cap, pointed, helmet, crown, hood, bandana };
enum class Carry { nothing, hoe, axe, glaive, mattock, staff };

// Describes one figure for draw_person. Colours are palette names for pal, held as bare pointers,
// so they must be string literals or otherwise outlive the Look. The defaults alone make a
// complete figure: short hair, no hat, a tunic and empty hands.
struct Look {
    const char* skin = "skin";
    const char* skin_shade = "skin_shade";
    const char* hair = "bark";
    const char* hair_shade = "outline";
    Hair hair_style = Hair::short_cut;
    const char* clothes = "leaf";
    const char* clothes_shade = "grass";
    const char* legs = "umber";
    const char* legs_shade = "bark";
    Body body = Body::tunic;
    Hat hat = Hat::none;
    const char* hat_colour = "red";
    const char* hat_shade = "crimson";
    bool beard = false;
    const char* accent = "gold";
    Carry carry = Carry::nothing;
};

// There is no value for right, because eight_frames mirrors the left pictures for it.
enum class Facing { left, down, up };

// A picture in the making. A pixel whose top byte, the alpha, is zero counts as unpainted; the
// hair and the boat's foam test for that.
struct Sprite {
    Canvas c { n, n };
    void px(int x, int y, const char* colour) { c.set(x, y, pal(colour)); }
    void rect(int x, int y, int w, int h, const char* colour) { c.fill_rect(x, y, w, h, pal(colour)); }
};

// Paints skull, hair, face and hat in that order, each over the one before. The torso must already
// be there, because long hair and beards hang down over its first rows, from row 10.
void draw_head(Sprite& s, const Look& look, Facing facing)
{
    // The head: 10 wide, rows 2 to 10.
    for (int y = 2; y <= 10; ++y)
        for (int x = 5; x <= 14; ++x) {
            // Pixel centres are tested against an ellipse around (10, 6.5). Row 6 keeps all ten
            // columns, while rows 2 and 10 keep just columns 7 to 12, which rounds off the top and
            // the chin.
            const double dx = (x + 0.5 - 10) / 5.0, dy = (y + 0.5 - 6.5) / 4.6;
            if (dx * dx + dy * dy <= 1.05)
                s.px(x, y, x >= 13 || y >= 10 ? look.skin_shade : look.skin);
        }
    const char* hair = look.hair;
    const char* hair_shade = look.hair_shade;
    auto hair_px = [&](int x, int y) {
        if ((s.c.at(x, y) >> 24) || look.hair_style == Hair::long_hair || y < 2)
            s.px(x, y, x >= 12 && y > 3 ? hair_shade : hair);
    };
    if (look.hair_style != Hair::bald) {
        for (int y = 1; y <= 10; ++y)
            for (int x = 4; x <= 15; ++x) {
                // Hair goes only on pixels that are already painted, so it takes the round shape
                // of the skull and not the square of the loop.
                const bool inside = (s.c.at(x, y) >> 24) != 0;
                bool covered = false;
                // From the front, hair is solid down to row 4, has a fringe in row 5 with gaps at
                // columns 7, 10 and 13, and runs down the sides to row 8. From behind it stops at
                // row 9 and leaves the neck bare. From the side it covers the back half, from
                // column 10.
                if (facing == Facing::down)
                    covered = inside && (y <= 4 || (y == 5 && x % 3 != 1) || ((x <= 5 || x >= 14) && y <= 8));
                else if (facing == Facing::up)
                    covered = inside && y <= 9;
                else
                    covered = inside && (y <= 4 || x >= 10 || (y == 5 && x % 2 == 0));
                if (covered)
                    hair_px(x, y);
            }
        // Long hair leaves the skull. From the front, two strands run down columns 4 and 15, just
        // outside the face, and end in row 12 on the shoulders.
        if (look.hair_style == Hair::long_hair) {
            if (facing == Facing::down)
                for (int y = 5; y <= 12; ++y) {
                    s.px(4, y, hair);
                    s.px(15, y, hair_shade);
                }
            else if (facing == Facing::up)
                s.rect(6, 8, 8, 4, hair_shade);
            else
                s.rect(11, 5, 4, 8, hair);
        }
        if (look.hair_style == Hair::bun) {
            // Facing left, the back of the head is on the right, so the bun moves there from the
            // middle.
            const int bx = facing == Facing::left ? 13 : 9;
            s.rect(bx, 0, 3, 2, hair);
        }
        if (look.hair_style == Hair::spiky)
            for (const int x : { 6, 9, 12 }) {
                s.px(x, 1, hair);
                s.px(x + 1, 0, hair);
            }
    } else {
        // A bald head keeps a rim of hair in rows 6 to 8. In the side view column 5 is the face,
        // so just the back column gets it.
        for (int y = 6; y <= 8; ++y) {
            if (facing != Facing::left)
                s.px(5, y, hair);
            s.px(14, y, hair_shade);
        }
    }
    // Face.
    if (facing == Facing::down) {
        s.rect(7, 6, 1, 2, "outline");
        s.rect(12, 6, 1, 2, "outline");
        // The beard fills the place of the mouth, which is then put back at columns 9 and 10, so
        // the skin stroke has to come after it.
        if (look.beard) {
            s.rect(6, 8, 8, 3, hair);
            s.rect(9, 8, 2, 1, look.skin_shade);
            s.rect(7, 11, 6, 1, hair_shade);
        }
    } else if (facing == Facing::left) {
        s.rect(6, 6, 1, 2, "outline");
        s.px(5, 8, look.skin_shade);
        if (look.beard)
            s.rect(5, 8, 5, 3, hair);
    }
    // Hats.
    const char* hat = look.hat_colour;
    const char* shade_colour = look.hat_shade;
    switch (look.hat) {
    case Hat::none:
        break;
    case Hat::cap:
        s.rect(5, 1, 10, 3, hat);
        s.rect(12, 1, 3, 3, shade_colour);
        // The brim spans the head from the front, juts out to column 2 ahead of the face from the
        // side, and is not drawn from behind.
        if (facing == Facing::down)
            s.rect(4, 4, 12, 1, shade_colour);
        else if (facing == Facing::left)
            s.rect(2, 4, 8, 1, shade_colour);
        break;
    case Hat::pointed:
        for (int y = -1; y <= 4; ++y) {
            // The cone grows by one pixel per side in each row, with half running 1, 2, 3, 4, 5;
            // the last row jumps to 8 and forms a brim 16 wide. Strokes go to y + 1, so y = -1
            // puts the tip in row 0.
            const int half = (y + 2) + (y >= 4 ? 2 : 0);
            // In the side view the two top rows are centred on columns 8 and 9 instead of 11,
            // which bends the tip forward.
            const int cx = facing == Facing::left ? 11 - (y < 1 ? 2 - y : 0) : 10;
            for (int x = cx - half; x < cx + half; ++x)
                s.px(x, y + 1, x >= cx + half - 2 ? shade_colour : hat);
        }
        s.px(facing == Facing::left ? 13 : 10, 0, look.accent);
        break;
    case Hat::helmet:
        for (int y = 1; y <= 5; ++y)
            for (int x = 4; x <= 15; ++x) {
                // The ellipse is centred on row 6 but the loop ends at row 5, so just its upper
                // half appears, as a dome with a flat lower edge for the rim.
                const double dx = (x + 0.5 - 10) / 6.0, dy = (y + 0.5 - 6) / 5.0;
                if (dx * dx + dy * dy <= 1.0)
                    s.px(x, y, x >= 12 ? "grey" : "silver");
            }
        s.rect(4, 5, 12, 1, "slate");
        if (facing == Facing::down)
            s.rect(9, 5, 2, 3, "grey");
        s.px(7, 2, "white");
        break;
    case Hat::crown:
        s.rect(6, 1, 8, 2, "gold");
        s.rect(6, 1, 8, 1, "yellow");
        for (const int x : { 6, 9, 10, 13 })
            s.px(x, 0, "yellow");
        s.px(9, 2, "red");
        break;
    case Hat::hood:
        for (int y = 1; y <= 11; ++y)
            for (int x = 4; x <= 15; ++x) {
                const double dx = (x + 0.5 - 10) / 6.0, dy = (y + 0.5 - 6.5) / 5.6;
                // These pixels are left out of the hood, so the face painted earlier stays
                // visible. From behind there is no opening and the hood closes over the hair.
                const bool face = facing == Facing::down ? (x >= 6 && x <= 13 && y >= 5 && y <= 10)
                    : facing == Facing::left             ? (x >= 5 && x <= 9 && y >= 5 && y <= 10)
                                                         : false;
                if (dx * dx + dy * dy <= 1.0 && !face)
                    s.px(x, y, x >= 12 ? shade_colour : hat);
            }
        break;
    case Hat::bandana:
        s.rect(5, 2, 10, 2, hat);
        s.rect(5, 3, 10, 1, shade_colour);
        // The loose ends of the knot stick out past the head at the right, and are left out of the
        // front view.
        if (facing != Facing::down) {
            s.px(15, 3, hat);
            s.px(16, 4, shade_colour);
        }
        break;
    }
}

// The shaft is drawn first and the tool's head over its upper end, so the two must agree. Upright,
// the shaft fills column 15 from row 5 and the head sits at row 4. Slung, the last step, i = 10,
// lands on (17, 5), which is exactly hx, hy.
void draw_carried(Sprite& s, Carry carry, Facing facing)
{
    if (carry == Carry::nothing)
        return;
    // Down: held upright at the right hand; up and left: slung across the back.
    const bool upright = facing == Facing::down;
    auto shaft = [&](const char* colour) {
        if (upright)
            s.rect(15, 5, 1, 11, colour);
        else
            for (int i = 0; i < 11; ++i)
                s.px(7 + i, 15 - i, colour);
    };
    const int hx = upright ? 15 : 17, hy = upright ? 4 : 5;
    switch (carry) {
    case Carry::hoe:
        shaft("wood");
        s.rect(hx - 2, hy, 3, 2, "grey");
        break;
    case Carry::axe:
        shaft("wood_dark");
        s.rect(hx - 1, hy, 3, 3, "silver");
        s.px(hx + 1, hy + 1, "white");
        break;
    case Carry::glaive:
        shaft("gold");
        // The blade reaches three rows above hy, to row 1 upright and row 2 slung, so there is no
        // room to make it much longer.
        s.rect(hx, hy - 3, 1, 4, "white");
        s.px(hx - 1, hy, "silver");
        s.px(hx + 1, hy, "silver");
        break;
    case Carry::mattock:
        shaft("bark");
        s.rect(hx - 2, hy, 5, 1, "slate");
        s.px(hx - 2, hy + 1, "ink");
        s.px(hx + 2, hy + 1, "ink");
        break;
    case Carry::staff:
        shaft("wood");
        s.rect(hx - 1, hy - 1, 2, 2, "cyan");
        break;
    case Carry::nothing:
        break;
    }
}

// Builds one frame from back to front, with the outline last, when the figure is complete. A step
// of 0 or 1 selects one of two walking poses.
Canvas draw_person(const Look& look, Facing facing, int step)
{
    Sprite s;
    const bool side = facing == Facing::left;
    const bool back = facing == Facing::up;
    // In the view from behind the tool goes on before the body, which then covers its middle. In
    // the other views it is drawn after the head and lies on top.
    if (back)
        draw_carried(s, look.carry, facing);
    // Legs and feet.
    const bool skirt = look.body == Body::dress || look.body == Body::robe;
    // The bottom argument is the row of the foot; the leg fills the rows from 15, right under the
    // torso, down to it. Under a skirt just the foot is drawn.
    auto leg = [&](int x, int bottom) {
        if (!skirt)
            s.rect(x, 15, 2, bottom - 15, look.legs);
        s.rect(x, bottom, 2, 1, "bark");
    };
    if (side) {
        // From the side, step 0 is the stride, with the legs four columns apart. Step 1 is the
        // passing pose, where one leg hides the other.
        if (step == 0) {
            leg(7, 18);
            leg(11, 18);
        } else {
            leg(9, 18);
            if (!skirt)
                s.px(10, 15, look.legs_shade);
        }
    } else {
        // From the front or behind, a step shows as one foot in row 17 and the other in row 18,
        // swapped between the two poses.
        leg(7, step == 0 ? 18 : 17);
        leg(11, step == 0 ? 17 : 18);
    }
    // Torso and skirt.
    const int left = side ? 7 : 6, right = side ? 12 : 13;
    const char* cloth = look.body == Body::armour ? "silver" : look.clothes;
    const char* cloth_shade = look.body == Body::armour ? "grey" : look.clothes_shade;
    s.rect(left, 10, right - left + 1, 5, cloth);
    s.rect(right, 10, 1, 5, cloth_shade);
    if (skirt) {
        const int bottom = look.body == Body::robe ? 17 : 16;
        for (int y = 13; y <= bottom; ++y) {
            // Integer division flares the skirt by a pixel per side every second row: grow is 0 in
            // row 13, 1 in rows 14 and 15, and 2 in rows 16 and 17. From the front the hem is 12
            // wide. A robe reaches row 17 and so covers the raised foot.
            const int grow = (y - 12) / 2;
            s.rect(left - grow, y, right - left + 1 + 2 * grow, 1, y == bottom ? cloth_shade : cloth);
            s.px(right + grow, y, cloth_shade);
        }
    }
    if (look.body == Body::armour) {
        s.rect(left + (side ? 1 : 3), 10, 2, 5, look.clothes);
        s.rect(left - (side ? 0 : 1), 10, 2, 1, "white");
        if (!side)
            s.rect(right, 10, 2, 1, "grey");
    }
    // The belt takes the last row of the torso and has to follow the skirt and the chest strip,
    // which both paint that row. On a robe it uses the shade colour instead of the accent.
    s.rect(left, 14, right - left + 1, 1, look.body == Body::robe ? cloth_shade : look.accent);
    // Arms swing with the step.
    if (side) {
        const int hand_x = step == 0 ? 7 : 11;
        s.rect(9, 10, 2, 3, cloth_shade);
        s.rect(hand_x, 13, 2, 1, look.skin);
        // The forearm joins the upper arm, at column 9, to the hand. In step 0 the hand starts at
        // column 7 and the stroke covers 7 to 9; in step 1 it starts at 11 and the stroke covers 9
        // to 11.
        s.rect(std::min(hand_x, 9), 12, 2 + std::abs(hand_x - 9) / 2, 1, cloth_shade);
    } else {
        // The hands trade rows 13 and 14 with the step, and each sleeve ends just above its hand,
        // so it is 3 or 4 rows long.
        const int left_hand = step == 0 ? 14 : 13, right_hand = step == 0 ? 13 : 14;
        s.rect(left - 1, 10, 1, left_hand - 10, cloth);
        s.px(left - 1, left_hand, look.skin);
        s.rect(right + 1, 10, 1, right_hand - 10, cloth_shade);
        s.px(right + 1, right_hand, look.skin_shade);
    }
    draw_head(s, look, facing);
    if (!back)
        draw_carried(s, look.carry, facing);
    outline(s.c, pal("outline"));
    return s.c;
}

// The boat: a hull seen from the side (left and right) or end-on, with the
// hero's upper body when he is aboard; the steps rock it and move the foam.
Canvas draw_boat(const Look* rider, Facing facing, int step)
{
    Sprite s;
    const int bob = step;
    if (facing == Facing::left) {
        for (int y = 9; y <= 16; ++y)
            for (int x = 1; x <= 18; ++x) {
                const double bow = (16 - y) * 0.9; // the prow rises at the left
                // Cuts away the underside below the prow: row 12 starts at column 5 and the lowest
                // row, 16, at column 8. Rows 9 to 11 are spared, and the next test keeps just
                // columns 1 to 3 of the top two, which leaves the raised prow.
                if (x < 1 + std::max(0.0, 7 - bow) && y > 11)
                    continue;
                if (y < 11 && x > 3)
                    continue;
                s.px(x, y + bob, y == 12 ? "bark" : y > 14 ? "wood_dark" : "wood");
            }
        s.rect(4, 10 + bob, 14, 1, "wood_dark");
        s.rect(17, 9 + bob, 2, 2, "wood");
    } else {
        const bool down = facing == Facing::down;
        for (int y = 3; y <= 18; ++y)
            for (int x = 4; x <= 15; ++x) {
                // Runs from 0 at the blunt end to 1 at the pointed end, which lies in the
                // direction the boat faces.
                const double t = down ? (y - 3) / 15.0 : (18 - y) / 15.0;
                // The hull keeps its full width of 12 until t = 0.35, then an elliptic arc narrows
                // it to nothing at t = 1. Facing down, row 17 has t = 0.93 and half about 2.65,
                // which leaves columns 7 to 12. The inner max keeps the blunt end from narrowing
                // too, and the outer one keeps the root's argument from going negative.
                const double half
                    = 6 * std::sqrt(std::max(0.0, 1 - std::pow(std::max(0.0, t - 0.35) / 0.65, 2)));
                if (std::fabs(x + 0.5 - 10) <= half)
                    s.px(x, y, std::fabs(x + 0.5 - 10) > half - 1.2 ? "wood" : "wood_dark");
            }
        s.rect(6, down ? 6 : 12, 8, 1, "bark");
    }
    if (rider) {
        // The rider is drawn as a standing person without a tool, in pose 0 for both steps, and
        // cut off below row 12, so his legs and belt do not show. The change is made on a copy, so
        // the caller's Look stays as it is.
        Look seated = *rider;
        seated.carry = Carry::nothing;
        const Canvas person = draw_person(seated, facing, 0);
        Canvas upper(n, n);
        for (int y = 0; y < 13; ++y)
            for (int x = 0; x < n; ++x)
                upper.set(x, y, person.at(x, y));
        blit(s.c, upper, 0, facing == Facing::left ? -2 + bob : -1);
    }
    // The outline comes before the foam and so follows the boat alone. The foam then sits at
    // columns 0, 4, 8 and so on in step 0 and at 2, 6, 10 and so on in step 1, which makes it seem
    // to drift.
    outline(s.c, pal("outline"));
    // Foam at the waterline.
    for (int x = 0; x < n; ++x)
        if ((x + step * 2) % 4 == 0 && (s.c.at(x, 17) >> 24) == 0)
            s.c.set(x, 18, pal("foam"));
    return s.c;
}

// The order is fixed: left, down, up, right, with two steps each, so index 5 is up in step 1. The
// draw function is called for the first six alone. Mirroring also moves the shaded side of the
// figure from right to left.
std::vector<Canvas> eight_frames(const std::function<Canvas(Facing, int)>& draw)
{
    std::vector<Canvas> frames;
    for (const Facing f : { Facing::left, Facing::down, Facing::up })
        for (int step = 0; step < 2; ++step)
            frames.push_back(scale_up(draw(f, step), 2));
    // Right is the mirror of left.
    frames.push_back(mirrored(frames[0]));
    frames.push_back(mirrored(frames[1]));
    return frames;
}

std::vector<Canvas> person_frames(const Look& look)
{
    return eight_frames([&](Facing f, int step) { return draw_person(look, f, step); });
}

struct Colourway {
    const char* main;
    const char* shade;
};

// person_look picks a row here with % 12 and a row of the hair table with % 8, so a change in
// either table's length needs the same change there.
const Colourway colourways[] = {
    { "leaf", "grass" },
    { "red", "crimson" },
    { "sky", "blue" },
    { "orange", "rust" },
    { "violet", "purple" },
    { "straw", "hay" },
    { "pink", "rose" },
    { "cyan", "teal" },
    { "wood", "wood_dark" },
    { "blue", "navy" },
    { "lime", "leaf" },
    { "silver", "grey" },
};
const char* const hair_colours[][2] = {
    { "bark", "outline" },
    { "straw", "hay" },
    { "ink", "outline" },
    { "orange", "rust" },
    { "brown", "bark" },
    { "crimson", "ink" },
    { "silver", "grey" },
    { "violet", "purple" },
};

// The outfits of the hero: farm clothes, royal clothes, rune armour.
Look hero_look(int outfit, Carry carry)
{
    Look look;
    look.hair = "brown";
    look.hair_shade = "bark";
    look.hair_style = Hair::spiky;
    look.carry = carry;
    // Outfit numbers other than 0 and 1 all end in the armour branch.
    if (outfit == 0) {
        look.clothes = "leaf";
        look.clothes_shade = "grass";
        look.legs = "umber";
        look.accent = "wood_dark";
    } else if (outfit == 1) {
        look.clothes = "blue";
        look.clothes_shade = "navy";
        look.legs = "white";
        look.legs_shade = "silver";
        look.accent = "gold";
    } else {
        look.body = Body::armour;
        look.clothes = "violet";
        look.clothes_shade = "purple";
        look.legs = "slate";
        look.accent = "cyan";
    }
    return look;
}

// Look numbers by outfit (rows) and weapon (columns: hoe, axe, glaive, mattock). A number repeated
// within a row means that those weapons share one set of pictures. walking_set searches the table
// to get outfit and weapon back from a number, so a number must not occur in two rows.
const int hero_looks[3][4] = { { 44, 45, 46, 44 }, { 42, 37, 38, 42 }, { 39, 39, 39, 36 } };

// Person looks by archetype: a fixed list of kinds of people, each in several
// colourways, so every look differs in clothes or hair.
Look person_look(int number)
{
    Look look;
    // The number must not be negative, because % would then give negative indices for the tables
    // below.
    const int kind = number % 22;
    // Numbers of the same kind lie 22 apart, and number / 22 adds a further shift each round. So
    // 0, 22 and 44 are all villagers, with clothes rows 0, 3 and 6 and hair rows 0, 7 and 6.
    const Colourway clothes = colourways[(number * 5 + number / 22) % 12];
    const auto& hair = hair_colours[(number * 3 + number / 22 * 5) % 8];
    look.clothes = clothes.main;
    look.clothes_shade = clothes.shade;
    look.hair = hair[0];
    look.hair_shade = hair[1];
    // Every seventh number, 3, 10, 17 and so on, gets tan skin. As 7 and 22 share no factor, this
    // is not tied to certain kinds.
    if (number % 7 == 3) {
        look.skin = "tan";
        look.skin_shade = "umber";
    }
    // Each case overrides single fields of the look prepared above. A colour fixed here, such as
    // the king's red, wins over the colourway, and what a case leaves alone keeps its value.
    switch (kind) {
    case 0: // villager
        break;
    case 1: // village woman
        look.body = Body::dress;
        look.hair_style = Hair::long_hair;
        break;
    case 2: // elder
        look.body = Body::robe;
        look.hair_style = Hair::bald;
        look.hair = "silver";
        look.hair_shade = "grey";
        look.beard = true;
        break;
    case 3: // grandmother
        look.body = Body::dress;
        look.hair_style = Hair::bun;
        look.hair = "silver";
        look.hair_shade = "grey";
        break;
    case 4: // guard
        look.body = Body::armour;
        look.hat = Hat::helmet;
        look.carry = Carry::glaive;
        break;
    case 5: // merchant
        look.hat = Hat::cap;
        look.hat_colour = "orange";
        look.hat_shade = "rust";
        look.beard = true;
        break;
    case 6: // priest: a white hood over a robe of the colourway
        look.body = Body::robe;
        look.hat = Hat::hood;
        look.hat_colour = "white";
        look.hat_shade = "silver";
        break;
    case 7: // wizard
        look.body = Body::robe;
        look.hat = Hat::pointed;
        look.hat_colour = clothes.main;
        look.hat_shade = clothes.shade;
        look.beard = true;
        look.hair = "silver";
        look.carry = Carry::staff;
        break;
    case 8: // pirate
        look.hat = Hat::bandana;
        look.beard = true;
        break;
    case 9: // girl
        look.body = Body::dress;
        look.hair_style = Hair::bun;
        break;
    case 10: // farmer
        look.hat = Hat::cap;
        look.hat_colour = "straw";
        look.hat_shade = "hay";
        look.legs = "blue";
        look.legs_shade = "navy";
        break;
    case 11: // king
        look.body = Body::robe;
        look.clothes = "red";
        look.clothes_shade = "crimson";
        look.hat = Hat::crown;
        look.beard = true;
        break;
    case 12: // lady
        look.body = Body::dress;
        look.hair_style = Hair::long_hair;
        look.hat = Hat::crown;
        look.clothes = "pink";
        look.clothes_shade = "rose";
        break;
    case 13: // sailor
        look.hat = Hat::bandana;
        look.hat_colour = "blue";
        look.hat_shade = "navy";
        look.legs = "white";
        look.legs_shade = "silver";
        break;
    case 14: // monk
        look.body = Body::robe;
        look.hair_style = Hair::bald;
        look.accent = "wood_dark";
        break;
    case 15: // knight
        look.body = Body::armour;
        look.hat = Hat::helmet;
        look.carry = Carry::axe;
        break;
    case 16: // youth
        look.hair_style = Hair::spiky;
        break;
    case 17: // hooded traveller
        look.hat = Hat::hood;
        // The tunic has the main colour, so the shade on the hood keeps the two apart.
        look.hat_colour = clothes.shade;
        look.hat_shade = "ink";
        break;
    case 18: // dancer
        look.body = Body::dress;
        look.hair_style = Hair::long_hair;
        look.accent = "yellow";
        break;
    case 19: // smith
        look.hair_style = Hair::bald;
        look.beard = true;
        look.legs = "slate";
        look.carry = Carry::mattock;
        break;
    case 20: // scholar
        look.body = Body::robe;
        look.hat = Hat::cap;
        look.hat_colour = "navy";
        look.hat_shade = "ink";
        break;
    // Takes the one kind left, 21, because number % 22 goes no higher.
    default: // woodcutter
        look.beard = true;
        look.carry = Carry::axe;
        look.hat = Hat::cap;
        look.hat_colour = "red";
        look.hat_shade = "crimson";
        break;
    }
    return look;
}

// Serves entry 309, which lies just below 310, where the numbered looks begin, and so has no
// number of its own for person_look.
Look archbaron_look()
{
    Look look;
    look.body = Body::robe;
    look.clothes = "purple";
    look.clothes_shade = "ink";
    look.hair = "silver";
    look.hair_shade = "grey";
    look.beard = true;
    look.hat = Hat::crown;
    look.accent = "red";
    look.skin = "silver";
    look.skin_shade = "grey";
    look.carry = Carry::staff;
    return look;
}

}

// Returns a look number, not an entry: outfit 1 with weapon 2 gives 38, which walking_set knows as
// entry 348. An outfit or weapon out of range counts as 0, so the table is not read past its ends.
int hero_walking_look(int outfit, int weapon)
{
    return hero_looks[outfit < 0 || outfit > 2 ? 0 : outfit][weapon < 0 || weapon > 3 ? 0 : weapon];
}

// The special cases are tried before the general one, and that order matters: person_look would
// accept the numbers of the boats and the hero as well and draw ordinary people for them.
std::vector<Canvas> walking_set(int entry)
{
    const int look_number = entry - 310;
    if (entry == 309) {
        const Look look = archbaron_look();
        return person_frames(look);
    }
    // Indexed by outfit, like hero_look. Entries 336, 344 and 361 therefore show the hero afloat,
    // and 365, look number 55, is the empty boat.
    const int boat_outfits[] = { 26, 34, 51 };
    for (int outfit = 0; outfit < 3; ++outfit)
        if (look_number == boat_outfits[outfit]) {
            const Look rider = hero_look(outfit, Carry::nothing);
            return eight_frames([&](Facing f, int step) { return draw_boat(&rider, f, step); });
        }
    if (look_number == 55)
        return eight_frames([&](Facing f, int step) { return draw_boat(nullptr, f, step); });
    // Must stay in the order of the columns of hero_looks, because the weapon index found there is
    // used here.
    const Carry weapons[] = { Carry::hoe, Carry::axe, Carry::glaive, Carry::mattock };
    for (int outfit = 0; outfit < 3; ++outfit)
        for (int weapon = 0; weapon < 4; ++weapon)
            if (hero_looks[outfit][weapon] == look_number) {
                // Where one set serves several weapons, it shows the first of them.
                const Look look = hero_look(outfit, weapons[weapon]);
                return person_frames(look);
            }
    // Entry 308 would give the number -2, so it borrows 66 instead: a villager, as 66 % 22 is 0,
    // with tan skin, as 66 % 7 is 3.
    const Look look = entry == 308 ? person_look(66) : person_look(look_number);
    return person_frames(look);
}

namespace {

// Returned without an outline, because the callers first put a figure or rubble on it and then
// outline the whole. Its top edge is row 15, which the statue figures come down to.
Canvas pedestal()
{
    Sprite s;
    s.rect(4, 15, 12, 4, "stone");
    s.rect(4, 15, 12, 1, "silver");
    s.rect(13, 16, 3, 3, "rock");
    return s.c;
}

// The statues' figures on their plinths: a knight, a goddess, an owl, a
// dragon, a lion and an obelisk.
void statue_figure(Sprite& s, int kind)
{
    switch (kind) {
    case 0:
        s.rect(7, 5, 6, 10, "stone");
        s.rect(8, 2, 4, 4, "silver");
        s.rect(13, 1, 1, 14, "silver");
        s.rect(12, 4, 3, 1, "rock");
        break;
    case 1:
        s.rect(8, 2, 4, 4, "silver");
        // Integer division widens the gown in steps: 1 pixel in row 6, 3 from row 7, 5 from row 10
        // and 7 from row 13.
        for (int y = 6; y < 15; ++y)
            s.rect(10 - (y - 4) / 3, y, 2 * ((y - 4) / 3) + 1, 1, "stone");
        s.rect(5, 5, 2, 4, "silver");
        s.rect(14, 5, 2, 4, "silver");
        break;
    case 2:
        stone_ellipse(s.c, 10, 10, 5, 5.5);
        s.rect(7, 7, 2, 2, "white");
        s.rect(11, 7, 2, 2, "white");
        s.px(7, 4, "stone");
        s.px(12, 4, "stone");
        break;
    case 3:
        // Ten short strokes each climb one row and move right every second time, so the neck leans
        // towards the head, which is painted over its upper end.
        for (int i = 0; i < 10; ++i)
            s.rect(6 + i / 2, 14 - i, 3, 2, "stone");
        s.rect(9, 3, 6, 4, "silver");
        s.rect(14, 5, 2, 1, "rock");
        s.px(11, 4, "ink");
        break;
    case 4:
        stone_ellipse(s.c, 10, 11, 6, 3.5);
        stone_ellipse(s.c, 6, 7, 3.5, 3.5);
        s.px(5, 7, "ink");
        break;
    default:
        for (int y = 1; y < 15; ++y)
            s.rect(8 + (y < 3 ? 1 : 0), y, y < 3 ? 2 : 4, 1, y < 8 ? "silver" : "stone");
        s.rect(9, 6, 2, 2, "cyan");
        break;
    }
}

// One line zigzags through columns 8, 9 and 10 from row 4 to 11; the other slants left from column
// 12 to 10 in rows 8 to 11. The places are the same for each kind of statue.
void cracks(Sprite& s)
{
    for (int i = 0; i < 8; ++i) {
        s.px(9 + (i % 3) - 1, 4 + i, "ink");
        s.px(12 - i / 3, 8 + i / 2, "ink");
    }
}

Canvas statue(int kind, bool broken)
{
    Sprite s;
    s.c = pedestal();
    statue_figure(s, kind);
    if (broken)
        cracks(s);
    outline(s.c, pal("outline"));
    return s.c;
}

// Both states share the same body and differ just in lid, inside and lock, so the chest stays in
// place when the picture changes.
Canvas chest(bool open)
{
    Sprite s;
    s.rect(3, 8, 14, 10, "wood");
    s.rect(3, 8, 14, 1, "straw");
    s.rect(3, 12, 14, 1, "gold");
    s.rect(3, 17, 14, 1, "wood_dark");
    for (const int x : { 3, 16 })
        s.rect(x, 8, 1, 10, "gold");
    if (open) {
        s.rect(4, 9, 12, 3, "ink");
        s.rect(3, 3, 14, 5, "wood_dark");
        s.rect(3, 3, 14, 1, "wood");
    } else {
        s.rect(3, 4, 14, 4, "wood");
        s.rect(3, 4, 14, 1, "straw");
        s.rect(9, 10, 2, 3, "yellow");
        s.px(9, 12, "ink");
    }
    outline(s.c, pal("outline"));
    return s.c;
}

// The slate frame fills the full height of the canvas, and the door gets no outline, unlike the
// chest.
Canvas key_door(bool open)
{
    Sprite s;
    s.rect(2, 0, 16, 20, "slate");
    s.rect(2, 0, 16, 2, "grey");
    if (open) {
        s.rect(4, 2, 12, 18, "ink");
        s.rect(4, 2, 2, 18, "wood_dark");
    } else {
        s.rect(4, 2, 12, 18, "wood_dark");
        for (int x = 6; x < 16; x += 3)
            s.rect(x, 2, 1, 18, "bark");
        s.rect(4, 6, 12, 1, "grey");
        s.rect(4, 14, 12, 1, "grey");
        s.rect(9, 9, 3, 4, "gold");
        s.px(10, 10, "ink");
        s.px(10, 11, "ink");
    }
    return s.c;
}

Canvas flame(int phase)
{
    Sprite s;
    s.rect(6, 14, 8, 5, "slate");
    s.rect(5, 13, 10, 2, "grey");
    const double lean = phase % 2 ? 1.2 : -1.2;
    for (int y = 2; y < 13; ++y) {
        // The height in the flame, from 1 at the tip in row 2 down to 1/11 in row 12.
        const double t = (13 - y) / 11.0;
        // The sine makes the flame narrow at both ends and widest near the middle, with half about
        // 3.8; the last factor slims the upper part a little.
        const double half = 4.5 * std::sin(t * 3.14159) * (1 - t * 0.3);
        // The lean fades out towards both ends, so tip and base stay at column 10 while the middle
        // sways by up to 0.9 of a pixel.
        const double cx = 10 + lean * (1 - t) * t * 3;
        for (int x = 3; x < 17; ++x) {
            // At the tip half is practically 0. The floor of 0.5 avoids dividing by that and still
            // lets two pixels through there.
            const double d = std::fabs(x + 0.5 - cx) / std::max(half, 0.5);
            if (d <= 1)
                s.px(x, y, d < 0.4 && y > 6 ? "white" : d < 0.7 ? "yellow" : "orange");
        }
    }
    outline(s.c, pal("crimson"));
    return s.c;
}

Canvas passage(bool open)
{
    Sprite s;
    s.rect(1, 1, 18, 19, "rock");
    // The speckles go on before the opening or the boulder, which then covers those in the middle.
    for (int y = 1; y < 20; ++y)
        for (int x = 1; x < 19; ++x)
            if (noise(x, y, 120) > 200)
                s.px(x, y, "stone");
    if (open) {
        s.c.fill_ellipse(10, 13, 6, 8, pal("ink"));
        s.c.fill_ellipse(10, 14, 4.5, 7, pal("outline"));
    } else {
        stone_ellipse(s.c, 10, 12, 7, 7);
        s.rect(6, 10, 6, 1, "slate");
    }
    outline(s.c, pal("outline"));
    return s.c;
}

Canvas shrine(bool lit)
{
    Sprite s;
    s.rect(3, 15, 14, 4, "stone");
    s.rect(3, 15, 14, 1, "silver");
    s.rect(5, 6, 2, 9, "silver");
    s.rect(13, 6, 2, 9, "silver");
    s.rect(4, 4, 12, 2, "stone");
    if (lit) {
        shaded_ellipse(s.c, 10, 10, 3, 3.5, pal("white"), pal("cyan"), pal("teal"));
        // One loop sets all four rays, five pixels to the left and right of the orb's centre and
        // as far above and below it.
        for (const int d : { -5, 5 }) {
            s.px(10 + d, 10, "white");
            s.px(10, 10 + d, "white");
        }
    } else
        shaded_ellipse(s.c, 10, 10, 3, 3.5, pal("grey"), pal("slate"), pal("ink"));
    outline(s.c, pal("outline"));
    return s.c;
}

Canvas crystal(bool bright)
{
    Sprite s;
    for (int y = 3; y < 18; ++y) {
        // The top widens by one pixel per side in each row and the bottom narrows every second
        // row. The widest place is row 8, where half is 5 and the crystal is 11 across.
        const int half = y < 8 ? (y - 3) : (18 - y) / 2;
        for (int x = 10 - half; x <= 10 + half; ++x)
            s.px(x, y, x < 10 ? (bright ? "white" : "ice") : (bright ? "cyan" : "sky"));
    }
    outline(s.c, pal("navy"));
    return s.c;
}

Canvas sparkle(int phase)
{
    Sprite s;
    // The arms grow from 1 to 4 pixels over phases 0 to 3 and then start again.
    const int r = 1 + phase % 4;
    for (int i = -r; i <= r; ++i) {
        s.px(10 + i, 10, "white");
        s.px(10, 10 + i, "white");
    }
    s.px(10, 10, "yellow");
    return s.c;
}

Canvas banner_flag(int phase)
{
    Sprite s;
    s.rect(4, 1, 1, 18, "wood_dark");
    for (int x = 5; x < 16; ++x) {
        // Each column moves up or down by at most one row. A phase advances the wave by 1.6
        // radians, so four make 6.4, close to a full turn of 6.28, and the loop closes almost
        // smoothly.
        const int wave = static_cast<int>(std::lround(std::sin((x + phase * 2) * 0.8)));
        s.rect(x, 2 + wave, 1, 7, x % 4 == 0 ? "crimson" : "red");
    }
    s.px(4, 0, "gold");
    outline(s.c, pal("outline"));
    return s.c;
}

}

// Returns two frames for props with a case and for statues, and four for the rest, so a caller has
// to go by the size. For props with two states, the closed, whole or dark one comes first.
std::vector<Canvas> prop_frames(int look)
{
    std::vector<Canvas> frames;
    auto two = [&](const Canvas& a, const Canvas& b) {
        frames.push_back(scale_up(a, 2));
        frames.push_back(scale_up(b, 2));
    };
    // Indexed by look; -1 marks a prop that is not a plain statue and goes on to the switch. The
    // range test has to precede the lookup, because looks from 13 on lie past the end.
    const int statue_kinds[13] = { 0, 1, 2, -1, -1, 3, -1, -1, -1, -1, 4, -1, 5 };
    if (look >= 0 && look < 13 && statue_kinds[look] >= 0) {
        two(statue(statue_kinds[look], false), statue(statue_kinds[look], true));
        return frames;
    }
    switch (look) {
    case 3:
        two(chest(false), chest(true));
        break;
    case 4:
        two(key_door(false), key_door(true));
        break;
    case 6:
        two(flame(0), flame(1));
        break;
    case 7:
        two(crystal(false), crystal(true));
        break;
    case 8: {
        // The statue remains: cracked, then a heap of rubble.
        Sprite rubble;
        rubble.c = pedestal();
        stone_ellipse(rubble.c, 7, 13, 3, 2);
        stone_ellipse(rubble.c, 13, 13, 2.5, 2);
        stone_ellipse(rubble.c, 10, 12, 2, 1.5);
        outline(rubble.c, pal("outline"));
        two(statue(0, true), rubble.c);
        break;
    }
    case 9:
        two(passage(false), passage(true));
        break;
    case 11:
        two(shrine(false), shrine(true));
        break;
    default:
        // Look 13 is the sparkle and 14 the flame; other numbers without a case, negative ones
        // included, get the banner. The flame has just two poses, so its four frames show them
        // twice in turn.
        for (int f = 0; f < 4; ++f)
            frames.push_back(scale_up(look == 13 ? sparkle(f) : look == 14 ? flame(f) : banner_flag(f), 2));
        break;
    }
    return frames;
}
