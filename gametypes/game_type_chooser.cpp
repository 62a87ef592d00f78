/*
 * Drives the two-step choice of a new game: a category first, then a game type in that category.
 * CategoryMenu keeps the registry it was opened with and passes it to the chooser of the picked
 * category, which reads its titles and descriptions from there. The chooser must be opened before
 * it can act on a choice, since until then it has no registry. A valid choice closes both menus
 * and hands the game type to the label prompt. The menus keep plain pointers to the registry and
 * to each other, so these objects must outlive their use here.
 */
#include "gametypes/game_type_chooser.h"

#include "gametypes/game_type_registry.h"

namespace {

// The order ties each name to the chooser at the same index in the CategoryMenu constructor. These
// indexes are not MenuGroup values: "Hard Mode" is entry 2 here, while MenuGroup::hard_mode is 1.
constexpr const char* category_names[CategoryMenu::category_count]
    = { "Standard Game", "Supplementary Training", "Hard Mode", "Miscellaneous" };

}

GameTypeDescriptionWindow::GameTypeDescriptionWindow()
    : PropTextWindow(448, 32)
{
}

GameTypeChooser::GameTypeChooser(MenuGroup menu_group)
    : group(menu_group)
{
    x = 48;
    y = 112;
    columns = 22;
}

// Rebuilds the title list on each call, so the chooser can be opened again. The base class is
// opened last, when the entry count, rows and entries are all in place.
void GameTypeChooser::open(CategoryMenu& menu, const GameTypeRegistry& registry)
{
    category_menu_ = &menu;
    registry_ = &registry;
    entry_count = registry.count_in_group(group);
    rows = entry_count;
    // Sized before it is filled and not resized afterwards, because entries will point straight
    // into this vector's storage. The vector holds just the pointers; the title texts stay with
    // the game types.
    titles_.assign(static_cast<size_t>(entry_count), nullptr);
    for (int i = 0; i < entry_count; ++i)
        titles_[static_cast<size_t>(i)] = registry.at_in_group(group, i)->title();
    // Must come after the assign above, which may move the storage and would leave an earlier
    // pointer dangling.
    entries = titles_.data();
    ListMenu::open_over(&menu);
}

void GameTypeChooser::on_choice(int entry)
{
    // The lower bound matters because at_in_group treats a negative position as the first member,
    // so -1 would otherwise pick a game type. The upper bound keeps out the null it returns past
    // the last member, which is dereferenced below.
    if (!registry_ || entry < 0 || entry >= registry_->count_in_group(group))
        return;
    const GameType* game_type = registry_->at_in_group(group, entry);
    // The chooser closes before the category menu it was opened over. current_screen is read after
    // both calls, so the prompt is given the screen that is current once they have run.
    close();
    if (category_menu_)
        category_menu_->close();
    prompt.open_with_game_type(current_screen, *game_type);
}

bool GameTypeChooser::uses_prop_font() const { return true; }

// Descriptions are prepared here, at drawing time, so opening the chooser costs only the titles.
// When the selection has no description window, the list is drawn alone.
void GameTypeChooser::draw_window()
{
    ListMenu::draw_window();
    prepare_descriptions();
    if (GameTypeDescriptionWindow* window = description(selection))
        window->draw();
}

void GameTypeChooser::prepare_descriptions()
{
    // Without a registry this returns before the flag is set, so a call made too early does not
    // stop a later one from filling the windows.
    if (descriptions_prepared_ || !registry_)
        return;
    descriptions_prepared_ = true;
    const int count = registry_->count_in_group(group);
    descriptions_.clear();
    for (int i = 0; i < count; ++i) {
        // Each window is a separate heap object, so its address stays the same while the vector
        // grows.
        auto window = std::make_unique<GameTypeDescriptionWindow>();
        const GameType* game_type = registry_->at_in_group(group, i);
        const int lines = game_type->description_line_count();
        // A type with no lines gets this placeholder, and the loop below then runs zero times.
        if (lines < 1)
            window->add_text("No description.");
        for (int line = 0; line < lines; ++line) {
            window->add_text(game_type->description_line(line));
            if (line + 1 < lines)
                window->add_text(nullptr);
        }
        descriptions_.push_back(std::move(window));
    }
}

GameTypeDescriptionWindow* GameTypeChooser::description(int entry)
{
    // The size is 0 until prepare_descriptions has run, so this one test covers both an early call
    // and an entry out of range.
    if (entry < 0 || entry >= static_cast<int>(descriptions_.size()))
        return nullptr;
    return descriptions_[static_cast<size_t>(entry)].get();
}

// The choosers stand in the order of category_names, which is what makes a menu entry usable as a
// chooser index. They are constructed directly inside the array, so no chooser is copied or moved.
CategoryMenu::CategoryMenu()
    : choosers_ { GameTypeChooser(MenuGroup::standard), GameTypeChooser(MenuGroup::supplementary),
        GameTypeChooser(MenuGroup::hard_mode), GameTypeChooser(MenuGroup::miscellaneous) }
{
    x = 16;
    y = 16;
    columns = 24;
    rows = category_count;
    entry_count = category_count;
    entries = category_names;
}

// Use this overload to open the menu: without a registry, choose_category ignores whatever is
// chosen.
void CategoryMenu::open_over(Screen* below, const GameTypeRegistry& registry)
{
    // Stored before the menu opens, so that the first choice already finds it.
    registry_ = &registry;
    ListMenu::open_over(below);
}

void CategoryMenu::on_choice(int entry) { choose_category(entry); }

void CategoryMenu::choose_category(int entry)
{
    // The range is checked here because chooser indexes the array without a check of its own;
    // valid entries are 0 to 3.
    if (registry_ && entry >= 0 && entry < category_count)
        chooser(entry).open(*this, *registry_);
}
