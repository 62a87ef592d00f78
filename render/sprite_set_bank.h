#pragma once

#include "render/assets/in_stream.h"
#include "render/picture.h"

#include <cstdint>

// The picture row of a battle figure for a state and a kind: kinds 1 to 4 give rows 0 to 3,
// or rows 4 (kinds 1, 2) and 5 (kinds 3, 4) in states 4 and 5; any other kind gives the state.
int pose_index(int state, int kind);

// A sprite-set frame: a picture with its left-right mirror and the pair over both.
class SpriteFrame : public Picture {
public:
    SpriteFrame()
        : view_(this, &mirrored_)
    {
    }
    void free_surface() override;
    Picture& mirrored() { return mirrored_; }
    const PicturePairView& view() const { return view_; }

private:
    Picture mirrored_;
    PicturePairView view_;
};

// The six sprite sets of the battle monsters: 13 colourings of one shape each, computed from a
// run-length shape, a source picture and the colour table; set 2 also has 64x64 half-size frames.
class SpriteSetBank {
public:
    static constexpr int set_count = 6;
    static constexpr int frame_count = 13;
    static constexpr int frame_side = 128;
    static constexpr int half_set = 2;

    virtual ~SpriteSetBank() = default;

    virtual void free_all();
    // Builds the 13 frames of set s from a shape stream and a 128x128 source picture; false,
    // with the set left empty, for a set number outside 0 to 5, a stream too short to hold
    // its leading count or a source smaller than a frame.
    [[nodiscard]] virtual bool build_set(int set, InStream& shape, const Picture& source);
    // The view of frame j of the set that pose_index (state, kind) names; an empty view
    // (drawing nothing) for a set or frame outside the bank.
    virtual const PicturePair& frame_view(int state, int frame, int kind) const;
    // The k-th half-size pair (primary: the frame, alternate: its mirror); an empty pair
    // outside 0 to 12.
    virtual const PicturePair& half_frame(int k) const;

    SpriteFrame& frame(int set, int frame) { return frames_[set][frame]; }
    OwnedPicturePair& half_pair(int k) { return half_frames_[k]; }

private:
    SpriteFrame frames_[set_count][frame_count];
    OwnedPicturePair half_frames_[frame_count];
};

extern SpriteSetBank sprite_set_bank;
