/*
 * Builds the pictures of the kana keyboard once and composes them on the draw target. Preparation
 * makes a transparent board of outlines and one opaque-coloured cap per key; a drawing then lays
 * down the board, a label or a cap on each key, the Shift caps if needed, and the world frame on
 * top. The shared keyboard_pictures object holds the pictures and the flag that they are ready,
 * and drawing prepares them itself, so callers need no separate call first.
 */
#include "gametypes/trainers/keyboard_picture.h"

#include "render/draw_target.h"
#include "render/glyph_font.h"
#include "render/surface.h"
#include "render/text_font.h"
#include "render/world_graphics.h"

KeyboardPicture keyboard_pictures;

namespace {

constexpr uint32_t outline_colour = 0xFFFFFFFF;
constexpr uint32_t cap_colour = 0xFF000000;
constexpr uint32_t label_colour = 0xFFFFFFFF;

// Where the board and its keys stand on the frame.
constexpr int board_x = 17;
constexpr int board_y = 320;
constexpr int first_key_y = 321;
constexpr int key_pitch = 51;
constexpr int first_key_x = 18;
constexpr int wide_key_row = 1;
constexpr int wide_key_index = 12;
constexpr int wide_key_x = 730;
constexpr int wide_key_y = 372;
constexpr int left_shift_x = 18;
constexpr int right_shift_x = 638;
constexpr int shift_y = 474;
// The keyboard trainer's frame in the world data file, drawn over the keyboard.
constexpr int keyboard_frame_entry = 206;

// The board's rows of keys: a first key from x = 0, then keys 50 wide at every 51 pixels
// from its right, then a last key up to x = 761; and the bottom row of five keys.
constexpr int key_size = 50; // keys are 50 pixels high, and 50 wide but for the wide ones
// The last pixel column of a row, counted as part of the key: the last key of row 0 is 761 - 662 +
// 1 = 100 wide.
constexpr int board_row_end = 761;
struct BoardRow {
    int first_width;
    int count;
    int last_x;
};
// In row 0 the repeated keys start at 50 + 51 * k, so the twelfth covers 611 to 660 and the last
// key starts at 662.
constexpr BoardRow board_rows[kana_keyboard_row_count]
    = { { 50, 12, 662 }, { 75, 12, 687 }, { 85, 11, 646 }, { 110, 10, 620 } };
struct BoardKey {
    int x;
    int width;
};
constexpr BoardKey bottom_row_keys[] = { { 0, 75 }, { 127, 75 }, { 203, 358 }, { 562, 75 }, { 689, 75 } };

// Writes straight into pixel memory with no bounds check of its own, so the rectangle must lie
// inside the surface and the caller must hold the lock.
void outline_rectangle(SDL_Surface* surface, int x, int y, int width, int height)
{
    for (int column = x; column < x + width; ++column) {
        pixel_row(surface, y)[column] = outline_colour;
        pixel_row(surface, y + height - 1)[column] = outline_colour;
    }
    for (int row = y; row < y + height; ++row) {
        pixel_row(surface, row)[x] = outline_colour;
        pixel_row(surface, row)[x + width - 1] = outline_colour;
    }
}

// Draws onto a picture through the draw target, putting the old target back.
class DrawOnto {
public:
    // The old target is saved before it is replaced, and the destructor restores it on leaving the
    // scope. Copying is deleted because a copy would restore the target a second time.
    explicit DrawOnto(Picture& picture)
        : previous_(draw_target)
    {
        set_draw_target(picture.surface());
    }
    ~DrawOnto() { set_draw_target(previous_); }
    DrawOnto(const DrawOnto&) = delete;
    DrawOnto& operator=(const DrawOnto&) = delete;

private:
    SDL_Surface* previous_;
};

void fill(Picture& picture, uint32_t colour)
{
    // A null rectangle makes SDL fill the whole surface; a picture without a surface is left
    // alone.
    if (picture.surface())
        SDL_FillRect(picture.surface(), nullptr, colour);
}

void draw_label(Picture& picture, const char* text, int x, int y)
{
    if (!picture.surface())
        return;
    const DrawOnto onto(picture);
    draw_outlined_text(text_font, x, y, text, label_colour);
}

// In rows 1 to 3 a 48-pixel cap starts one pixel inside its 50-pixel outline: key 2 of row 1 has
// its outline at 17 + 75 + 102 = 194 and its cap at 102 + 75 + 18 = 195.
int key_x(int row, int index) { return key_pitch * index + KeyboardPicture::row_offsets[row] + first_key_x; }

int row_y(int row) { return first_key_y + key_pitch * row; }

} // namespace

KeyboardPicture::~KeyboardPicture()
{
    // The cap arrays are members and still exist while the destructor body runs, so the pointers
    // in key_caps are valid here.
    for (int r = 0; r < kana_keyboard_row_count; ++r)
        for (int k = 0; k < kana_keyboard_row_lengths[r]; ++k)
            free_key_picture(key_caps[r][k]);
    free_key_picture(wide_key_cap);
    free_key_picture(left_shift_cap);
    free_key_picture(right_shift_cap);
    free_surface();
}

