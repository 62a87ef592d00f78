// questionview FOLDER: launches one question of every kind of trainer screen into its screen
// over a battle stage, the slime that asks it in front of the hero, types part of an answer and
// writes each frame into FOLDER as <name>.bmp, with contact_sheet.bmp of all frames at half size.

#include "base/kana_romaji_table.h"
#include "base/random_range.h"
#include "battle/scene/battle_stage.h"
#include "gametypes/trainers/trainer_screens.h"
#include "learning/kana_decks.h"
#include "learning/kana_recognition_deck.h"
#include "learning/kana_word_decks.h"
#include "learning/kanji_decks.h"
#include "learning/study_tables.h"
#include "learning/vocabulary_decks.h"
#include "learning/word_decks.h"
#include "render/draw_target.h"
#include "render/graphics_resources.h"
#include "render/interface_pictures.h"
#include "render/text_font.h"
#include "shell/screens/run_state.h"
#include "state/hero_state.h"
#include "state/settings.h"
#include "tools/viewer/viewer.h"

#include <SDL/SDL.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Each step runs update before animate, the same order for every tick, so a count of 45 means 45
// logic steps with 45 animation steps between them.
void tick(BattleStage& stage, int count)
{
    for (int i = 0; i < count; ++i) {
        stage.update();
        stage.animate();
    }
}

// The battle screen as the trainer screens see it: the stage and the question drawn, the
// current box its only child.
class BattleStandIn : public Screen {
public:
    // Only a reference is kept, so the stage must outlive this screen; main declares the stage
    // first for that reason.
    explicit BattleStandIn(BattleStage& stage)
        : stage_(stage)
    {
    }
    void draw() override
    {
        // The order is back to front: clear, stage, then the question over it. The answer box is
        // not drawn here but handed out as a child.
        clear_draw_target();
        stage_.draw();
        if (presenter)
            presenter->draw();
    }
    // The count is 1 only while the presenter has a current box, and child_at tests the same
    // presenter, so a walk over the children gets no null box from index 0.
    int child_count() const override { return presenter && presenter->current_box() ? 1 : 0; }
    Screen* child_at(int index) override
    {
        return index == 0 && presenter ? presenter->current_box() : nullptr;
    }

    // Not owned. It is null until the first question is launched, which is why each use above
    // tests it; show sets it anew for every question.
    TrainerScreen* presenter = nullptr;

private:
    BattleStage& stage_;
};

// The frames written so far, for the contact sheet.
struct Frame {
    std::string name;
    // Always 800 * 600 values, row after row without padding, so pixel (x, y) is at y * 800 + x.
    std::vector<uint32_t> pixels;
};
std::vector<Frame> frames;

// Draws the screens with the frame's name at the bottom, writes it and keeps it for the sheet.
bool shoot_named(const std::string& name)
{
    // Draws from current_screen, not from the battle screen, so that a window which has taken over
    // as the current screen gets into the frame.
    draw_screen_tree(current_screen);
    // The name is drawn before write_frame and before the copy below, so it appears both in the
    // single file and on the contact sheet.
    draw_outlined_text(text_font, 8, 580, name.c_str(), 0xFFFFFF80);
    if (!write_frame(name))
        return false;
    Frame frame { name, std::vector<uint32_t>(800 * 600) };
    SDL_LockSurface(draw_target);
    // Copies row by row because the surface's pitch is in bytes and may be larger than the 3200
    // bytes of 800 pixels.
    for (int y = 0; y < 600; ++y)
        std::memcpy(&frame.pixels[static_cast<size_t>(y) * 800],
            static_cast<const uint8_t*>(draw_target->pixels) + y * draw_target->pitch, 800 * 4);
    SDL_UnlockSurface(draw_target);
    frames.push_back(std::move(frame));
    return true;
}

