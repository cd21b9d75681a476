#include "levels/puzzles/button_order.hpp"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(ButtonOrder, AWrongPressEndsTheAttemptWithoutBeginningTheNext) {
    ButtonOrder order{.buttons = 10, .answer = {7, 10, 4}};
    order.press(7);
    EXPECT_TRUE(order.isLit(7));
    EXPECT_FALSE(order.isLit(10));

    for (const int button : {7, 10, 4})
        order.press(button);
    EXPECT_FALSE(order.solved());
    EXPECT_FALSE(order.isLit(7));

    for (const int button : {7, 10, 4})
        order.press(button);
    EXPECT_TRUE(order.solved());
    EXPECT_TRUE(order.isLit(1));
}

} // namespace
} // namespace qm
