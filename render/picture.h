#pragma once

#include "render/surface.h"

#include <cstdint>
#include <memory>

// Whether every per-pixel alpha picture is made opaque (the picture-format setting); the
// settings owner keeps it up to date.
bool opaque_pictures_forced();
void set_opaque_pictures_forced(bool forced);

// The largest frame that a picture of a kind takes from a data file, from the kind's use;
// a sheet with larger frames is refused before any surface is made.
struct PictureSizeLimit {
    int width;
    int height;
};

// Pictures are drawn on the 800x600 frame; the largest, the 864x1000 sweep, moves across it.
constexpr PictureSizeLimit picture_size_limit = { 1024, 1024 };
// A scaled picture is drawn at four times its size (200x150 fills the frame); its 4x copy
// then stays within the limit of every picture.
constexpr PictureSizeLimit scaled_picture_size_limit = { 256, 256 };

// The owner of one 32-bit surface (none while the picture is empty).
class Picture {
public:
    Picture() = default;
    Picture(int width, int height, bool with_alpha);
    virtual ~Picture() = default;
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    // Drawing onto the current draw target; SDL clips to both surfaces.
    virtual void draw(int x, int y) const;
    virtual void draw_part(int x, int y, int sx, int sy, int sw, int sh) const;
    // Drawing onto another picture.
    virtual void draw_onto(Picture& picture, int x, int y) const;
    virtual void draw_part_onto(Picture& picture, int x, int y, int sx, int sy, int sw, int sh) const;
    virtual int width() const;
    virtual int height() const;
    virtual void free_surface();
    // The step run after the pixels were decoded; plain pictures keep them as they are.
    virtual void prepare() { }
    // The largest frame this kind decodes.
    virtual PictureSizeLimit size_limit() const { return picture_size_limit; }

    // Becomes a copy of the rectangle of the sheet, converted as keep_alpha and the
    // settings ask.
    void init_from_sheet(Picture& sheet, int sx, int sy, int width, int height, bool keep_alpha);
    // Alpha conversion when keep_alpha is set and opaque pictures are not forced, else
    // display conversion; true only when the surface was replaced.
    bool convert_for_display(bool keep_alpha);
    // Conversion to the draw target's format, blitted by copying.
    bool convert_to_display_format();
    // Conversion to 32-bit ARGB, blended by its per-pixel alpha.
    bool convert_to_alpha_format();
    // Display conversion when the settings force opaque pictures, else alpha conversion.
    void apply_alpha_rule();

    SDL_Surface* surface() const { return surface_.get(); }
    // Takes ownership of the surface, freeing the old one.
    void set_surface(SurfaceHandle surface) { surface_ = std::move(surface); }
    // Replaces the surface by a new one of the given size.
    void create(int width, int height, bool with_alpha);

private:
    SurfaceHandle surface_;
};

// Converted to the display format after decoding.
class OpaquePicture : public Picture {
public:
    void prepare() override { convert_to_display_format(); }
};

// Kept with per-pixel alpha after decoding unless the settings force opaque pictures.
class AlphaPicture : public Picture {
public:
    void prepare() override { apply_alpha_rule(); }
};

// Kept 32-bit ARGB as decoded, as a sampling source.
class RawPicture : public Picture { };

// An 800x600 picture without alpha, for screen snapshots.
class ScreenPicture : public Picture {
public:
    ScreenPicture();
};

// Base of the composite kinds, whose prepare computes their extra pictures.
class PreparedPicture : public Picture { };

// A picture with its 2x and 4x enlargements, all in display format.
class ScaledPicture : public PreparedPicture {
public:
    void prepare() override;
    void free_surface() override;
    PictureSizeLimit size_limit() const override { return scaled_picture_size_limit; }
    const Picture& twice() const { return twice_; }
    const Picture& four_times() const { return four_times_; }

private:
    Picture twice_;
    Picture four_times_;
};

// Two pictures behind one drawing interface; drawing uses the primary one.
class PicturePair {
public:
    virtual ~PicturePair() = default;
    virtual void draw(int x, int y) const;
    virtual void draw_part(int x, int y, int sx, int sy, int sw, int sh) const;
    virtual void draw_onto(Picture& picture, int x, int y) const;
    virtual void draw_part_onto(Picture& picture, int x, int y, int sx, int sy, int sw, int sh) const;
    virtual int width() const;
    virtual int height() const;
    virtual Picture* primary() const = 0;
    virtual Picture* alternate() const = 0;
};

// A pair of pictures owned elsewhere.
class PicturePairView : public PicturePair {
public:
    PicturePairView() = default;
    PicturePairView(Picture* primary, Picture* alternate)
        : primary_(primary)
        , alternate_(alternate)
    {
    }
    Picture* primary() const override { return primary_; }
    Picture* alternate() const override { return alternate_; }
    virtual void set(Picture* primary, Picture* alternate);

private:
    Picture* primary_ = nullptr;
    Picture* alternate_ = nullptr;
};

// Two embedded pictures, A then B; B is the primary one.
class OwnedPicturePair : public PicturePair {
public:
    Picture* primary() const override { return &b_; }
    Picture* alternate() const override { return &a_; }
    virtual void free_surfaces();
    Picture& a() { return a_; }
    Picture& b() { return b_; }

private:
    mutable Picture a_;
    mutable Picture b_;
};

// A picture with a left-right mirrored copy; the pair offers (itself, the mirror).
class MirroredPicture : public PreparedPicture {
public:
    // The pair is valid from the start: a picture whose decoding failed is drawn as empty.
    MirroredPicture()
        : view_(this, &mirrored_)
    {
    }
    void prepare() override;
    void free_surface() override;
    const Picture& mirrored() const { return mirrored_; }
    const PicturePairView& pair() const { return view_; }

private:
    Picture mirrored_;
    PicturePairView view_;
};

// Makes the destination a 2x enlargement of the source, odd rows and columns halfway
// between their neighbours; an empty source leaves the destination empty.
[[nodiscard]] bool upscale_2x(Picture& destination, const Picture& source);

// Fills the destination with the source turned a quarter turn clockwise; false, touching
// nothing, unless the destination is the source's size turned.
[[nodiscard]] bool rotate_quarter_turn(Picture& destination, const Picture& source);
