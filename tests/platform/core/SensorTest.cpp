// The accelerometer as the game reads it: a backend's reading taken at every physics step,
// the gravity vector smoothed from it, and the shake gesture that stands in for shaking a
// device that has no sensor.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Engine.h"
#include "platform/InputScript.h"

using platform::Input;
using platform::Vec3;

TEST(Sensors, AtRestWithoutASensor) {
    Input in;
    for (int i = 0; i < 5; ++i) in.stepSensors(0.02f);
    EXPECT_FLOAT_EQ(in.acceleration().y, -1);
    EXPECT_FLOAT_EQ(in.gravity().y, -1);
    EXPECT_FALSE(in.shaking());
}

TEST(Sensors, TheReaderIsAskedOncePerPhysicsStep) {
    platform::Engine engine;
    int reads = 0;
    engine.input().setSensorReader([&](Vec3& a) {
        ++reads;
        a = Vec3{0.5f, -0.5f, 0};
        return true;
    });
    engine.runFrame(0.1);  // five steps of 0.02 s
    EXPECT_EQ(reads, 5);
    EXPECT_FLOAT_EQ(engine.input().acceleration().x, 0.5f);
    // Gravity follows the reading by a tenth a step and stays one long.
    const Vec3 g = engine.input().gravity();
    EXPECT_NEAR(std::sqrt(g.x * g.x + g.y * g.y + g.z * g.z), 1, 1e-5);
    EXPECT_GT(g.x, 0.1f);
    EXPECT_LT(g.x, std::sqrt(0.5f));
    engine.input().setSensorReader([&](Vec3&) {
        ++reads;
        return false;  // nothing new: the last reading stays
    });
    engine.runFrame(0.02);
    EXPECT_EQ(reads, 6);
    EXPECT_FLOAT_EQ(engine.input().acceleration().x, 0.5f);
}

TEST(Sensors, AShakeGestureSwingsLeftAndRightForItsTimeOverTheReading) {
    Input in;
    in.setSensors({0, -1, 0}, {0, -1, 0});
    in.pushShake();
    std::vector<float> xs;
    for (int i = 0; i < 30; ++i) {
        in.stepSensors(0.02f);
        xs.push_back(in.acceleration().x);
        EXPECT_FLOAT_EQ(in.acceleration().y, -1) << "only x swings";
        EXPECT_FLOAT_EQ(in.gravity().y, -1) << "gravity is not shaken";
    }
    const int steps = static_cast<int>(std::lround(Input::kShakeSeconds / 0.02f));
    int flips = 0;
    for (int i = 0; i < steps; ++i) {
        EXPECT_FLOAT_EQ(std::fabs(xs[static_cast<std::size_t>(i)]), Input::kShakeG) << i;
        if (i > 0)
            flips +=
                (xs[static_cast<std::size_t>(i)] > 0) != (xs[static_cast<std::size_t>(i - 1)] > 0);
    }
    EXPECT_GE(flips, 3) << "back and forth, not one push";
    for (std::size_t i = static_cast<std::size_t>(steps); i < xs.size(); ++i)
        EXPECT_FLOAT_EQ(xs[i], 0) << "at rest again after the gesture";
    EXPECT_FALSE(in.shaking());
}

TEST(Sensors, AScriptedShakeIsTheSameGesture) {
    platform::InputScript s;
    std::string err;
    ASSERT_TRUE(s.parse(R"({"events": [{"t": 1.0, "type": "shake"}]})", "s", err)) << err;
    Input in;
    std::vector<std::string> shots;
    s.feed(0.5, in, shots);
    in.stepSensors(0.02f);
    EXPECT_FALSE(in.shaking());
    s.feed(1.0, in, shots);
    in.stepSensors(0.02f);
    EXPECT_TRUE(in.shaking());
    EXPECT_FLOAT_EQ(std::fabs(in.acceleration().x), Input::kShakeG);
}
