#pragma once

#include "shell/windows/list_menu.h"

class Screen;

// The purchase check of the shops: refuses (with a message box over the shop) while the gold
// stands exactly at the gold cap and no boat is owned, when the gold is below the price, or
// when there is no room for the item; otherwise takes the price and adds the item. True when
// bought.
[[nodiscard]] bool buy_item(Screen* shop, int item, int price);

// A shopkeeper's list: one row per good, "%s %d" with the item's name and price, and "Exit"
// after the last. Choosing a good buys it and refills the list (the goods may depend on what
// the hero carries); choosing "Exit" or ESC closes the shop. Beside the list stand the
// selected good's description, the hero's gold and the inventory.
class ShopScreen : public ListMenu {
public:
    static constexpr int max_rows = 16;
    static constexpr int max_width = 63;

    void on_choice(int row) override { buy(row); }
    // Fills the list, then opens it as every list does.
    void open_over(Screen* below) override;
    void draw_window() override;

    virtual int goods_count() const = 0;
    virtual int goods_item(int row) const = 0;
    virtual int goods_price(int row) const = 0;
    // The list's width in cells; a row text is cut to it.
    virtual int width() const = 0;
    virtual const char* row_text(int row);
    virtual void fill();
    virtual void buy(int row);

    // The goods rows the list can show: at most 15, for "Exit" follows them.
    int shown_goods() const;

    char row_texts[max_rows][max_width + 1] = {};
    const char* entry_texts[max_rows] = {};
};
