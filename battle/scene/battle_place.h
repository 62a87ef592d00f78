#pragma once

#include "battle/scene/ground.h"

#include <cstdint>

class BattleActor;

// One place on the stage for at most one actor: the occupant stands there, the reserver keeps
// it while away. Actors know their places too; both sides of a link change together.
class BattlePlace {
public:
    BattlePlace() = default;
    BattlePlace(int32_t x, int32_t z, int32_t height)
        : x(x)
        , z(z)
        , height(height)
    {
    }
    virtual ~BattlePlace() = default;
    BattlePlace(const BattlePlace&) = delete;
    BattlePlace& operator=(const BattlePlace&) = delete;

    virtual GroundPoint position() const { return { x, z, height }; }
    // The ranges of the random offsets an actor standing here receives.
    virtual int32_t spread_x() const { return 14; }
    virtual int32_t spread_z() const { return 14; }
    virtual int32_t spread_height() const { return 0; }
    virtual bool is_occupied() const { return occupant != nullptr; }
    // Neither stood on nor reserved.
    virtual bool is_free() const { return occupant == nullptr && reserver == nullptr; }
    // Clears occupant and reserver, and their links to this place.
    virtual void release();

    BattleActor* occupant = nullptr;
    BattleActor* reserver = nullptr;
    int32_t x = 0;
    int32_t z = 0;
    int32_t height = 0;
};

// A fixed array of places.
class PlaceGrid {
public:
    virtual ~PlaceGrid() = default;
    virtual int count() const = 0;
    // None outside 0 .. count - 1.
    virtual BattlePlace* place(int index) = 0;
    virtual void release_all();
    // None for a column or row the grid lacks.
    virtual BattlePlace* place_at(int column, int row) = 0;
};

// Nine places in three columns and three rows: x 115 + 130c, z 187 + 135r, index c + 3r.
class ThreeByThreeGrid : public PlaceGrid {
public:
    ThreeByThreeGrid();
    int count() const override { return 9; }
    BattlePlace* place(int index) override;
    BattlePlace* place_at(int column, int row) override;

private:
    BattlePlace places_[9];
};

// Fourteen places: row 0 has columns 1 and 2 only, rows 1 to 3 columns 0 to 3; x 50 + 130c,
// z 120 + 135r; row 0 gives indices 0 and 1, the rest 4r + c - 2.
class FourRowGrid : public PlaceGrid {
public:
    FourRowGrid();
    int count() const override { return 14; }
    BattlePlace* place(int index) override;
    BattlePlace* place_at(int column, int row) override;

private:
    BattlePlace places_[14];
};

// Both grids of a layout as one set, the 3x3 grid first.
class PlaceSets {
public:
    virtual ~PlaceSets() = default;
    virtual int total_count() const { return grid_.count() + rows_.count(); }
    virtual BattlePlace* place(int index);
    virtual void release_all();
    virtual int set_count() const { return 2; }
    virtual PlaceGrid* set(int index);
    virtual PlaceGrid& grid_set() { return grid_; }
    virtual PlaceGrid& rows_set() { return rows_; }

private:
    ThreeByThreeGrid grid_;
    FourRowGrid rows_;
};
