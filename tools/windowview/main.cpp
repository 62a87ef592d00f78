// windowview FOLDER: draws each kind of window with the built "qmd.wad" over a stand-in
// scene and writes the frames into FOLDER as <kind>.bmp.

#include "learning/study_tables.h"
#include "render/graphics_resources.h"
#include "shell/screens/modal_screen.h"
#include "shell/windows/chronolabe_key_list.h"
#include "shell/windows/conversation_window.h"
#include "shell/windows/eased_text_kinds.h"
#include "shell/windows/embedded_text_box.h"
#include "shell/windows/frame_style.h"
#include "shell/windows/help_text_window.h"
#include "shell/windows/help_window.h"
#include "shell/windows/item_menus.h"
#include "shell/windows/kanji_details_window.h"
#include "shell/windows/list_menu.h"
#include "shell/windows/long_text_window.h"
#include "shell/windows/message_box.h"
#include "shell/windows/pair_list_menu.h"
#include "shell/windows/prop_text_window.h"
#include "shell/windows/quit_screen.h"
#include "shell/windows/shop_screen.h"
#include "shell/windows/system_menu.h"
#include "shell/windows/talk_window.h"
#include "shell/windows/yes_no_prompt.h"
#include "state/hero_state.h"
#include "state/settings.h"
#include "tools/viewer/grass_scene.h"
#include "tools/viewer/viewer.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// A talk window whose two pages come from the caller. It keeps only the pointers, so the strings
// must outlive the window.
class Speech : public TwoPageTalkWindow {
public:
    Speech(std::vector<const char*> first, std::vector<const char*> second)
        : first_(std::move(first))
        , second_(std::move(second))
    {
        // Called in the constructor body, when both lists are filled and the object is already a
        // Speech, so that a virtual call to fill_lines from here reaches the override below.
        prepare();
    }
    void fill_lines() override
    {
        for (const char* line : first_)
            page.add_line(line);
        for (const char* line : second_)
            second_page.add_line(line);
    }

private:
    std::vector<const char*> first_, second_;
};

// A plain list whose choices do nothing, since only its look is wanted.
class Menu : public ListMenu {
public:
    void on_choice(int) override { }
};

class PagedList : public PagedPairListMenu {
public:
    void on_choice(int) override { }
};

// A lesson of the kanji tables as the details window reads it.
class LessonDetails : public KanjiDetailsList {
public:
    // Keeps a reference, so the lesson must outlive this object.
    explicit LessonDetails(const KanjiLesson& lesson)
        : lesson_(lesson)
    {
    }
    int kanji_count() const override { return lesson_.count; }
    const char* kanji(int i) const override { return record(i).kanji; }
    const char* keyword(int i) const override { return record(i).keyword; }
    const char* main_reading(int i) const override { return record(i).main_reading; }
    int note_count(int i) const override
    {
        // The three lists count as one run of notes; note() has to walk them in the same order and
        // number.
        return record(i).mnemonic.count + record(i).usage_notes.count + record(i).further_mnemonic.count;
    }
    const char* note(int i, int k) const override
    {
        // Each list passed over takes its count off k. With counts 2, 1 and 3, note 4 becomes 2
        // after the first list and 1 after the second, so it is text 1 of further_mnemonic.
        for (const TextList* list :
            { &record(i).mnemonic, &record(i).usage_notes, &record(i).further_mnemonic }) {
            if (k < list->count)
                return list->texts[k];
            k -= list->count;
        }
        // Reached when k lies past the last note.
        return "";
    }

private:
    const KanjiRecord& record(int i) const { return *lesson_.kanji[i]; }
    const KanjiLesson& lesson_;
};

// Eased items over the scene: a strip balloon gliding to a widget, a paired item, and an item
// clamped at the top edge.
class EasedScene : public GrassScene {
public:
    void draw() override
    {
        // The scene goes first so that the items lie on top of it.
        GrassScene::draw();
        for (EasedTextItem* item : items)
            item->draw();
    }
    // Not owned, and drawn in this order, so a later item covers an earlier one.
    std::vector<EasedTextItem*> items;
};

