#pragma once

// The geometry of a part of a screen against which other parts can be placed: its size, its
// position and its edges. Answer boxes and eased text items carry it.
class ScreenWidget {
public:
    virtual ~ScreenWidget() = default;

    virtual int width() const = 0;
    virtual int height() const = 0;
    // The edges the part would have with its position at x or y.
    virtual int left_at(int x) const { return x; }
    virtual int top_at(int y) const { return y; }
    virtual int right_at(int x) const { return x + width(); }
    virtual int bottom_at(int y) const { return y + height(); }
    virtual int x() const = 0;
    virtual int y() const = 0;
    virtual int left() const { return x(); }
    virtual int top() const { return y(); }
    virtual int right() const { return x() + width(); }
    virtual int bottom() const { return y() + height(); }
};
