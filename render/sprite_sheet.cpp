/*
 * Checks, creates, fills and finishes the surfaces that the sheet decoder writes into. The decoder
 * calls frames_fit, then create_frames, then writes through a FrameWriter and ends with
 * finish_frames. The surfaces stay locked from create_frames to finish_frames, since the writer
 * holds a raw pixel pointer between calls.
 */
#include "render/sprite_sheet.h"

#include <algorithm>

namespace sprite_sheet_detail {

void FrameWriter::start_frame()
{
    x_ = 0;
    y_ = 0;
    cursor_ = pixel_row(pictures_[frame_]->surface(), 0);
}

void FrameWriter::next_row()
{
    x_ = 0;
    if (++y_ < height_) {
        // The row start is looked up again because a surface's pitch may be larger than its width
        // in bytes.
        cursor_ = pixel_row(pictures_[frame_]->surface(), static_cast<int>(y_));
        return;
    }
    y_ = 0;
    // After the last frame the cursor stays null, so callers must not write more than count x
    // width x height pixels.
    cursor_ = nullptr;
    if (++frame_ < count_)
        start_frame();
}

void FrameWriter::put_run(uint32_t colour, uint64_t count)
{
    // With width 10, x_ 7 and count 15 this writes 3, 10 and 2 pixels and leaves x_ at 2.
    while (count > 0) {
        const uint32_t room = width_ - x_;
        const uint32_t now = count < room ? static_cast<uint32_t>(count) : room;
        std::fill_n(cursor_, now, colour);
        cursor_ += now;
        x_ += now;
        count -= now;
        if (x_ == width_)
            next_row();
    }
}

bool frames_fit(Picture* const* pictures, uint32_t count, uint32_t width, uint32_t height)
{
    for (uint32_t k = 0; k < count; ++k) {
        const PictureSizeLimit limit = pictures[k]->size_limit();
        if (width > static_cast<uint32_t>(limit.width) || height > static_cast<uint32_t>(limit.height))
            return false;
    }
    return true;
}

bool create_frames(Picture* const* pictures, uint32_t count, uint32_t width, uint32_t height)
{
    for (uint32_t k = 0; k < count; ++k) {
        pictures[k]->create(static_cast<int>(width), static_cast<int>(height), true);
        if (!pictures[k]->surface()) {
            // Only the pictures before k are locked, but all are emptied.
            for (uint32_t j = 0; j < count; ++j) {
                if (j < k)
                    SDL_UnlockSurface(pictures[j]->surface());
                pictures[j]->free_surface();
            }
            return false;
        }
        SDL_LockSurface(pictures[k]->surface());
    }
    return true;
}

bool finish_frames(Picture* const* pictures, uint32_t count, bool complete)
{
    for (uint32_t k = 0; k < count; ++k) {
        SDL_UnlockSurface(pictures[k]->surface());
        if (!complete)
            pictures[k]->free_surface();
    }
    if (!complete)
        return false;
    for (uint32_t k = 0; k < count; ++k)
        pictures[k]->prepare();
    return true;
}

void report_too_few_frames(uint32_t first, uint32_t count, uint32_t frames)
{
    std::fprintf(
        stderr, "Not enough frames.  first:%u requested count:%u actual count:%u\n", first, count, frames);
}

} // namespace sprite_sheet_detail
