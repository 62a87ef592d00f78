#pragma once

#include "shell/screens/screen.h"

#include <cstdint>

class Picture;

// The hands of the three-way game: 1 beats 2, 2 beats 3, 3 beats 1.
enum class ClashHand : int32_t { none = 0, one = 1, two = 2, three = 3 };

enum class ClashWinner : int32_t { draw = 0, first = 1, second = 2 };

// Which hand wins; no hand loses to any hand, equal hands are a draw.
ClashWinner clash_result(ClashHand a, ClashHand b);
// 1, 2 or 3, each with chance 1/3.
ClashHand random_clash_move();
// The hand of a stored number; none for anything outside 1 to 3.
constexpr ClashHand clash_hand(int32_t number)
{
    return number >= 1 && number <= 3 ? static_cast<ClashHand>(number) : ClashHand::none;
}

// The ball of one side of the three-way game: it hangs until the start, then bounces three
// times and lands for the last time at the end; the side shows its hand in it, flashing when
// the hand is new.
class BattleGauge {
public:
    static constexpr int32_t start_tick = ticks_per_30th * 20;
    static constexpr int32_t drop_height = 60;
    static constexpr int32_t bounce_period = ticks_per_30th * 20;
    static constexpr int32_t bounce_count = 3;
    static constexpr int32_t end_tick = start_tick + bounce_period * bounce_count - bounce_period / 2;
    static constexpr int32_t flash_length = ticks_per_30th * 6;
    // Entries of jad.wad.
    static constexpr int ball_entry = 193;

    explicit BattleGauge(bool mirrored = false)
        : mirrored(mirrored)
    {
    }
    virtual ~BattleGauge() = default;

    // The ticks into the current bounce, folded so that 0 is the top and half a period the
    // ground.
    int32_t bounce_phase() const;
    bool is_before_start() const { return ticks < start_tick; }
    bool is_over() const { return ticks >= end_tick; }
    bool is_running() const { return !is_before_start() && !is_over(); }
    int32_t bounce_height() const;
    // Pixels above its point: 60 before the start, 0 once over.
    int32_t height_now() const;
    bool is_flashing() const { return flash > 0; }
    // The entry shown now.
    int picture_entry() const;
    const Picture* picture() const;
    void draw_picture(int x, int y) const;
    void show_flash(ClashHand) { flash = flash_length; }
    void choose(ClashHand hand);
    void choose_random();
    void flash_random();
    int32_t remaining() const { return ticks < end_tick ? end_tick - ticks : 0; }
    bool has_choice() const { return choice != ClashHand::none; }
    virtual void draw_at(int x, int y) const;
    void tick();
    void reset();

    int32_t ticks = 0;
    bool mirrored;
    ClashHand choice = ClashHand::none;
    int32_t flash = 0;
};

// The player's ball: drawn mirrored, with arrows for the keys until the time is over.
class PlayerGauge : public BattleGauge {
public:
    static constexpr int hint_offset = 50;
    static constexpr int left_hint_entry = 198;
    static constexpr int up_hint_entry = 205;
    static constexpr int right_hint_entry = 202;

    PlayerGauge()
        : BattleGauge(true)
    {
    }
    void draw_at(int x, int y) const override;
    // Around the point the hints stand by.
    void draw_left_hint(int x, int y) const;
    void draw_right_hint(int x, int y) const;
    void draw_up_hint(int x, int y) const;
};