// A fixed rectangle, 420 to 620 across and 300 to 340 down, that gives the strip balloon a target
// to glide to.
class Anchor : public ScreenWidget {
public:
    int width() const override { return 200; }
    int height() const override { return 40; }
    int x() const override { return 420; }
    int y() const override { return 300; }
};

// Its height grows with the text, from a base of 48, so that a long text placed near the top has
// to be clamped there.
class TallBalloon : public Balloon25TextItem {
public:
    int height() const override { return 48 + eased_text_length(text); }
};

// Sets up four items, brings each through nine advances at its own place, then anchors the strip
// and writes four frames of its glide.
void shoot_eased_items(GrassScene&)
{
    // A named object, so that it lives until the function returns and covers all the drawing
    // below.
    const GraphicsResourcesScope skin;
    // The encoded strings stay in locals as long as the items do, so the pointers given to the
    // items remain valid.
    const std::string word = euc("にほんご"), reading = euc("ニホンゴ"), kanji = euc("日本"),
                      tall = euc("ひらがなとカタカナ");
    EasedScene scene;
    Anchor anchor;
    Strip34TextItem strip;
    strip.set_text(word.c_str());
    strip.place_at(700, 100);
    for (int i = 0; i < 9; ++i)
        strip.advance();
    // Anchored only after its nine advances, so the glide starts from the place at 700, 100 and
    // not from a fresh item.
    strip.anchor_to(&anchor);
    PairedBalloonItem paired;
    paired.set_texts(kanji.c_str(), reading.c_str());
    paired.place_at(260, 360);
    paired.set_offset(0, 0);
    for (int i = 0; i < 9; ++i)
        paired.advance();
    TallBalloon top;
    top.set_text(tall.c_str());
    top.place_at(700, 20);
    for (int i = 0; i < 9; ++i)
        top.advance();
    Strip27TextItem other;
    other.set_text(reading.c_str());
    other.place_at(150, 250);
    other.set_offset(0, 0);
    for (int i = 0; i < 9; ++i)
        other.advance();
    scene.items = { &strip, &paired, &top, &other };
    current_screen = &scene;
    // Frames 1, 4, 7 and 10: the first is taken before any advance towards the anchor, and each
    // later one after three more. The other items are not advanced, so only the strip changes
    // between frames.
    for (int step = 1; step <= 10; step += 3) {
        shoot(("eased_step_" + std::to_string(step)).c_str());
        for (int i = 0; i < 3; ++i)
            strip.advance();
    }
}

// The system menu with its prompts, slider, tuning screen and help pages; the world's menus,
// the key list and a shop; the quit screen.
class Shop : public ShopScreen {
public:
    // Must agree with the length of both tables below and with their range checks.
    int goods_count() const override { return 6; }
    int goods_item(int row) const override
    {
        static const int items[] = { 18, 1, 2, 3, 5, 4 };
        // A row outside the goods gives item 0 instead of reading past the table.
        return row >= 0 && row < 6 ? items[row] : 0;
    }
    int goods_price(int row) const override
    {
        static const int prices[] = { 20, 30, 120, 200, 400, 1000 };
        return row >= 0 && row < 6 ? prices[row] : 0;
    }
    int width() const override { return 26; }
};

