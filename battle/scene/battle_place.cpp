/*
 * Keeps the standing places of a stage and translates between flat indices, columns with rows, and
 * stage coordinates. The grids fix their coordinates at construction and answer null for a
 * position they lack. PlaceSets joins both grids into one index range, and releasing passes down
 * from the sets through the grids to each place, which tells its actors.
 */
#include "battle/scene/battle_place.h"

#include "battle/scene/battle_actor.h"

void BattlePlace::release()
{
    // Both links are copied and cleared before the actors are told, so forget_place already finds
    // this place empty. An actor that is occupant and reserver at once is told twice.
    BattleActor* standing = occupant;
    BattleActor* keeping = reserver;
    occupant = nullptr;
    reserver = nullptr;
    if (standing != nullptr)
        standing->forget_place(this);
    if (keeping != nullptr)
        keeping->forget_place(this);
}

void PlaceGrid::release_all()
{
    for (int i = 0; i < count(); ++i)
        place(i)->release();
}

ThreeByThreeGrid::ThreeByThreeGrid()
{
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            BattlePlace& p = places_[column + 3 * row];
            p.x = 115 + 130 * column;
            p.z = 187 + 135 * row;
        }
}

BattlePlace* ThreeByThreeGrid::place(int index)
{
    return index >= 0 && index < 9 ? &places_[index] : nullptr;
}

BattlePlace* ThreeByThreeGrid::place_at(int column, int row)
{
    if (column < 0 || column > 2 || row < 0 || row > 2)
        return nullptr;
    return &places_[column + 3 * row];
}

namespace {

// Row 0 lacks two places, hence the 2 taken off in later rows: column 0 of row 1 gives 2, column 3
// of row 3 gives 13. The caller must rule out missing corners first, since column 3 of row 0 would
// give 2, another place's index.
int four_row_index(int column, int row) { return row == 0 ? column - 1 : 4 * row + column - 2; }

} // namespace

FourRowGrid::FourRowGrid()
{
    // Row 0 runs over columns 1 and 2 only, at x 180 and 310; the last place lies at x 440, z 525.
    for (int row = 0; row < 4; ++row)
        for (int column = row == 0 ? 1 : 0; column < (row == 0 ? 3 : 4); ++column) {
            BattlePlace& p = places_[four_row_index(column, row)];
            p.x = 50 + 130 * column;
            p.z = 120 + 135 * row;
        }
}

BattlePlace* FourRowGrid::place(int index) { return index >= 0 && index < 14 ? &places_[index] : nullptr; }

BattlePlace* FourRowGrid::place_at(int column, int row)
{
    if (row < 0 || row > 3 || column < 0 || column > 3)
        return nullptr;
    if (row == 0 && (column < 1 || column > 2))
        return nullptr;
    return &places_[four_row_index(column, row)];
}

BattlePlace* PlaceSets::place(int index)
{
    if (index < 0)
        return nullptr;
    if (index < grid_.count())
        return grid_.place(index);
    // Index 9 becomes the four-row grid's 0 and 22 its 13; from 23 on that grid itself answers
    // null.
    return rows_.place(index - grid_.count());
}

void PlaceSets::release_all()
{
    grid_.release_all();
    rows_.release_all();
}

PlaceGrid* PlaceSets::set(int index)
{
    if (index == 0)
        return &grid_;
    if (index == 1)
        return &rows_;
    return nullptr;
}
