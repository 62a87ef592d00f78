#pragma once

// The four directions of facings, direction keys and movement tables. Files and tables
// keep the numbers.
enum class Direction : int { none = 0, left = 1, down = 2, up = 3, right = 4 };

constexpr int direction_number(Direction direction) { return static_cast<int>(direction); }

// The direction of a stored number; none for anything outside 1 to 4.
constexpr Direction direction_from_number(int number)
{
    return number >= 1 && number <= 4 ? static_cast<Direction>(number) : Direction::none;
}

constexpr bool is_direction(Direction direction) { return direction != Direction::none; }

// Each of these gives none for none.
constexpr Direction opposite_direction(Direction direction)
{
    constexpr Direction table[5]
        = { Direction::none, Direction::right, Direction::up, Direction::down, Direction::left };
    return table[direction_number(direction_from_number(direction_number(direction)))];
}

constexpr Direction turn_left(Direction direction)
{
    constexpr Direction table[5]
        = { Direction::none, Direction::down, Direction::right, Direction::left, Direction::up };
    return table[direction_number(direction_from_number(direction_number(direction)))];
}

constexpr Direction turn_right(Direction direction)
{
    constexpr Direction table[5]
        = { Direction::none, Direction::up, Direction::left, Direction::right, Direction::down };
    return table[direction_number(direction_from_number(direction_number(direction)))];
}

constexpr bool is_horizontal(Direction direction)
{
    return direction == Direction::left || direction == Direction::right;
}

constexpr bool is_vertical(Direction direction)
{
    return direction == Direction::down || direction == Direction::up;
}

// The step of a move of distance in the direction, along x and along y (y grows downwards).
constexpr int direction_dx(Direction direction, int distance)
{
    return direction == Direction::left ? -distance : direction == Direction::right ? distance : 0;
}

constexpr int direction_dy(Direction direction, int distance)
{
    return direction == Direction::down ? distance : direction == Direction::up ? -distance : 0;
}
