/*
 * Turns the clock of a running effect into figures on the battle scene. Each collect reads the
 * current ground point of its slime or subject, adds offsets from a keyframe table or from the
 * fraction of time passed, and pushes the placed figures into the draw list. The offsets are
 * worked out afresh on each call from the drawn time, so they do not pile up from frame to frame.
 * Without a slime or subject, nothing is pushed.
 */
#include "battle/scene/slime_effects.h"

#include "battle/scene/draw_list.h"
#include "battle/scene/keyframes.h"
#include "battle/scene/reacting_actor.h"

#include <cmath>

void SlimeEffect::set_slime(ReactingActor* slime)
{
    // The slime also becomes the subject, so code that asks the base class for the subject gets
    // the same actor.
    slime_ = slime;
    set_subject(slime);
}

void SlimeEffect::collect_slime(DrawList& list, const GroundPoint& point)
{
    if (slime_ == nullptr)
        return;
    SmallSlimeFigure& figure = slime_->figure();
    figure.place(point);
    list.push(figure);
}

void LeapInEffect::collect(DrawList& list)
{
    if (slime() == nullptr)
        return;
    const GroundPoint p = slime()->current_point();
    // At time 0 this is 0, halfway 250. The drawn time stops at length - 1, so the last frame
    // stays just short of 500.
    const auto across = static_cast<int32_t>(std::trunc(drawn_time() * 500.0 / length()));
    collect_slime(
        list, { p.x - 500 + across, p.z, p.height + keyframe_value(leap_keyframes, keyframe_index()) });
}

void RiseEffect::collect(DrawList& list)
{
    if (slime() == nullptr)
        return;
    const GroundPoint p = slime()->current_point();
    // The whole sum is truncated, not the offset alone: at ground height 0, halfway gives -35, and
    // -34.5 would become -34.
    const auto height = static_cast<int32_t>(std::trunc(p.height - 70 + 70.0 * drawn_time() / length()));
    collect_slime(list, { p.x, p.z, height });
}

void place_slime_text(TextFigure& figure, const ReactingActor& slime, int64_t keyframe, const char* text)
{
    const GroundPoint p = slime.current_point();
    const int32_t y
        = ground_screen_y(p.z, p.height) - slime.spread_height() - keyframe_value(hop_keyframes, keyframe);
    // The depth comes from the slime's ground point alone, so the text's rise does not change it.
    figure.set_screen_point(p.x, y, ground_depth(p.z));
    figure.text = text;
    figure.colour = TextFigure::white;
}

void SlimeHurtEffect::collect(DrawList& list)
{
    if (slime() == nullptr)
        return;
    const GroundPoint p = slime()->current_point();
    // The shake goes into the slime's point only; the number below starts from the slime's own
    // point and does not take it over.
    collect_slime(list, { p.x + keyframe_value(shake_keyframes, keyframe_index()), p.z, p.height });
    if (number_ == nullptr)
        return;
    place_slime_text(number_figure_, *slime(), keyframe_index(), number_);
    list.push(number_figure_);
}

void TextEffect::collect(DrawList& list)
{
    if (slime() == nullptr)
        return;
    slime()->collect_unmoved(list);
    if (text_ == nullptr)
        return;
    place_slime_text(text_figure_, *slime(), keyframe_index(), text_);
    list.push(text_figure_);
}

void JumpEffect::collect(DrawList& list)
{
    if (slime() == nullptr)
        return;
    const GroundPoint p = slime()->current_point();
    collect_slime(list, { p.x, p.z, p.height + keyframe_value(jump_arc_keyframes, keyframe_index()) });
}

void MarkEffect::collect(DrawList& list)
{
    if (slime() == nullptr)
        return;
    // Pushed first, so it is drawn over the slime.
    mark_.place(slime()->current_point());
    list.push(mark_);
    slime()->collect_plain(list);
}

void JumpWithMarkEffect::collect(DrawList& list)
{
    if (slime() == nullptr)
        return;
    const GroundPoint p = slime()->current_point();
    // Slime and mark share this point, so the mark rises with the jump.
    const GroundPoint jumped { p.x, p.z, p.height + keyframe_value(jump_arc_keyframes, keyframe_index()) };
    collect_slime(list, jumped);
    // Pushed after the slime, so it is drawn under it.
    mark_.place(jumped);
    list.push(mark_);
}

void DropEffect::collect(DrawList& list)
{
    if (subject() == nullptr)
        return;
    const GroundPoint p = subject()->current_point();
    const double f = progress();
    // Placed anew before the shifts are added, because the += below would otherwise add to the
    // last frame's position. A drop with moves -100 and 200 is 50 left and 100 down at half time.
    drop_.place({ p.x + offset_x_, p.z + 200, p.height + drop_height_ });
    drop_.x += static_cast<int32_t>(std::trunc(move_x_ * f));
    drop_.y += static_cast<int32_t>(std::trunc(move_y_ * f));
    list.push(drop_);
}

void BlinkEffect::collect(DrawList& list)
{
    if (slime() == nullptr)
        return;
    const int64_t unit = keyframe_index();
    // The index runs from 0 to 14, so this effect draws nothing in keyframe 0 or from 11 to the
    // end.
    if (unit == 1 || unit == 3 || unit == 6 || unit == 10)
        slime()->collect_plain(list);
}

void FlickerEffect::start()
{
    TimedEffect::start();
    // Each run starts from the same flag, whatever frame the last one ended on.
    flicker_.flag = false;
}

void FlickerEffect::collect(DrawList& list)
{
    if (subject() == nullptr)
        return;
    const GroundPoint p = subject()->current_point();
    // The flicker follows calls of collect, not the clock: a second call in a frame would switch
    // the picture again.
    flicker_.toggle();
    // Starts 800 pixels left of the subject, is 400 left at half time and ends just short of it.
    flicker_.set_screen_point(p.x - 800 + static_cast<int32_t>(std::trunc(800 * progress())),
        ground_screen_y(p.z, p.height) - 200, ground_depth(p.z));
    list.push(flicker_);
}

void ShotEffect::collect(DrawList& list)
{
    if (slime() == nullptr)
        return;
    const GroundPoint p = slime()->current_point();
    const int64_t t = drawn_time();
    // The jump takes the first nine of the twelve thirtieths; the slime then stands while the shot
    // flies on.
    if (t < 9 * ticks_per_30th)
        collect_slime(list, { p.x, p.z, p.height + keyframe_value(jump_arc_keyframes, keyframe_index()) });
    else
        slime()->collect_plain(list);
    if (t <= 3 * ticks_per_30th || target_ == nullptr)
        return;
    // The length minus 4 ticks, not 4 thirtieths: the shot passes the target and flies on.
    const double g
        = static_cast<double>((t - 4 * ticks_per_30th) * ticks_per_30th) / static_cast<double>(length() - 4);
    // This is the point for g = 0, reached at 4 thirtieths. The shot already shows just after 3,
    // when g is negative, so it comes in from further back on the same line.
    const GroundPoint from { p.x - 400, p.z, p.height + 600 };
    const GroundPoint target_point = target_->current_point();
    const GroundPoint to { target_point.x, target_point.z, target_point.height + 200 };
    // Not clamped: with heights 600 and 200, a g of 0.5 gives 400 and a g of 1.5 gives 0.
    auto along = [g](int32_t a, int32_t b) { return static_cast<int32_t>(std::trunc(a + (b - a) * g)); };
    shot_.place({ along(from.x, to.x), along(from.z, to.z), along(from.height, to.height) });
    list.push(shot_);
}