void KeyboardPicture::generate_board()
{
    create(board_width, board_height, true);
    SDL_Surface* board = surface();
    if (!board)
        return;
    SDL_FillRect(board, nullptr, 0x00000000);
    // The outlines are written directly to the pixels, which SDL allows only under a lock on
    // surfaces that need one; the SDL fill is finished before it.
    SDL_LockSurface(board);
    for (int r = 0; r < kana_keyboard_row_count; ++r) {
        const BoardRow& row = board_rows[r];
        const int y = key_pitch * r;
        outline_rectangle(board, 0, y, row.first_width, key_size);
        for (int k = 0; k < row.count; ++k)
            outline_rectangle(board, row.first_width + key_pitch * k, y, key_size, key_size);
        outline_rectangle(board, row.last_x, y, board_row_end - row.last_x + 1, key_size);
    }
    for (const BoardKey& key : bottom_row_keys)
        outline_rectangle(board, key.x, key_pitch * kana_keyboard_row_count, key.width, key_size);
    SDL_UnlockSurface(board);
}

void KeyboardPicture::draw_cap(Picture& cap, const KanaKeyboardKey& key)
{
    cap.create(cap_size, cap_size, true);
    fill(cap, cap_colour);
    const char label[2] = { key.label, 0 };
    draw_label(cap, label, 4, 4);
    char kana[3];
    const GlyphCode plain = unshifted_kana(key);
    const GlyphCode shifted = shifted_kana(key);
    // The plain kana stands at the lower right and the shifted one above it, drawn only where it
    // differs, so a key with one kana does not show it twice. Both use the same buffer, so the
    // first glyph must be drawn before the second is converted.
    if (shifted != plain)
        glyph_font.draw_glyph(cap_size - 24, 0, code_to_string(shifted, kana), 1, 0, &cap);
    glyph_font.draw_glyph(cap_size - 24, cap_size - 24, code_to_string(plain, kana), 1, 0, &cap);
    cap.convert_to_display_format();
}

void KeyboardPicture::prepare_key_caps()
{
    // Makes repeated calls cheap, which lets draw_kana_keyboard() call this on each drawing.
    if (prepared)
        return;
    generate_board();
    // The board's keys stay transparent, so the scene shows through all but the marked key.
    apply_alpha_rule();
    for (int r = 0; r < kana_keyboard_row_count; ++r)
        for (int k = 0; k < kana_keyboard_row_lengths[r]; ++k)
            draw_cap(key_caps[r][k], kana_keyboard_rows[r][k]);
    wide_key_cap.create(cap_size, cap_size, true);
    fill(wide_key_cap, cap_colour);
    wide_key_cap.convert_to_display_format();
    for (Picture* shift : { &left_shift_cap, &right_shift_cap }) {
        shift->create(shift == &left_shift_cap ? left_shift_width : right_shift_width, cap_size, true);
        fill(*shift, cap_colour);
        draw_label(*shift, "Shift", 4, 4);
        shift->convert_to_display_format();
    }
    prepared = true;
}

void prepare_kana_keyboard() { keyboard_pictures.prepare_key_caps(); }

void draw_kana_keyboard(GlyphCode code)
{
    KeyboardPicture& keyboard = keyboard_pictures;
    keyboard.prepare_key_caps();
    keyboard.draw(board_x, board_y);
    const auto draw_cap_of = [&](int r, int k) {
        // This key is wider than a cap. The blank cap goes first, covering 730 to 777, and the
        // lettered one at 705 then overlaps its left part; in the other order the blank would hide
        // the kana.
        if (r == wide_key_row && k == wide_key_index)
            keyboard.wide_key_cap.draw(wide_key_x, wide_key_y);
        keyboard.key_caps[r][k].draw(key_x(r, k), row_y(r));
    };
    bool found = false;
    for (int r = 0; r < kana_keyboard_row_count; ++r)
        for (int k = 0; k < kana_keyboard_row_lengths[r]; ++k) {
            const KanaKeyboardKey& key = kana_keyboard_rows[r][k];
            // Code 0 means no key to mark, so it must not match a key whose kana code is 0. The
            // loop runs on after a match because the remaining keys still need their labels.
            if (code != 0 && unshifted_kana(key) == code) {
                found = true;
                draw_cap_of(r, k);
            } else {
                const char label[2] = { key.label, 0 };
                draw_outlined_text(text_font, key_x(r, k) + 4, row_y(r) + 4, label, label_colour);
            }
        }
    // The shifted layer is searched only when no plain kana matched, so a kana found on both
    // layers is shown without Shift. The caps drawn here go over the labels of the first pass.
    if (!found && code != 0) {
        bool shifted_found = false;
        for (int r = 0; r < kana_keyboard_row_count; ++r)
            for (int k = 0; k < kana_keyboard_row_lengths[r]; ++k)
                if (shifted_kana(kana_keyboard_rows[r][k]) == code) {
                    shifted_found = true;
                    draw_cap_of(r, k);
                }
        if (shifted_found) {
            keyboard.left_shift_cap.draw(left_shift_x, shift_y);
            keyboard.right_shift_cap.draw(right_shift_x, shift_y);
        }
    }
    // Drawn last so that the frame lies over the keyboard.
    if (world_graphics_loaded)
        if (Picture* frame = world_picture(keyboard_frame_entry))
            frame->draw(0, 0);
}
