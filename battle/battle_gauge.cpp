/*
 * Decides the three-way game and animates the ball of each side. tick advances a counter from
 * which height, phase and picture are all computed on demand, so drawing changes nothing. choose
 * stores the hand and may start a flash, reset returns the ball to its hanging state, and the
 * player's variant adds arrows around the same point.
 */
#include "battle/battle_gauge.h"

#include "base/random_range.h"
#include "render/picture.h"
#include "render/world_graphics.h"

namespace {

// random_range (3) read as a hand: 1 -> 1, 2 -> 3, 3 -> 2.
ClashHand gauge_hand()
{
    constexpr ClashHand hands[3] = { ClashHand::one, ClashHand::three, ClashHand::two };
    return hands[random_range(3) - 1];
}

int entry_of_hand(ClashHand hand, int one, int two, int three)
{
    switch (hand) {
    case ClashHand::one:
        return one;
    case ClashHand::two:
        return two;
    case ClashHand::three:
        return three;
    case ClashHand::none:
        break;
    }
    // Without a hand the plain ball is shown, even while flashing or after the end.
    return BattleGauge::ball_entry;
}

const Picture* side_of(int entry, bool mirrored)
{
    const PicturePair* pair = world_picture_pair(entry);
    if (pair == nullptr)
        return nullptr;
    return mirrored ? pair->alternate() : pair->primary();
}

void draw_entry(int entry, bool mirrored, int x, int y)
{
    if (const Picture* picture = side_of(entry, mirrored))
        picture->draw(x, y);
}

int width_of(int entry) { return world_picture(entry) != nullptr ? world_picture(entry)->width() : 0; }

int height_of(int entry) { return world_picture(entry) != nullptr ? world_picture(entry)->height() : 0; }

} // namespace

ClashWinner clash_result(ClashHand a, ClashHand b)
{
    if (a == b)
        return ClashWinner::draw;
    if (a == ClashHand::none)
        return ClashWinner::second;
    if (b == ClashHand::none)
        return ClashWinner::first;
    // The hands become a two-digit key: one against two gives 12, a win for the first. Equal hands
    // and missing hands have already returned above.
    const int pair = static_cast<int>(a) * 10 + static_cast<int>(b);
    switch (pair) {
    case 12:
    case 23:
    case 31:
        return ClashWinner::first;
    case 13:
    case 21:
    case 32:
        return ClashWinner::second;
    default:
        return ClashWinner::draw;
    }
}

// Here the draw is the hand's own number, unlike in gauge_hand: a draw of 2 gives two here but
// three there.
ClashHand random_clash_move() { return clash_hand(static_cast<int32_t>(random_range(3))); }

int32_t BattleGauge::bounce_phase() const
{
    // The second half of a period is folded back, so rise mirrors fall: in a period of 20 units,
    // 15 becomes 5. Before the start the difference is negative, which is why height_now tests
    // that case first.
    int32_t phase = (ticks - start_tick) % bounce_period;
    if (phase >= bounce_period / 2)
        phase = bounce_period - phase;
    return phase;
}

int32_t BattleGauge::bounce_height() const
{
    const int32_t phase = bounce_phase();
    const int32_t half = bounce_period / 2;
    // A parabola in whole numbers, multiplied before dividing to keep precision. Phase 0 gives 60,
    // half way to the ground gives 60 - 60 / 4 = 45, and the ground gives 0.
    return drop_height - drop_height * phase * phase / (half * half);
}

int32_t BattleGauge::height_now() const
{
    if (is_before_start())
        return drop_height;
    if (is_over())
        return 0;
    return bounce_height();
}

int BattleGauge::picture_entry() const
{
    // The end is tested before the flash, so a hand chosen just before landing shows its final
    // picture at once.
    if (is_over())
        return entry_of_hand(choice, 196, 204, 201);
    if (is_flashing())
        return entry_of_hand(choice, 195, 203, 200);
    return ball_entry;
}

const Picture* BattleGauge::picture() const { return side_of(picture_entry(), mirrored); }

void BattleGauge::draw_picture(int x, int y) const { draw_entry(picture_entry(), mirrored, x, y); }

void BattleGauge::choose(ClashHand hand)
{
    choice = hand;
    // A hand chosen while the ball still hangs is stored without a flash.
    if (!is_before_start())
        flash = flash_length;
}

void BattleGauge::choose_random() { choose(gauge_hand()); }

void BattleGauge::flash_random() { show_flash(gauge_hand()); }

void BattleGauge::draw_at(int x, int y) const
{
    // The point is the ball's centre on the ground. The plain ball's size is used for every
    // picture, so the anchor does not move when the picture changes.
    draw_picture(x - width_of(ball_entry) / 2, y - height_of(ball_entry) / 2 - height_now());
}

void BattleGauge::tick()
{
    ++ticks;
    if (flash > 0)
        --flash;
}

void BattleGauge::reset()
{
    ticks = 0;
    flash = 0;
    choice = ClashHand::none;
}

void PlayerGauge::draw_at(int x, int y) const
{
    BattleGauge::draw_at(x, y);
    if (is_over())
        return;
    // The arrows surround the hanging position 60 pixels above the ground point and do not follow
    // the bounce.
    const int hint_y = y - drop_height;
    switch (choice) {
    case ClashHand::one:
        draw_left_hint(x, hint_y);
        break;
    case ClashHand::two:
        draw_up_hint(x, hint_y);
        break;
    case ClashHand::three:
        draw_right_hint(x, hint_y);
        break;
    case ClashHand::none:
        // Until a hand is chosen all three arrows show; afterwards only the chosen one remains.
        draw_left_hint(x, hint_y);
        draw_right_hint(x, hint_y);
        draw_up_hint(x, hint_y);
        break;
    }
}

// The arrows point the way of their keys, so they are never mirrored.
void PlayerGauge::draw_left_hint(int x, int y) const
{
    draw_entry(left_hint_entry, false, x - width_of(left_hint_entry) / 2 - hint_offset,
        y - height_of(left_hint_entry) / 2);
}

void PlayerGauge::draw_right_hint(int x, int y) const
{
    draw_entry(right_hint_entry, false, x + hint_offset - width_of(right_hint_entry) / 2,
        y - height_of(right_hint_entry) / 2);
}

void PlayerGauge::draw_up_hint(int x, int y) const
{
    draw_entry(up_hint_entry, false, x - width_of(up_hint_entry) / 2,
        y - height_of(up_hint_entry) / 2 - hint_offset);
}
