/*
 * Follows text items as they ease from one resting place to another, and checks where they start,
 * pass and stop. An item's own x is its horizontal centre and its y its bottom edge; a place, an
 * anchor widget or a host decides where it belongs. Setting a new place or anchor restarts the
 * step count at 1, and advance() carries it to 10, where the item rests. The measuring of texts is
 * checked separately at the end.
 */
#include "shell/windows/eased_text_item.h"

#include "tests/support/euc_text.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A widget at a fixed place.
class Box : public ScreenWidget {
public:
    Box(int x, int y, int width = 100, int height = 40)
        : x_(x)
        , y_(y)
        , width_(width)
        , height_(height)
    {
    }
    int width() const override { return width_; }
    int height() const override { return height_; }
    int x() const override { return x_; }
    int y() const override { return y_; }
    int x_, y_, width_, height_;
};

// An item of a given size that records where it is drawn.
class Item : public EasedTextItem {
public:
    // With free_offsets the default place offsets become 0, so place_at names the right and bottom
    // edges directly. A width of 0 makes the centre equal to the right edge as well.
    Item(int width = 48, int height = 20, bool free_offsets = false)
        : width_(width)
        , height_(height)
        , free_offsets_(free_offsets)
    {
    }
    int width() const override { return width_; }
    int height() const override { return height_; }
    int place_offset_x() const override { return free_offsets_ ? 0 : EasedTextItem::place_offset_x(); }
    int place_offset_y() const override { return free_offsets_ ? 0 : EasedTextItem::place_offset_y(); }
    void draw_at(int x, int y) override { drawn.push_back({ x, y }); }
    void settle()
    {
        // Nine advances take a move from step 1 to step 10; the rest check nothing and change
        // nothing.
        for (int i = 0; i < 20; ++i)
            advance();
    }
    std::vector<std::pair<int, int>> drawn;
    int width_, height_;
    bool free_offsets_;
};

TEST(EasedTextItem, AnAnchoredItemRestsLeftOfAndBelowItsWidget)
{
    Box widget(400, 200);
    Item item;
    item.anchor_to(&widget);
    EXPECT_EQ(item.offset_x, -112);
    EXPECT_EQ(item.offset_y, 150);
    item.settle();
    EXPECT_FALSE(item.is_moving());
    // The right edge is 400 - 112 = 288 and the bottom 200 + 150 = 350. The item is 48 wide, so it
    // is drawn at its centre, 288 - 24 = 264.
    EXPECT_EQ(item.right(), 288);
    EXPECT_EQ(item.bottom(), 350);
    EXPECT_EQ(item.left(), 240);
    EXPECT_EQ(item.top(), 330);
    item.draw();
    EXPECT_EQ(item.drawn.back(), std::make_pair(264, 350));

    // An item whose right edge would pass the widget's left edge rests clear of it.
    item.set_offset(20, 0);
    // The offset puts the right edge at 420 and the centre at 396, past the widget's left edge at
    // 400. The target centre moves a whole item width left of that edge, which leaves a gap of 24.
    EXPECT_EQ(item.resting_x(), 396);
    EXPECT_EQ(item.target_x(), 400 - 48);
}

TEST(EasedTextItem, AMoveFollowsAQuarterEllipseInTenSteps)
{
    Item item(0, 20, true);
    item.place_at(100, 100);
    item.settle();
    ASSERT_EQ(std::make_pair(item.x(), item.y()), std::make_pair(100, 100));

    item.place_at(200, 300);
    EXPECT_EQ(item.step, 1);
    EXPECT_TRUE(item.is_moving());
    // Horizontally slow at first, vertically fast.
    EXPECT_EQ(item.x(), 102);
    EXPECT_EQ(item.y(), 131);
    std::vector<std::pair<int, int>> path;
    for (int i = 0; i < 12; ++i) {
        // The position is stored before the advance, so path[0] belongs to step 1 and path[9] to
        // step 10. The later entries show that a resting item stays put.
        path.push_back({ item.x(), item.y() });
        item.advance();
    }
    EXPECT_EQ(item.step, 10) << "9 steps after the start it rests";
    EXPECT_EQ(path[9], std::make_pair(200, 300));
    EXPECT_EQ(path[11], std::make_pair(200, 300));
    for (size_t i = 1; i < path.size(); ++i) {
        EXPECT_GE(path[i].first, path[i - 1].first);
        EXPECT_GE(path[i].second, path[i - 1].second);
    }
}

TEST(EasedTextItem, ANewMoveStartsWhereTheItemIsDrawn)
{
    Item item(0, 20, true);
    item.place_at(100, 100);
    item.settle();
    item.place_at(200, 300);
    item.advance();
    item.advance();
    const std::pair<int, int> mid { item.x(), item.y() };
    Box widget(500, 100);
    item.anchor_to(&widget);
    // The new move starts from the position in mid-flight, not from the old start or target, so
    // the item does not jump when it is redirected.
    EXPECT_EQ(item.start_x, mid.first);
    EXPECT_EQ(item.start_y, mid.second);
    EXPECT_EQ(item.step, 1);
}

TEST(EasedTextItem, AHostedItemNeverMoves)
{
    Box host(320, 240);
    Item item;
    item.place_at(10, 10);
    item.attach_to_host(&host);
    EXPECT_EQ(item.anchor, nullptr);
    EXPECT_FALSE(item.is_moving());
    EXPECT_EQ(item.step, 1) << "its step stays as it was";
    EXPECT_EQ(std::make_pair(item.x(), item.y()), std::make_pair(320, 240));
    item.advance();
    EXPECT_EQ(item.step, 1);
    // A move takes it off its host.
    item.place_at(50, 400);
    EXPECT_EQ(item.host, nullptr);
    // The start is the host's x, where the item was last shown, and not the 10 it had been placed
    // at before.
    EXPECT_EQ(item.start_x, 320);
    EXPECT_TRUE(item.is_moving());
}

TEST(EasedTextItem, AnItemAboveTheFrameRestsInsideItsTopEdge)
{
    Item item(48, 120, true);
    item.place_at(300, 80);
    item.settle();
    EXPECT_EQ(item.resting_y(), 80);
    // A bottom at 80 would put the top of a 120-high item at -40. The target is lowered to 120,
    // while resting_y keeps the place that was asked for.
    EXPECT_EQ(item.target_y(), 120);
    EXPECT_EQ(item.top(), 0);
    EXPECT_EQ(item.bottom(), 120);
    item.place_at(300, 120);
    item.settle();
    EXPECT_EQ(item.bottom(), 120) << "an item that just fits stays where it rests";
    item.place_at(300, 500);
    item.settle();
    EXPECT_EQ(item.bottom(), 500);
}

TEST(EasedTextItem, TextsMeasureByCharacterAndSpace)
{
    struct Case {
        std::string text;
        int length;
        int caption;
    };
    const Case cases[] = {
        { euc("日本"), 48, 96 },
        { euc("日 本"), 54, 108 },
        { euc("にほんご"), 96, 192 },
        { euc("日a本"), 24, 48 },
        { "abc", 0, 0 },
        { "", 0, 0 },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(eased_text_length(c.text.c_str()), c.length) << c.text;
        EXPECT_EQ(caption_text_length(c.text.c_str()), c.caption) << c.text;
    }
    EXPECT_EQ(eased_text_length(nullptr), 0);
}

} // namespace
