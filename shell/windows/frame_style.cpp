/*
 * Fills the style table with pointers to the tile pictures, taken in the order of FrameStyle's
 * members, so reordering either one would swap frame parts.
 */
#include "shell/windows/frame_style.h"

#include "render/interface_pictures.h"

FrameStyle frame_styles[3];
const FrameStyle* current_frame_style = nullptr;

void publish_frame_styles()
{
    for (int style = 0; style < frame_style_count; ++style) {
        const AlphaPicture* tiles = frame_style_pictures[style];
        frame_styles[style] = FrameStyle { &tiles[0], &tiles[1], &tiles[2], &tiles[3], &tiles[4], &tiles[5],
            &tiles[6], &tiles[7] };
    }
    current_frame_style = &frame_styles[0];
}
