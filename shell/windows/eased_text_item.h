#pragma once

#include "shell/windows/screen_widget.h"

// The height a text takes in a balloon: 24 pixels per two-byte character and 6 per space,
// up to the end or the first other single byte.
int eased_text_length(const char* text);
// The width of a caption: 48 per two-byte character and 12 per space, measured alike.
int caption_text_length(const char* text);

// A short text (in a balloon or banner) that glides to its resting place: every new anchor or
// position starts a move of 10 steps along a quarter ellipse, horizontally slow at first and
// vertically fast, from where the item is drawn at that moment. Its x is its horizontal centre
// and its y its bottom edge. A hosted item is placed by its host and never moves.
class EasedTextItem : public ScreenWidget {
public:
    int left() const override { return x() - width() / 2; }
    int top() const override { return y() - height(); }
    int right() const override { return x() + width() / 2; }
    int bottom() const override { return y(); }
    // Where the item is drawn now: on its path while it moves, else at its target.
    int x() const override;
    int y() const override;

    virtual void draw_at(int x, int y) = 0;
    virtual void attach_to_host(ScreenWidget* new_host);
    // A move from where the item is drawn now, at step 1; the item leaves its host.
    virtual void start_move();
    virtual int default_offset_x() const { return -112; }
    virtual int default_offset_y() const { return 150; }
    // Rests against the widget with the default offsets.
    virtual void anchor_to(ScreenWidget* widget);
    virtual int place_offset_x() const { return default_offset_x(); }
    virtual int place_offset_y() const { return default_offset_y(); }
    // Rests at a free position (plus the place offsets).
    virtual void place_at(int new_x, int new_y);
    // Changes the offsets without starting a move.
    virtual void set_offset(int dx, int dy);
    virtual int resting_x() const;
    virtual int resting_y() const;
    // The resting place kept off the anchor and inside the top of the frame.
    virtual int target_x() const;
    virtual int target_y() const;
    virtual int step_count() const { return 10; }
    virtual bool is_moving() const;
    virtual void draw();
    // One step further while moving; the owner calls it once per update.
    virtual void advance();
    // The item keeps the pointer; the text is not copied.
    virtual void set_text(const char* new_text);

    ScreenWidget* host = nullptr;
    ScreenWidget* anchor = nullptr;
    int base_x = 0;
    int base_y = 0;
    int offset_x = 0;
    int offset_y = 0;
    int start_x = 0;
    int start_y = 0;
    // A new item rests where it is placed.
    int step = 10;
    const char* text = nullptr;
    const char* second_text = nullptr;
};