// Drives the real menus by calling on_choice directly, without key presses, and writes a frame
// after each step. Most windows are closed again before the next part, the inner one before the
// one beneath it, so that each part starts over the plain scene.
void shoot_system_screens(GrassScene& scene)
{
    // The settings are brought to a known state first, so the frames do not depend on what was set
    // before; the layout word is set after the validation.
    clear_settings();
    validate_tuning_settings();
    settings.words[Settings::dvorak_word] = 1;

    system_menu.open_over(&scene);
    system_menu.selection = 3;
    shoot("system_menu");
    struct Member {
        int entry;
        const char* name;
    };
    // Entries 3, 5 and 6 are left out because they need more than one frame: the tuning screen and
    // the two help texts follow below.
    const Member members[]
        = { { 0, "system_quit_prompt" }, { 1, "system_kana_training" }, { 2, "system_training_focus" },
              { 4, "system_typing_rate" }, { 7, "system_kana_input" }, { 8, "system_left_keys" },
              { 9, "system_right_keys" }, { 10, "system_layout" }, { 11, "system_apostrophe" } };
    for (const Member& member : members) {
        // The choice must leave a ModalScreen in current_screen, because the cast below does not
        // check it. Closing that screen leads back to the menu for the next entry.
        system_menu.on_choice(member.entry);
        shoot(member.name);
        static_cast<ModalScreen*>(current_screen)->close();
    }

    system_menu.on_choice(3);
    TrainerTuningScreen& tuning = system_menu.trainer_tuning;
    // Only the selection moves here; no entry is chosen, so the tuning screen itself stays
    // current.
    for (int entry : { 0, 1, 4, 7, 8 }) {
        tuning.selection = entry;
        shoot(("tuning_entry_" + std::to_string(entry)).c_str());
    }
    tuning.selection = 2;
    tuning.on_choice(2);
    shoot("tuning_slider");
    // The slider lies over the tuning screen and is closed before it.
    tuning.sliders[2].close();
    tuning.close();

    for (int entry : { 5, 6 }) {
        system_menu.on_choice(entry);
        auto* page = static_cast<HelpTextWindow*>(current_screen);
        // The number of pages is left to the window: the test for the last page comes after the
        // frame is written, so that page gets its picture too. The index starts at 0 and the file
        // names at 1.
        for (int p = 0;; ++p) {
            // The whole page is revealed at once and the blink restarted, so the frame does not
            // depend on how many ticks have passed.
            page->reveal_page();
            page->restart_blink();
            shoot(((entry == 5 ? "help_welcome_" : "help_battle_") + std::to_string(p + 1)).c_str());
            if (page->on_last_page())
                break;
            page->next_page();
            // Without this the next page would start from the reveal state of the page just shown.
            page->reset_reveal();
        }
        page->close();
    }
    system_menu.close();

    // open_help takes no screen argument, so the scene is made current before the call.
    current_screen = &scene;
    open_help();
    auto* controls = static_cast<HelpTextWindow*>(current_screen);
    // The count is fixed at three here, unlike the loop above, so a change in the number of
    // control pages has to be made here as well.
    for (int p = 1; p <= 3; ++p) {
        controls->reveal_page();
        controls->restart_blink();
        shoot(("help_controls_" + std::to_string(p)).c_str());
        controls->next_page();
        controls->reset_reveal();
    }
    controls->close();

    // A fresh hero with known items, tools and gold, set up before the menus that list them are
    // opened.
    new_hero_state();
    const int inventory[] = { 22, 1, 55, 23, 26, 2, 53, 21, 82 };
    // The bounds 9 and 4 of these two loops must match the lengths of their arrays.
    for (int slot = 0; slot < 9; ++slot)
        hero_state.set_inventory_item(slot, inventory[slot]);
    const int toolbag[] = { 34, 5, 18, 75 };
    for (int slot = 0; slot < 4; ++slot)
        hero_state.set_toolbag_item(slot, toolbag[slot]);
    hero_state.set_gold(1234);
    hero_state.words[HeroState::first_world_key_word] = 1;

    world_menu.open_over(&scene);
    world_menu.selection = 2;
    shoot("world_menu");
    world_menu.on_choice(2);
    world_menu.equip_item_list.selection = 1;
    shoot("equip_item_list");
    // Choices 3 and 1 of the same list show the two outcomes, equipped and refused. The list is
    // opened again through the world menu for the second one.
    world_menu.equip_item_list.on_choice(3);
    shoot("equip_tool_set");
    static_cast<ModalScreen*>(current_screen)->close();
    world_menu.on_choice(2);
    world_menu.equip_item_list.on_choice(1);
    shoot("equip_refused");
    static_cast<ModalScreen*>(current_screen)->close();
    world_menu.close();

    open_tool_set_menu();
    shoot("tool_menu");
    tool_menu.on_choice(0);
    tool_menu.equip_tool_list.selection = 1;
    shoot("equip_tool_list");
    tool_menu.equip_tool_list.close();
    tool_menu.close();

    // This list and the shop are opened over the scene itself, the menus before them being closed.
    chronolabe_key_list.open_over(&scene);
    shoot("chronolabe_keys");
    chronolabe_key_list.on_choice(0);
    shoot("chronolabe_nothing");
    static_cast<ModalScreen*>(current_screen)->close();

    Shop shop;
    shop.open_over(&scene);
    shop.selection = 1;
    shoot("shop");
    // Lowered only after the first shop frame, which still shows 1234. Row 5 costs 1000, so with
    // 10 gold the purchase is refused.
    hero_state.set_gold(10);
    shop.on_choice(5);
    shoot("shop_refused");
    static_cast<ModalScreen*>(current_screen)->close();
    shop.close();

    QuitScreen quit("Thanks for playing.  Come back soon!");
    quit.open_over(&scene);
    shoot("quit_screen");
    // The quit screen is not closed; the scene is made current again before that local object goes
    // away.
    current_screen = &scene;
    // Undoes the layout word set at the start, so that it does not reach later frames.
    clear_settings();
}

} // namespace

