#pragma once

#include "render/picture.h"

// A whole sheet picture held elsewhere, drawn with its top-left corner at a point and
// reporting the fixed size its class gives.
class SizedPictureRef {
public:
    SizedPictureRef(Picture* picture, int width, int height)
        : picture(picture)
        , width_(width)
        , height_(height)
    {
    }
    virtual ~SizedPictureRef() = default;
    virtual int width() const { return width_; }
    virtual int height() const { return height_; }
    virtual void draw(int x, int y) const { picture->draw(x, y); }

    Picture* picture;

private:
    int width_;
    int height_;
};

// A whole sheet picture held elsewhere, drawn with the middle of its bottom edge at a point.
class CentredPictureRef {
public:
    explicit CentredPictureRef(Picture* picture)
        : picture(picture)
    {
    }
    virtual ~CentredPictureRef() = default;
    virtual void draw(int x, int y) const { picture->draw(x - width() / 2, y - height()); }
    virtual int width() const { return picture->width(); }
    virtual int height() const { return picture->height(); }

    Picture* picture;
};
