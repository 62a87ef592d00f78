/*
 * Builds the picture tables for walking figures and props at compile time and picks the walking
 * frame to draw. The tables hold addresses only, so they stay valid when a session loads surfaces
 * into the pictures. Drawing combines the shared step phase with the facing to index a table.
 */
#include "world/frame_tables.h"

#include "render/world_graphics.h"

namespace {

// Walking sets 0 and 1 of the world pictures are entries 308 and 309; the people follow.
constexpr int first_person_set = 2;
constexpr int archbaron_set = 1;

// Look n sits two sets further on: look 36 points at walking set 38.
constexpr std::array<std::array<const Picture*, 8>, person_look_count> person_tables()
{
    std::array<std::array<const Picture*, 8>, person_look_count> tables {};
    for (int look = 0; look < person_look_count; ++look)
        for (int frame = 0; frame < 8; ++frame)
            tables[look][frame] = &walking_set_pictures[first_person_set + look][frame];
    return tables;
}

constexpr std::array<std::array<const Picture*, 2>, prop_look_count> prop_tables()
{
    std::array<std::array<const Picture*, 2>, prop_look_count> tables {};
    for (int look = 0; look < prop_look_count; ++look)
        for (int frame = 0; frame < 2; ++frame)
            tables[look][frame] = &two_frame_set_pictures[look][frame];
    return tables;
}

constexpr std::array<const Picture*, 8> archbaron_table()
{
    std::array<const Picture*, 8> table {};
    for (int frame = 0; frame < 8; ++frame)
        table[frame] = &walking_set_pictures[archbaron_set][frame];
    return table;
}

} // namespace

// The header's extern declarations give these tables external linkage; constexpr alone would make
// them local to this unit.
constexpr std::array<std::array<const Picture*, 8>, person_look_count> character_frame_tables
    = person_tables();
constexpr std::array<std::array<const Picture*, 2>, prop_look_count> prop_frame_tables = prop_tables();
constexpr std::array<const Picture*, 8> archbaron_frame_table = archbaron_table();

void draw_walking_frame(FrameTable table, uint32_t step_counter, Direction facing, int x, int y)
{
    if (!table || !is_direction(facing))
        return;
    // Facing down is number 2, so at step counter 40 the phase is 1 and the entry is 1 + 4 - 2 =
    // 3.
    if (const Picture* picture = table[frame_phase(step_counter) + 2 * direction_number(facing) - 2])
        picture->draw(x, y);
}
