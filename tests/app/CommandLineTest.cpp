/*
 * Checks parseCommandLine on a full set of options, on a default and on bad input. Good input
 * gives a filled result; bad input gives an empty result and a message in err.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

using wheelwise::parseCommandLine;

TEST(CommandLine, ReadsEveryOption) {
    // "--dt=0.02" joins its value with an equals sign while the other options take theirs from the
    // next argument, so both forms are covered.
    std::string err;
    auto o = parseCommandLine({"--headless", "--scene", "Job Board", "--frames", "10", "--dt=0.02",
                               "--input", "in.json", "--data-dir", "/tmp/d", "--log", "l.txt",
                               "--screenshot", "s.png", "--size", "2400x1080", "--seed", "7"},
                              err);
    ASSERT_TRUE(o) << err;
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->scene, "Job Board");
    EXPECT_EQ(o->frames, 10);
    EXPECT_DOUBLE_EQ(o->dt, 0.02);
    EXPECT_EQ(o->inputScript, "in.json");
    EXPECT_EQ(o->dataDir, "/tmp/d");
    EXPECT_EQ(o->width, 2400);
    EXPECT_EQ(o->height, 1080);
    EXPECT_EQ(o->seed, 7u);
}

TEST(CommandLine, HeadlessDefaultsToSixtyFramesASecond) {
    std::string err;
    auto o = parseCommandLine({"--headless"}, err);
    ASSERT_TRUE(o);
    EXPECT_DOUBLE_EQ(o->dt, 1.0 / 60.0);
}

TEST(CommandLine, RejectsBadInput) {
    // Each row breaks one rule: a missing value, a negative count, a zero step, text for a number,
    // a size that is well formed but refused, a malformed size, an unknown option and an empty
    // value.
    for (auto args : std::vector<std::vector<std::string>>{{"--frames"},
                                                           {"--frames", "-3"},
                                                           {"--dt", "0"},
                                                           {"--dt", "abc"},
                                                           {"--size", "10x10"},
                                                           {"--size", "big"},
                                                           {"--wings"},
                                                           {"--scene="}}) {
        std::string err;
        EXPECT_FALSE(parseCommandLine(args, err)) << args[0];
        EXPECT_FALSE(err.empty());
    }
}
