/*
 * Runs the direction helpers over the numbers 0 to 5, so the ends of the numbering and a number
 * that is no direction are covered with the four real ones. Turns are compared through
 * direction_number with a table of results, steps as signed offsets.
 */
#include "base/direction.h"

#include <gtest/gtest.h>

namespace {

TEST(Directions, TurnsAndStepsFollowTheNumbering)
{
    struct Row {
        Direction (*function)(Direction);
        int results[6]; // for the numbers 0..5; 5 is no direction
    };
    // Opposites add up to 5, so 1 pairs with 4 and 2 with 3. Turning left runs round 1, 2, 4, 3
    // and back to 1; turning right runs the same ring backwards.
    const Row rows[] = {
        { opposite_direction, { 0, 4, 3, 2, 1, 0 } },
        { turn_left, { 0, 2, 4, 1, 3, 0 } },
        { turn_right, { 0, 3, 1, 4, 2, 0 } },
    };
    for (const Row& row : rows)
        for (int number = 0; number <= 5; ++number)
            EXPECT_EQ(direction_number(row.function(static_cast<Direction>(number))), row.results[number])
                << number;
    for (int number = 0; number <= 5; ++number) {
        const Direction direction = direction_from_number(number);
        EXPECT_EQ(is_horizontal(direction), number == 1 || number == 4);
        EXPECT_EQ(is_vertical(direction), number == 2 || number == 3);
    }
    EXPECT_EQ(direction_from_number(5), Direction::none);
    EXPECT_EQ(direction_from_number(-1), Direction::none);
    EXPECT_EQ(direction_dx(Direction::left, 3), -3);
    EXPECT_EQ(direction_dx(Direction::right, 3), 3);
    EXPECT_EQ(direction_dx(Direction::down, 3), 0);
    // y grows downwards, so a step down is the positive one.
    EXPECT_EQ(direction_dy(Direction::down, 3), 3);
    EXPECT_EQ(direction_dy(Direction::up, 3), -3);
    EXPECT_EQ(direction_dy(Direction::none, 3), 0);
}

} // namespace