// Frames at half size, four to a row.
bool write_contact_sheet()
{
    constexpr int columns = 4;
    // Rounds up so that a last, partly filled row gets its place: 37 frames give (37 + 3) / 4 = 10
    // rows, 36 give 39 / 4 = 9.
    const int rows = static_cast<int>((frames.size() + columns - 1) / columns);
    // The masks put red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7; the packing of the
    // averaged pixel below must match them.
    SDL_Surface* sheet = SDL_CreateRGBSurface(
        SDL_SWSURFACE, 400 * columns, 300 * rows, 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0);
    if (!sheet)
        return false;
    SDL_LockSurface(sheet);
    for (size_t f = 0; f < frames.size(); ++f) {
        // Frame 5, for example, goes to column 1 and row 1, so its top left corner is at (400,
        // 300).
        const int ox = 400 * static_cast<int>(f % columns);
        const int oy = 300 * static_cast<int>(f / columns);
        for (int y = 0; y < 300; ++y) {
            // The pitch counts bytes, so the offset is added to a byte pointer before the cast to
            // 32-bit pixels.
            auto* row
                = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(sheet->pixels) + (oy + y) * sheet->pitch);
            for (int x = 0; x < 400; ++x) {
                // The channels are summed apart because four values reach 1020, which would spill
                // into the neighbouring channel of a packed pixel.
                uint32_t sum[3] = {};
                // k walks a 2 by 2 block, k / 2 giving the row and k % 2 the column. For x = 10, y
                // = 3 it reads columns 20 and 21 of rows 6 and 7; k = 3 is index 7 * 800 + 21 =
                // 5621.
                for (int k = 0; k < 4; ++k) {
                    const uint32_t p
                        = frames[f].pixels[static_cast<size_t>(2 * y + k / 2) * 800 + 2 * x + k % 2];
                    for (int c = 0; c < 3; ++c)
                        sum[c] += (p >> (8 * c)) & 0xFF;
                }
                // Integer division drops the remainder, so 255, 255, 0, 0 averages to 127. The top
                // byte stays zero, as the sheet has no alpha mask.
                row[ox + x] = (sum[2] / 4) << 16 | (sum[1] / 4) << 8 | sum[0] / 4;
            }
        }
    }
    SDL_UnlockSurface(sheet);
    const std::string path = frame_folder + "/contact_sheet.bmp";
    // SDL_SaveBMP returns 0 on success. The result is kept so that the surface is freed either
    // way.
    const bool ok = SDL_SaveBMP(sheet, path.c_str()) == 0;
    SDL_FreeSurface(sheet);
    std::printf("%s\n", path.c_str());
    return ok;
}

// Looks up the current box again for each character, so a key that changes the box sends the
// following ones to the new box. Without a box the character is dropped, and an empty string sends
// nothing.
void type(TrainerScreen& screen, const char* keys)
{
    for (const char* p = keys; *p; ++p)
        if (Screen* box = screen.current_box())
            box->on_char(static_cast<unsigned char>(*p));
}

// Unlike type, sends a key-down as well as the character. One value serves as both, so it suits
// keys whose code equals their character, such as the space.
void press(TrainerScreen& screen, int key)
{
    if (Screen* box = screen.current_box()) {
        box->on_key_down(key, 0);
        box->on_char(key);
    }
}

