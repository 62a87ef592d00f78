/*
 * Shows one entry of a kanji list over a parent screen that goes on being updated and drawn. The
 * stepping keys search for an accepted entry and restart the text there; other characters go to
 * the parent's children. kanji_index ties the parts together: refill builds the text from it and
 * draw frames the same entry in the row of glyphs, so both must see the same value.
 */
#include "shell/windows/kanji_details_window.h"

#include "render/glyph_font.h"
#include "shell/windows/frame_style.h"
#include "shell/windows/framed_text.h"

#include <cstdint>
#include <string>

void KanjiDetailsWindow::open(Screen* below, const KanjiDetailsList* list, int index)
{
    // Only the pointer is kept, so the list must live as long as the window uses it.
    kanji_list = list;
    kanji_index = index;
    open_over(below);
}

void KanjiDetailsWindow::on_char(int character)
{
    if (character == SDLK_LEFT || character == SDLK_RIGHT || character == '\t') {
        const int step = character == SDLK_LEFT ? -1 : 1;
        // The search starts one step away from the shown entry. Only TAB wraps; the arrows stop at
        // the ends.
        const int next = accepted_from(kanji_index + step, step, character == '\t');
        // A result of -1 means no accepted entry. TAB can also come round to the shown entry,
        // whose text is then not restarted.
        if (next >= 0 && next != kanji_index)
            show_entry(next);
        return;
    }
    if (!parent)
        return;
    for (int i = 0; i < parent->child_count(); ++i)
        if (Screen* child = parent->child_at(i))
            child->on_char(character);
}

void KanjiDetailsWindow::update()
{
    if (parent)
        parent->update_tree_secondary();
    TextWindow::update();
}

void KanjiDetailsWindow::draw()
{
    if (parent) {
        // Parent and children are painted before the window, so that it lies on top of them.
        parent->draw();
        for (int i = 0; i < parent->child_count(); ++i)
            if (Screen* child = parent->child_at(i))
                child->draw();
    }
    draw_window();
    extra();
    const int count = kanji_list ? kanji_list->kanji_count() : 0;
    for (int i = 0; i < count; ++i) {
        // Entries stand 64 pixels apart. Entry 2 starts at 64 + 64 + 128 = 256, and its frame of 5
        // tiles at 240, which leaves 16 pixels to the left of a 48-pixel glyph and 16 to the
        // right.
        int x = window_x() + 64 + 64 * i;
        for (const char* p = kanji_list->kanji(i); p && *p != 0;) {
            // A high byte with another after it is a glyph; any other byte draws nothing and only
            // moves on by a space.
            if (static_cast<uint8_t>(*p) >= 0x80 && p[1] != 0) {
                glyph_font.draw_glyph(x, 32, p, 0, 0, nullptr);
                x += glyph_advance;
                p += 2;
            } else {
                x += space_advance;
                ++p;
            }
        }
    }
    if (count > 0)
        draw_tile_frame(current_frame_style, 5, 5, window_x() + 48 + 64 * kanji_index, 16);
}

bool KanjiDetailsWindow::uses_prop_font() const { return true; }

int KanjiDetailsWindow::rows() const { return 8; }

int KanjiDetailsWindow::columns() const { return 30; }

int KanjiDetailsWindow::window_x() const { return 64; }

int KanjiDetailsWindow::window_y() const { return 96; }

bool KanjiDetailsWindow::shows_whole_page() const { return true; }

bool KanjiDetailsWindow::single_page() const { return true; }

void KanjiDetailsWindow::refill()
{
    // Clearing comes before the check, so a missing list or an index out of range leaves the
    // window empty.
    clear_lines();
    if (!kanji_list || kanji_index < 0 || kanji_index >= kanji_list->kanji_count())
        return;
    // Appending a null pointer to a std::string is undefined, so a null text becomes an empty one.
    const auto text_or_empty = [](const char* text) { return text ? text : ""; };
    std::string heading = "  ";
    heading += text_or_empty(kanji_list->keyword(kanji_index));
    heading += " -- ";
    heading += text_or_empty(kanji_list->main_reading(kanji_index));
    add_text(heading.c_str());
    const int notes = kanji_list->note_count(kanji_index);
    for (int k = 0; k < notes; ++k)
        add_text("").add_text(text_or_empty(kanji_list->note(kanji_index, k)));
}

void KanjiDetailsWindow::extra() { draw_corner_ornament(); }

bool KanjiDetailsWindow::member_accepted(int) const { return true; }

int KanjiDetailsWindow::accepted_from(int index, int step, bool wrap) const
{
    const int count = kanji_list ? kanji_list->kanji_count() : 0;
    // Trying at most count entries ends the search even when none is accepted.
    for (int tried = 0; tried < count; ++tried, index += step) {
        // With 5 entries, index 5 becomes 0. Adding count before the second remainder also brings
        // a negative index into range: -1 becomes 4.
        if (wrap)
            index = (index % count + count) % count;
        if (index < 0 || index >= count)
            return -1;
        if (member_accepted(index))
            return index;
    }
    return -1;
}

void KanjiDetailsWindow::show_entry(int index)
{
    // Set before the text is restarted, so that what is built from here on belongs to the new
    // entry.
    kanji_index = index;
    first_page();
    reset_reveal();
}
