/*
 * Fills a PointerList through two growth steps: capacity goes from 16 to 32 to 64 only when a full
 * list takes another pointer, and the order survives.
 */
#include "render/assets/pointer_list.h"

#include <gtest/gtest.h>

namespace {

TEST(PointerList, DoublesWhenFullAndKeepsOrder)
{
    int items[40];
    PointerList list;
    EXPECT_EQ(list.capacity(), 16u);
    for (int i = 0; i < 16; ++i)
        list.add(&items[i]);
    EXPECT_EQ(list.capacity(), 16u);
    list.add(&items[16]);
    EXPECT_EQ(list.capacity(), 32u);
    for (int i = 17; i < 40; ++i)
        list.add(&items[i]);
    EXPECT_EQ(list.capacity(), 64u);
    ASSERT_EQ(list.count(), 40u);
    for (uint32_t i = 0; i < 40; ++i)
        EXPECT_EQ(list[i], &items[i]);
}

}
