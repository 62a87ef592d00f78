#pragma once

class Picture;

// The eight 16x16 tiles a window frame is drawn with.
struct FrameStyle {
    const Picture* top_left = nullptr;
    const Picture* top = nullptr;
    const Picture* top_right = nullptr;
    const Picture* left = nullptr;
    const Picture* right = nullptr;
    const Picture* bottom_left = nullptr;
    const Picture* bottom = nullptr;
    const Picture* bottom_right = nullptr;
};

// The three styles over the frame tiles of "qmd.wad" entries 7, 8 and 9.
extern FrameStyle frame_styles[3];
// The style every frame is drawn with: that of entry 7. Null until published.
extern const FrameStyle* current_frame_style;

// Points the three styles at their tile pictures and makes the first one current.
void publish_frame_styles();
