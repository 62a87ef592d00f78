#pragma once

#include "gametypes/game_type.h"
#include "gametypes/save_label_prompt.h"
#include "shell/windows/list_menu.h"
#include "shell/windows/prop_text_window.h"

#include <array>
#include <memory>
#include <vector>

class CategoryMenu;
class GameTypeRegistry;

// The description of one game type beside the chooser: all its lines at once, wrapped in the
// proportional font, a paragraph end making one empty line.
class GameTypeDescriptionWindow : public PropTextWindow {
public:
    GameTypeDescriptionWindow();
};

// The game types of one menu group by title, in menu order, at x 48, y 112, 22 columns wide in
// the proportional font, with the description of the selected one beside it. Choosing one
// closes the chooser and the category menu and asks for the new game's label.
class GameTypeChooser : public ListMenu {
public:
    explicit GameTypeChooser(MenuGroup group);

    void open(CategoryMenu& category_menu, const GameTypeRegistry& registry);
    void on_choice(int entry) override;
    bool uses_prop_font() const override;
    // The list, then the description of the selected entry.
    void draw_window() override;

    // Fills the description windows once; later calls do nothing.
    void prepare_descriptions();
    // The description of an entry; null before they are prepared or for an entry there is not.
    GameTypeDescriptionWindow* description(int entry);

    const MenuGroup group;
    SaveLabelPrompt prompt;

private:
    CategoryMenu* category_menu_ = nullptr;
    const GameTypeRegistry* registry_ = nullptr;
    std::vector<const char*> titles_;
    std::vector<std::unique_ptr<GameTypeDescriptionWindow>> descriptions_;
    bool descriptions_prepared_ = false;
};

// The four categories of new games at x 16, y 16, 24 columns wide: "Standard Game",
// "Supplementary Training", "Hard Mode" and "Miscellaneous".
class CategoryMenu : public ListMenu {
public:
    static constexpr int category_count = 4;

    CategoryMenu();

    void open_over(Screen* below, const GameTypeRegistry& registry);
    void on_choice(int entry) override;
    // Opens the chooser of the category.
    void choose_category(int entry);

    GameTypeChooser& chooser(int category) { return choosers_[static_cast<size_t>(category)]; }

private:
    const GameTypeRegistry* registry_ = nullptr;
    std::array<GameTypeChooser, category_count> choosers_;
};
