#include "battle/scene/draw_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

// A figure that records the order in which it is drawn.
class NumberedFigure : public BattleFigure {
public:
    void draw() const override { drawn->push_back(number); }
    int number = 0;
    std::vector<int>* drawn = nullptr;
};

std::vector<int> order_of(const DrawList& list)
{
    std::vector<int> order;
    for (const BattleFigure* f = list.head(); f != nullptr; f = DrawList::next(*f))
        order.push_back(static_cast<const NumberedFigure*>(f)->number);
    return order;
}

TEST(GroundPoint, FootAndDepthFollowTheGroundRules)
{
    const struct {
        GroundPoint point;
        int32_t y, depth;
    } cases[] = {
        { { 0, 0, 0 }, 360, 736 },
        { { 678, 500, 0 }, 610, 236 }, // the hero's place: the foot is below the frame
        { { 5, -1, 0 }, 360, 737 }, // the half of an odd negative z truncates towards zero
        { { 5, -3, 0 }, 359, 739 },
        { { 115, 187, 40 }, 413, 549 },
        { { 0, 300, 128 }, 382, 436 },
    };
    for (const auto& c : cases) {
        NumberedFigure figure;
        figure.place(c.point);
        EXPECT_EQ(figure.x, c.point.x);
        EXPECT_EQ(figure.y, c.y) << c.point.z << " " << c.point.height;
        EXPECT_EQ(figure.depth, c.depth) << c.point.z;
    }
}

TEST(DrawList, SortsByDepthThenYThenXAndKeepsTheListOrderOfTies)
{
    const struct {
        int32_t x, y, depth;
    } keys[] = {
        { 10, 5, 100 }, // 0
        { 5, 5, 100 }, // 1: same depth and y, further left
        { 0, 9, 100 }, // 2: lower on the screen
        { 0, 0, 300 }, // 3: farthest back
        { 10, 5, 100 }, // 4: the same keys as 0
        { 0, 0, 50 }, // 5: nearest
    };
    NumberedFigure figures[6];
    std::vector<int> drawn;
    DrawList list;
    list.clear();
    for (int i = 0; i < 6; ++i) {
        figures[i].number = i;
        figures[i].drawn = &drawn;
        figures[i].set_screen_point(keys[i].x, keys[i].y, keys[i].depth);
        list.push(figures[i]);
    }
    list.sort();
    list.draw();
    // 4 was pushed after 0, so it is before 0 in the list and drawn first (underneath).
    EXPECT_EQ(drawn, (std::vector<int> { 3, 1, 4, 0, 2, 5 }));
}

TEST(DrawList, MatchesAStableSortOfManyFiguresAndDrawsEachOnce)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> key(0, 6);
    std::vector<NumberedFigure> figures(471);
    DrawList list;
    list.clear();
    for (size_t i = 0; i < figures.size(); ++i) {
        figures[i].number = static_cast<int>(i);
        figures[i].set_screen_point(key(random), key(random), key(random));
        list.push(figures[i]);
    }
    // A figure pushed again in the same frame keeps its place.
    list.push(figures[3]);
    list.push(figures[200]);
    ASSERT_EQ(list.count(), 471);

    std::vector<int> expected = order_of(list);
    std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) {
        const BattleFigure& fa = figures[a];
        const BattleFigure& fb = figures[b];
        if (fa.depth != fb.depth)
            return fa.depth > fb.depth;
        if (fa.y != fb.y)
            return fa.y < fb.y;
        return fa.x < fb.x;
    });
    list.sort();
    EXPECT_EQ(order_of(list), expected);

    // The next frame starts empty, and the figures may be pushed again.
    list.clear();
    EXPECT_EQ(list.count(), 0);
    list.push(figures[3]);
    EXPECT_EQ(list.count(), 1);
}

TEST(DrawList, EmptyAndSingleListsSort)
{
    DrawList list;
    list.sort();
    EXPECT_EQ(list.head(), nullptr);
    NumberedFigure figure;
    list.clear();
    list.push(figure);
    list.sort();
    EXPECT_EQ(list.head(), &figure);
    EXPECT_EQ(DrawList::next(figure), nullptr);
}

} // namespace
