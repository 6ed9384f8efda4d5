/*
 * Samples easing functions and curves at fixed points.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

TEST(Ease, EveryEaseRunsFromZeroToOneWithoutJumps) {
    constexpr int kSteps = 2000;
    // Flash must stay the last ease, or later ones are not covered.
    for (int ease = 0; ease <= static_cast<int>(Ease::Flash); ++ease) {
        float last = 0;
        for (int step = 0; step <= kSteps; ++step) {
            const float value = Eased(static_cast<Ease>(ease), static_cast<float>(step) / kSteps);
            ASSERT_NEAR(value, last, 0.04f) << "ease " << ease << " at step " << step;
            last = value;
        }
    }
    // OutQuad gives 1 - 0.5 * 0.5; InOutCubic gives 4 * 0.25 cubed in its first half.
    EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Eased(Ease::InOutCubic, 0.25f), 0.0625f);
    EXPECT_NEAR(Eased(Ease::OutBack, 0.58f), 1.1f, 0.001f);
}

TEST(Ease, ACurvePassesThroughItsKeysAndNotBeyond) {
    const Curve curve{{0, 0}, {0.7f, 1.2f}, {1, 1}};
    EXPECT_FLOAT_EQ(curve.Evaluate(0.7f), 1.2f);
    // Past the last key its value holds.
    EXPECT_FLOAT_EQ(curve.Evaluate(5), 1);
    for (float t = 0; t < 1; t += 0.01f) EXPECT_LE(curve.Evaluate(t), 1.2001f);
    EXPECT_FLOAT_EQ(Curve({{0, 0}, {1, 1}}).Evaluate(0.25f), 0.25f);
}
