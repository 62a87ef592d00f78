/*
 * Supplies sizes and drawing for the balloon kinds of eased text. Each kind picks its renderer
 * from the graphics resources at the time of drawing, and one shared helper draws the frame first
 * and the text over it. The paired kind places two such balloons around a picture, using the same
 * measurements for its size and its layout.
 */
#include "shell/windows/eased_text_kinds.h"

#include "render/balloon_renderer.h"
#include "render/graphics_resources.h"

#include <algorithm>

namespace {

void draw_balloon_text(const BalloonRenderer* renderer, int x, int y, const char* text)
{
    // Covers both missing resources and an absent text, so callers pass either on unchecked.
    if (!renderer || !text)
        return;
    renderer->draw_frame(x, y, text);
    renderer->draw_text(x, y, text);
}

} // namespace

void StripTextItem::draw_at(int x, int y) { draw_balloon_text(renderer(), x, y, text); }

const BalloonRenderer* Strip34TextItem::renderer() const
{
    return graphics_resources ? &graphics_resources->strip_34 : nullptr;
}

const BalloonRenderer* Strip27TextItem::renderer() const
{
    return graphics_resources ? &graphics_resources->strip_27 : nullptr;
}

void BalloonTextItem::draw_at(int x, int y) { draw_balloon_text(renderer(), x, y, text); }

const BalloonRenderer* Balloon25TextItem::renderer() const
{
    return graphics_resources ? &graphics_resources->balloon_25 : nullptr;
}

const BalloonRenderer* Balloon26TextItem::renderer() const
{
    return graphics_resources ? &graphics_resources->balloon_26 : nullptr;
}

int PairedBalloonItem::width() const
{
    const Picture* between = picture();
    // The 96 is two balloons of 48, one on each side of the picture.
    return (between ? between->width() : 0) + 96;
}

int PairedBalloonItem::height() const
{
    return 48 + std::max(eased_text_length(text), eased_text_length(second_text));
}

void PairedBalloonItem::set_texts(const char* first, const char* second)
{
    // Only the pointers are kept, so both strings must outlive their use here.
    text = first;
    second_text = second;
}

const BalloonRenderer* PairedBalloonItem::renderer() const
{
    return graphics_resources ? &graphics_resources->balloon_23 : nullptr;
}

const Picture* PairedBalloonItem::picture() const
{
    return graphics_resources ? graphics_resources->sheet_16 : nullptr;
}

void PairedBalloonItem::draw_balloon(int x, int y, const char* balloon_text) const
{
    // The shorter balloon stands in the middle of the item's height.
    const int item_height = height();
    const int balloon_height = 48 + eased_text_length(balloon_text);
    // Texts of 72 and 24 give balloons of 120 and 72; the shorter one's bottom moves up by 24.
    const int bottom = balloon_height < item_height ? y - (item_height - balloon_height) / 2 : y;
    draw_balloon_text(renderer(), x, bottom, balloon_text);
}

void PairedBalloonItem::draw_at(int x, int y)
{
    // Without a first text even the picture is left out; a missing second text drops only its own
    // balloon.
    if (!text)
        return;
    const Picture* between = picture();
    const int picture_width = between ? between->width() : 0;
    const int picture_height = between ? between->height() : 0;
    // For a picture 32 wide this is 40, so a balloon reaches from 16 to 64 off the centre and
    // touches the picture's edge.
    const int apart = (picture_width + 48) / 2;
    draw_balloon(x - apart, y, text);
    if (between)
        between->draw(x - picture_width / 2, y - (picture_height + height()) / 2);
    draw_balloon(x + apart, y, second_text);
}
