#pragma once

#include "base/euc_text.h"
#include "gametypes/trainers/kana_keyboard.h"
#include "render/picture.h"

#include <array>

// The on-screen kana keyboard: a generated board of key outlines and, per key, a cap that
// shows its label and its kana. The board is drawn with the label of every key; the key to
// press shows its cap, with both Shift keys when its kana is on the shifted layer.
class KeyboardPicture : public Picture {
public:
    static constexpr int board_width = 765;
    static constexpr int board_height = 255;
    static constexpr int cap_size = 48;
    static constexpr int left_shift_width = 108;
    static constexpr int right_shift_width = 140;
    // x offsets of the four rows of keys.
    static constexpr int row_offsets[kana_keyboard_row_count] = { 0, 75, 85, 110 };

    ~KeyboardPicture() override;

    // Generates the board and draws every cap, once per program run: needs video (the
    // pictures take the display's format) and the fonts of the interface data file.
    void prepare_key_caps();
    bool key_caps_prepared() const { return prepared; }
    void free_key_picture(Picture& picture) { picture.free_surface(); }

    std::array<Picture, 13> row_0_caps;
    std::array<Picture, 13> row_1_caps;
    std::array<Picture, 11> row_2_caps;
    std::array<Picture, 10> row_3_caps;
    // The caps of row r, key by key.
    Picture* const key_caps[kana_keyboard_row_count]
        = { row_0_caps.data(), row_1_caps.data(), row_2_caps.data(), row_3_caps.data() };
    Picture wide_key_cap;
    Picture left_shift_cap;
    Picture right_shift_cap;

private:
    void generate_board();
    void draw_cap(Picture& cap, const KanaKeyboardKey& key);
    bool prepared = false;
};

extern KeyboardPicture keyboard_pictures;

// The keyboard's caps, prepared at the first call of a program run.
void prepare_kana_keyboard();
// Draws the keyboard onto the draw target with the key of the kana code marked, and the
// frame of the world data file over it while that is loaded. A code no key gives (0, a
// hiragana) shows the labels only.
void draw_kana_keyboard(GlyphCode code);
