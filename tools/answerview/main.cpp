// answerview FOLDER: draws each kind of answer box mid-answer, and the on-screen kana
// keyboard, with the built "qmd.wad" and "jad.wad" over a plain background, and writes the
// frames into FOLDER as <name>.bmp.

#include "battle/scene/battle_actor.h"
#include "battle/scene/battle_place.h"
#include "gametypes/trainers/kana_answer_box.h"
#include "gametypes/trainers/kana_key_screen.h"
#include "gametypes/trainers/keyboard_picture.h"
#include "gametypes/trainers/typed_answer_box.h"
#include "learning/study_item.h"
#include "render/assets/data_files.h"
#include "render/draw_target.h"
#include "render/interface_pictures.h"
#include "render/text_font.h"
#include "render/world_graphics.h"
#include "state/hero_state.h"
#include "state/settings.h"
#include "tools/viewer/viewer.h"

#include <SDL/SDL.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// A trainer screen that only holds its boxes.
class Trainer : public AnswerBoxOwner {
public:
    bool is_closed() override { return false; }
    bool show_details() override { return false; }
    void answer_right() override { }
    void answer_wrong() override { }
    void answer_retyped() override { }
    void tick_children() override { }
};

class Item : public StudyItem {
public:
    Item(std::string answer, const Item* other = nullptr)
        : answer_(std::move(answer))
        , other_(other)
    {
    }
    const char* answer() const override { return answer_.c_str(); }
    StudyItem* pick_random_alternative() const override { return const_cast<Item*>(other_); }
    const char* name() const override { return answer_.c_str(); }
    const char* deck_id() const override { return "view"; }

private:
    std::string answer_;
    const Item* other_;
};

// An actor standing where a box is wanted: a box stands at z / 2 + 440 for a point on the
// ground.
class Place : public BattleActor {
public:
    Place(int x, int y)
        : place_(x, 2 * (y - 440), 0)
    {
        anchor_to(&place_);
    }
    void collect(DrawList&) override { }

private:
    BattlePlace place_;
};

// A dusky sky over grass, plain enough that every colour of the boxes shows.
void draw_background()
{
    for (int y = 0; y < 600; ++y) {
        SDL_Rect row { 0, static_cast<Sint16>(y), 800, 1 };
        const int t = y * 255 / 599;
        const uint32_t colour = y < 360 ? (0x20 + t / 8) << 16 | (0x40 + t / 6) << 8 | (0x70 + t / 5)
                                        : 0x30 << 16 | (0x70 - (y - 360) / 8) << 8 | 0x30;
        SDL_FillRect(draw_target, &row, colour);
    }
}

void caption(int x, int y, const char* text) { draw_outlined_text(text_font, x, y, text, 0xFFFFFF80); }

void type(AnswerBox& box, const char* keys)
{
    for (const char* p = keys; *p; ++p)
        box.on_char(static_cast<unsigned char>(*p));
}

void press(AnswerBox& box, int key, int shift = 0)
{
    box.on_key_down(key, shift);
    box.on_char(key);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: answerview FOLDER\n");
        return 2;
    }
    frame_folder = argv[1];
    if (!start_viewer(WorldData::skipped))
        return 1;
    // The keyboard's frame comes from the world data file; without it the board stands alone.
    if (!load_world_wad() || !load_world_graphics())
        std::fprintf(stderr, "no jad.wad: the keyboard is drawn without its frame\n");
    new_hero_state();
    bool ok = true;
    Trainer trainer;

    // Every typed kind, mid-answer, one under the other.
    settings.set_kana_input_mode(false);
    const Item english_other("thousand");
    Item english("ten-thousand", &english_other);
    const Item kana_other(euc("ミズ"));
    Item school(euc("ガッコウ"), &kana_other);
    Item cat(euc("キャット"));
    const Place places[] = { { 560, 80 }, { 560, 150 }, { 560, 220 }, { 560, 290 }, { 560, 360 },
        { 560, 430 }, { 560, 500 }, { 560, 570 } };

    TypedAnswerBox typed(trainer);
    typed.expect(&places[0], &english);
    type(typed, "Ten-thou");
    TypedAnswerBox hinted(trainer);
    hinted.expect(&places[1], &english);
    hero_state.set_word(HeroState::suggestion_accuracy_word, 0); // the suggestion shows another answer
    hinted.on_char('\t');
    SecondAnswerBox second(trainer);
    second.expect(&places[2], &english);
    type(second, "ten-th");
    KanaAnswerBox kana(trainer);
    kana.expect(&places[3], &school);
    type(kana, "gakk");
    KanaAnswerBox kana_hinted(trainer);
    kana_hinted.expect(&places[4], &school);
    kana_hinted.on_char('\t');
    KeyboardAnswerBox guided(trainer);
    guided.expect(&places[5], &school);
    type(guided, "gakko");
    KeyboardAnswerBox off_guide(trainer);
    off_guide.expect(&places[6], &cat);
    type(off_guide, "kiqqqqqkya");
    ShownAnswerBox shown(trainer);
    shown.expect(&places[7], &school);

    draw_background();
    const struct {
        AnswerBox* box;
        const char* label;
    } rows[] = { { &typed, "typed" }, { &hinted, "suggested" }, { &second, "retype" }, { &kana, "kana" },
        { &kana_hinted, "kana hint" }, { &guided, "guided" }, { &off_guide, "off guide" },
        { &shown, "shown" } };
    for (const auto& row : rows) {
        row.box->draw();
        caption(40, row.box->centre_y(), row.label);
    }
    ok = present_and_write_frame("answer_boxes") && ok;

    // Enter on an empty box asks again with "?"; a kana-pair box marks its place in front.
    draw_background();
    TypedAnswerBox asking(trainer);
    asking.expect(&places[0], &english);
    asking.on_char('\r');
    asking.draw();
    caption(40, asking.centre_y(), "empty enter");
    KanaPairAnswerBox pair(trainer);
    pair.expect(&places[1], &school);
    pair.set_marker(&corner_ornament_picture); // a stand-in: the grammar screens choose the marker
    pair.set_decoration_mode(1);
    type(pair, "gakkou");
    pair.draw();
    caption(40, pair.centre_y(), "kana pair");
    ok = present_and_write_frame("answer_boxes_asking") && ok;

    // The retype box in kana input mode after a wrong key: the keyboard marks the key to
    // press (here the voicing mark after カ of ガ).
    settings.set_kana_input_mode(true);
    KeyboardAnswerBox keys(trainer);
    keys.expect(&places[1], &school);
    press(keys, 't');
    press(keys, 'g');
    draw_background();
    keys.draw();
    caption(40, keys.centre_y(), "kana keys");
    ok = present_and_write_frame("keyboard_answer_box") && ok;

    // The keyboard of the kana touch-typing trainer for kana on each layer and the wide key.
    const struct {
        const char* kana;
        const char* name;
    } keyboards[] = { { "ャ", "kana_keyboard_shifted" }, { "タ", "kana_keyboard_plain" },
        { "ム", "kana_keyboard_wide_key" } };
    for (const auto& k : keyboards) {
        const std::string kana_text = euc(k.kana);
        Item key_item(kana_text);
        KanaKeyScreen screen(trainer, KanaKeyRole::retype);
        screen.expect(nullptr, &key_item);
        draw_background();
        screen.draw();
        caption(40, 40, k.name);
        ok = present_and_write_frame(k.name) && ok;
    }
    return ok ? 0 : 1;
}