// Writes the frames one window at a time: open it over the scene, bring it to a fixed state,
// shoot, close. The exit code is 2 for a wrong argument count and 1 when the viewer does not
// start.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: windowview FOLDER\n");
        return 2;
    }
    frame_folder = argv[1];
    if (!start_viewer(WorldData::skipped))
        return 1;
    GrassScene scene;
    current_screen = &scene;

    Speech speech({ "Hello there, traveller!", "The ferry leaves at dawn,", "so rest at the inn tonight." },
        { "Good luck!" });
    speech.open_over(&scene);
    // Stops part-way through the reveal; reveal_page then completes the same page for the second
    // frame.
    run_ticks(34);
    shoot("talk_revealing");
    speech.reveal_page();
    speech.restart_blink();
    shoot("talk_page_with_prompt");
    speech.close();

    // Kept in a named array because the window stores only pointers; temporaries would be gone
    // before the first draw.
    const std::string japanese_lines[]
        = { euc("こんにちは、オルブさん。"), euc("日本語の勉強をしましょう！"), euc("Kanji: 日 月 火 水") };
    Speech japanese({ japanese_lines[0].c_str(), japanese_lines[1].c_str(), japanese_lines[2].c_str() }, {});
    // The second list is empty, so the window is cut to one page.
    japanese.page_count = 1;
    japanese.open_over(&scene);
    japanese.reveal_page();
    shoot("talk_japanese");
    japanese.close();

    LongTextWindow long_text;
    long_text.add_text(
        euc("The kanji 日 (ニチ) means sun or day; a well-known mnemonic helps you remember it.  "
            "ひらがなとカタカナのれんしゅうをしましょう。ひらがなとカタカナのれんしゅう。 "
            "Words: 日本語, 漢字 and extraordinarily-long-hyphenated-words-that-wrap.")
            .c_str());
    long_text.open_over(&scene);
    long_text.reveal_page();
    shoot("long_text");
    long_text.close();

    HelpTextWindow help;
    controls_help_page(help);
    help.open_over(&scene);
    help.reveal_page();
    shoot("help");
    help.close();

    const KanjiLesson& lesson = KanjiLessonTable.lessons[0];
    LessonDetails details(lesson);
    KanjiDetailsWindow kanji_window;
    // Shows the second kanji where the lesson has one, otherwise the first, so the index stays
    // within the lesson.
    kanji_window.open(&scene, &details, lesson.count > 1 ? 1 : 0);
    shoot("kanji_details");
    kanji_window.close();

    static const char* const world_entries[]
        = { "Status", "Use Item", "Equip Item", "Drop Item", "System Menu", "Continue" };
    Menu menu;
    menu.entries = world_entries;
    menu.entry_count = menu.rows = 6;
    menu.x = menu.y = 32;
    menu.columns = 12;
    menu.open_over(&scene);
    menu.selection = 2;
    shoot("list_menu");

    YesNoPrompt rest("    Rest now?");
    // Opened over the menu, not the scene, to show both at once; the prompt is therefore closed
    // first.
    rest.open_over(&menu);
    shoot("yes_no_over_menu");
    rest.close();
    menu.close();

    class Tuning : public DescribedListMenu {
    public:
        void on_choice(int) override { }
        bool uses_prop_font() const override { return true; }
        Screen* description(int entry) override { return &box[entry]; }
        PropTextWindow box[2];
    } tuning;
    static const char* const tuning_entries[]
        = { "First-Sight Hit Significance", "Review Intensity", "Close Menu" };
    tuning.entries = tuning_entries;
    tuning.entry_count = tuning.rows = 3;
    tuning.x = 64;
    tuning.y = 80;
    tuning.columns = 20;
    tuning.box[0]
        .add_text(
            "This is a measure of how important the trainer will consider it when it shows you something "
            "that is supposed to be new, but you get it right somehow anyway.")
        .add_text(nullptr)
        .add_text("At 1, even a right first answer counts as wrong.");
    tuning.box[1].add_text("How often the trainer reviews each item you learned in past sessions.");
    tuning.open_over(&scene);
    shoot("described_list");
    tuning.close();

    std::vector<std::string> firsts;
    // Numbers are padded to four digits and the names count from 1: index 7 gives "0007  Saved
    // game 8", index 12 gives "0012  Saved game 13".
    for (int k = 0; k < 20; ++k)
        firsts.push_back(
            std::string(k < 10 ? "000" : "00") + std::to_string(k) + "  Saved game " + std::to_string(k + 1));
    // Filled only once firsts is complete. Growing that vector can move its strings and leave
    // pointers taken earlier dangling.
    std::vector<TextPair> pairs;
    for (const auto& first : firsts)
        pairs.push_back({ first.c_str(), "   Normal (kana before kanji)" });
    PagedList saved;
    saved.pairs = pairs.data();
    saved.entry_count = 20;
    saved.rows = 16;
    saved.x = saved.y = 16;
    saved.columns = 40;
    saved.open_over(&scene);
    // With 16 rows a page, entry 17 lies on the second page, so the frame shows a page other than
    // the first.
    saved.selection = 17;
    shoot("paged_pair_list");
    saved.close();

    QuestionTextWindow question;
    YesNoPrompt stay("    Rest now?");
    question.add_text("Welcome to the inn!  A night's rest is 20 gold, breakfast included.");
    // The question keeps a pointer to the prompt, so stay must live as long as the question is in
    // use.
    question.follow_up = &stay;
    question.open_over(&scene);
    // Long enough for the text to be revealed and the prompt to follow without a key press.
    run_ticks(120);
    stay.restart_blink();
    shoot("question_with_follow_up");
    stay.close();
    run_ticks(1);

    class Description : public EmbeddedTextBox {
    public:
        void refill() override
        {
            // Clearing first keeps a repeated refill from adding the text a second time.
            clear_lines();
            add_text("Type the English keyword of the kanji above the slime, then press SPACE to attack.")
                .add_text("")
                .add_text("ENTER attacks and shows the details of the kanji.");
        }
    };
    // A trainer screen draws its box itself every frame.
    class Trainer : public GrassScene {
    public:
        void draw() override
        {
            GrassScene::draw();
            // Drawn after the scene so that it lies on top. The box is not opened as a screen of
            // its own, so nothing else here draws it.
            box.draw();
        }
        Description box;
    } trainer;
    current_screen = &trainer;
    shoot("embedded_text_box");
    current_screen = &scene;

    WideYesNoPrompt wide("      Start a new game with this label?", 44);
    // Opens with "no" already chosen, unlike the plain prompts above.
    wide.open_with_choice(&scene, YesNoPrompt::no);
    shoot("wide_yes_no");
    wide.close();

    QuitPrompt quit;
    quit.open_over(&scene);
    shoot("quit_prompt");
    quit.close();

    MessageBox box("There are no free slots.");
    box.open_over(&scene);
    shoot("message_box");
    box.close();

    MessageBox wide_box("This message is far too long to fit on one line of the frame, so it is cut.");
    wide_box.open_over(&scene);
    shoot("message_box_too_long");
    wide_box.close();

    shoot_system_screens(scene);
    shoot_eased_items(scene);
    // The eased items leave current_screen pointing at their own scene, which ended with that
    // function, so a living screen is set before the viewer stops.
    current_screen = &scene;

    stop_viewer();
    return 0;
}