// The entry of item position of a deck, as its queue hands it out.
QuestionEntry* entry_of(Deck& deck, int position)
{
    return deck.present(deck.item_index().item_at(position), QuestionEntry::tag_plain);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1)
        frame_folder = argv[1];
    // The fixed seed comes before the stage and decks are made, so their random choices start from
    // the same point on each run.
    seed_random(20240601);
    if (!start_viewer(WorldData::required))
        return 1;
    GraphicsResourcesScope skin;
    new_hero_state();
    settings.set_kana_input_mode(false);
    fill_kana_tips();

    GridBattleStage stage(GridBattleStage::forest_background);
    hero_state.set_word(HeroState::weapon_word, 2);
    hero_state.set_word(HeroState::outfit_word, 1);
    HeroActor& hero = stage.scene().hero_actor();
    // Set by set_stage and read by show, which both capture it by reference; it changes with each
    // question.
    SlimeActor* asker = nullptr;
    // A fresh stage for each question: two slimes wait, the one that asks (looking as its
    // entry's keys say) has come forward to the hero.
    const auto set_stage = [&](const QuestionEntry& entry) {
        stage.reset();
        stage.begin();
        (void)stage.scene().spawn_slime(0, 0, 1, 0);
        (void)stage.scene().spawn_slime(4, 6, 2, 0);
        // Spawned last, after the two waiting slimes, from the entry's own keys and tag. Null here
        // makes set_stage return false.
        asker = stage.scene().spawn_slime(entry.look_key(), entry.kind_key(), entry.tag(), 0);
        // The slimes get 45 ticks before the asker sets off, then 40 more for its walk, so the
        // picture shows it come forward.
        tick(stage, 45);
        if (asker)
            (void)asker->walk_to_keeping_place(&stage.layout().second_place());
        tick(stage, 40);
        return asker != nullptr;
    };

    BattleStandIn battle(stage);
    current_screen = &battle;

    // Kept under its own type, outside the list of decks, because introduced_check and
    // add_level_question are called on it.
    auto keyword = std::make_unique<KanjiKeywordDeck>();
    install_trainer_screens(keyword->introduced_check());
    std::vector<std::unique_ptr<Deck>> decks;
    const auto deck = [&](std::unique_ptr<Deck> made) -> Deck& {
        // The vector owns the decks. When it grows it moves the pointers and not the decks, so
        // references returned earlier stay valid.
        decks.push_back(std::move(made));
        return *decks.back();
    };
    bool ok = true;
    // Launches the entry into its screen, types keys and writes the frame.
    const auto show = [&](const char* name, QuestionEntry* entry, const char* keys,
                          const std::function<void(TrainerScreen&)>& after = nullptr) {
        // The null test comes first, since set_stage dereferences the entry. A failure only skips
        // this frame and marks the run as failed; the later questions are still shown.
        if (!entry || !set_stage(*entry)) {
            std::fprintf(stderr, "%s: no entry or no place\n", name);
            ok = false;
            return;
        }
        // The launch must follow set_stage, which has just replaced the asker, and precede the
        // typing, which needs the box of the launched screen.
        entry->launch(nullptr, &hero, asker);
        auto* screen = static_cast<TrainerScreen*>(entry->trainer_screen());
        battle.presenter = screen;
        type(*screen, keys);
        if (after)
            after(*screen);
        // Ticks the boxes after all input, so the frame shows them ten steps on from the last key.
        for (int i = 0; i < 10; ++i)
            screen->tick_children();
        // shoot_named stands on the left so that an earlier failure does not stop this frame from
        // being written.
        ok = shoot_named(name) && ok;
        screen->close_side_window();
    };

    Deck& katakana = deck(std::make_unique<KatakanaDeck>());
    Deck& hiragana = deck(std::make_unique<HiraganaDeck>());
    Deck& syllables = deck(std::make_unique<HiraganaSyllableDeck>());
    Deck& romaji = deck(std::make_unique<RomajiEntryDeck>());
    Deck& typing = deck(std::make_unique<KanaTypingDeck>());
    Deck& readings = deck(std::make_unique<KanjiReadingDeck>());
    Deck& special_reading = deck(std::make_unique<SpecialReadingDeck>());
    Deck& regular_reading = deck(std::make_unique<RegularReadingDeck>());
    Deck& unhinted_special = deck(std::make_unique<UnhintedSpecialReadingDeck>());
    Deck& unhinted_regular = deck(std::make_unique<UnhintedRegularReadingDeck>());
    Deck& word_reading = deck(std::make_unique<WordReadingDeck>());
    Deck& special_meaning = deck(std::make_unique<SpecialMeaningDeck>());
    Deck& regular_meaning = deck(std::make_unique<RegularMeaningDeck>());
    Deck& sounds = deck(std::make_unique<KanaSoundDeck>());
    Deck& intro = deck(std::make_unique<KanaIntroDeck>());
    Deck& katakana_fill = deck(std::make_unique<KatakanaFillDeck>());
    Deck& loanword_fill = deck(std::make_unique<LoanwordFillDeck>());
    Deck& hiragana_fill = deck(std::make_unique<HiraganaFillDeck>());
    Deck& vocabulary = deck(std::make_unique<StarterVocabularyDeck>());
    Deck& hiragana_primer = deck(std::make_unique<HiraganaPrimerDeck>());
    Deck& katakana_primer = deck(std::make_unique<KatakanaPrimerDeck>());
    Deck& grammar = deck(std::make_unique<GrammarFormDeck>());
    Deck& grammar_primer = deck(std::make_unique<GrammarPrimerDeck>());
    Deck& verbs = deck(std::make_unique<VerbFormDeck>());

    // Trainer screens in the order of their deck classes, each mid-answer.
    show("01_hiragana_syllable", entry_of(syllables, 12), "s");
    show("02_special_meaning", entry_of(special_meaning, 40), "on");
    show("03_special_reading", entry_of(special_reading, 40), "hi");
    show("04_unhinted_special_reading", entry_of(unhinted_special, 40), "");
    show("05_regular_meaning", entry_of(regular_meaning, 40), "stu");
    show("06_regular_reading", entry_of(regular_reading, 40), "ga");
    show("07_unhinted_regular_reading", entry_of(unhinted_regular, 40), "");
    show("08_word_reading", entry_of(word_reading, 40), "");
    show("09_kanji_reading", entry_of(readings, 40), "");
    show("10_kanji_keyword", entry_of(*keyword, 40), "wa");
    // This entry comes straight from the keyword deck and not through entry_of.
    show("11_kanji_keyword_level", keyword->add_level_question(1), "");
    show("12_katakana", entry_of(katakana, 7), "k");
    show("13_hiragana", entry_of(hiragana, 7), "");
    show("14_kana_typing", entry_of(typing, 10), "");
    show("15_romaji_entry", entry_of(romaji, 30), "");
    show("16_kana_sound", entry_of(sounds, 2), "u");
    show("17_katakana_fill", entry_of(katakana_fill, 3), "");
    show("18_loanword_fill", entry_of(loanword_fill, 3), "it");
    show("19_hiragana_fill", entry_of(hiragana_fill, 0), "ou");
    show("20_kana_intro", entry_of(intro, 20), "");
    show("21_starter_vocabulary", entry_of(vocabulary, 0), "ki");
    show("22_grammar_form", entry_of(grammar, 40), "");
    show("23_verb_form", entry_of(verbs, 1), "nage");
    show("24_hiragana_primer", entry_of(hiragana_primer, 5), "");
    show("25_katakana_primer", entry_of(katakana_primer, 5), "");
    show("26_grammar_primer", entry_of(grammar_primer, 30), "");

    // The extras: the kana fills once the typed text is right, a retype after a wrong
    // answer, the details after Enter, the group window, the keyboard of a wrong key.
    const auto answer_of
        = [](TrainerScreen& screen) -> std::string { return screen.item() ? screen.item()->answer() : ""; };
    // The answer is read from the launched screen, so it is typed in the after step, once there is
    // an item; without one, answer_of gives an empty text.
    show("27_kana_sound_right", entry_of(sounds, 2), "",
        [&](TrainerScreen& s) { type(s, answer_of(s).c_str()); });
    show("28_katakana_fill_right", entry_of(katakana_fill, 3), "", [&](TrainerScreen& s) {
        // Zeroed, so the text typed below is empty if the conversion writes nothing; its result is
        // not looked at.
        char romaji[64] = {};
        (void)kana_to_romaji(answer_of(s).c_str(), romaji, sizeof romaji);
        type(s, romaji);
    });
    show("29_hiragana_fill_right", entry_of(hiragana_fill, 0), "ou");
    show("30_kana_intro_right", entry_of(intro, 20), "",
        [&](TrainerScreen& s) { type(s, answer_of(s).c_str()); });
    // The carriage return submits the wrong answer "xx"; the after step then types into whichever
    // box is current by that time.
    show("31_typed_retype", entry_of(katakana, 7), "xx\r", [&](TrainerScreen& s) { type(s, "k"); });
    show("32_kana_retype", entry_of(special_reading, 40), "hi\r", [&](TrainerScreen& s) { type(s, "t"); });
    show("33_unhinted_details", entry_of(unhinted_special, 40), "", [&](TrainerScreen& s) {
        char romaji[64] = {};
        (void)kana_to_romaji(answer_of(s).c_str(), romaji, sizeof romaji);
        type(s, romaji);
        type(s, "\r");
    });
    show("34_kanji_group", entry_of(*keyword, 40), "wrong\r", [&](TrainerScreen&) {
        // If the wrong answer has put another screen in front, that screen gets one update before
        // it is drawn.
        if (current_screen != &battle)
            current_screen->update();
    });
    show("35_kana_typing_retype", entry_of(typing, 10), "", [&](TrainerScreen& s) { press(s, ' '); });
    show("36_grammar_marker_after", entry_of(grammar, 4), "kono");
    show("37_grammar_marker_before", entry_of(grammar, 24), "w");
    current_screen = &battle;

    // The sheet is written first in the expression, so it is made from the frames at hand even
    // when a question failed.
    ok = write_contact_sheet() && ok;
    release_trainer_screens();
    stop_viewer();
    return ok ? 0 : 1;
}
