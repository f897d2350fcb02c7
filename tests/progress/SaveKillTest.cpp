// Kills during saves: a program that saves the progress record without pause, through
// SaveLoad and the background writer, is killed (SIGKILL: no handler, no flush) at random
// moments, over and over on the same data folder. After every kill the file must read as a
// save file, hold everything that was there before the run, and hold at least the last save
// the program had seen land; the next run must read it without setting anything aside.
// Then a run that ends as the game does at quit has its last save on disk.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "SaveFileSamples.h"
#include "progress/SaveFileReader.h"
#include "support/Headless.h"

using namespace wheelwise;

namespace {

struct Child {
    pid_t pid = -1;
    int out = -1;  // the read end of its standard output
};

Child start(const std::vector<std::string>& args) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return {};
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(WHEELWISE_SAVING_CHILD));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(pipeEnds[1], STDOUT_FILENO);
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(pipeEnds[1]);
    return {pid, pipeEnds[0]};
}

// Reads what the child prints until a line starting with `word` has come (or it ends).
std::string readUntil(const Child& child, const std::string& word) {
    std::string text;
    char c;
    while (::read(child.out, &c, 1) == 1) {
        text.push_back(c);
        if (c == '\n' && text.find(word) != std::string::npos) break;
    }
    return text;
}

// Everything else the child printed (it is gone, so this reads to the end), and how it ended.
std::string finish(Child child, int& status) {
    std::string text;
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(child.out, buffer, sizeof buffer)) > 0) text.append(buffer, buffer + n);
    ::close(child.out);
    ::waitpid(child.pid, &status, 0);
    return text;
}

// The last "landed N" line, or -1.
int lastLanded(const std::string& text) {
    int last = -1;
    std::size_t at = 0;
    while ((at = text.find("landed ", at)) != std::string::npos) {
        last = std::atoi(text.c_str() + at + 7);
        at += 7;
    }
    return last;
}

}  // namespace

TEST(SaveKill, KillsAtRandomMomentsOfASavingRunLoseNothing) {
    testing_support::TempDir data;
    const std::string file = data.str() + "/savedGames.gd";
    const save_test::Bytes seed = save_test::progressFile();
    {
        std::FILE* f = std::fopen(file.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(seed.data(), 1, seed.size(), f);
        std::fclose(f);
    }
    const Game::Profile before = *SaveFileReader::read(seed).content->userA;

    std::mt19937 random(20240613);  // fixed, so a failure can be run again
    std::uniform_int_distribution<int> delayUs(0, 20000);
    constexpr int kKills = 40;
    int floor = before.dtLvl2;  // what the file must hold at least
    int whileSaving = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        Child child = start({data.str()});
        ASSERT_GT(child.pid, 0);
        // Most kills fall while it saves (at a random moment after its first save has
        // landed), some while it starts and reads the file.
        std::string out;
        if (kill % 8 != 7) {
            out = readUntil(child, "landed ");
            EXPECT_NE(out.find("loaded " + std::to_string(floor) + "\n"), std::string::npos)
                << "the run did not start from the last save on disk: " << out;
            ++whileSaving;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        ::kill(child.pid, SIGKILL);
        int status = 0;
        out += finish(child, status);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself: " << out;
        floor = std::max(floor, lastLanded(out));

        SaveFileRead read = SaveFileReader::read(nrbf_test::readFile(file));
        ASSERT_TRUE(read) << "the file does not read after a kill: " << read.error;
        Game::Profile after = *read.content->userA;
        EXPECT_GE(after.dtLvl2, floor) << "a save that had landed was lost";
        floor = after.dtLvl2;
        after.dtLvl2 = before.dtLvl2;
        EXPECT_EQ(after, before) << "progress saved before the run changed";
        for (const auto& entry : std::filesystem::directory_iterator(data.path()))
            EXPECT_EQ(entry.path().string().find(".damaged"), std::string::npos) << entry.path();
    }
    EXPECT_GE(floor, before.dtLvl2 + whileSaving) << "a run's landed saves were lost";

    // A run that ends as the game does at quit: its last save is on disk once it has exited.
    Child quitting = start({data.str(), "quit", "200"});
    int status = 0;
    const std::string out = finish(quitting, status);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
    SaveFileRead read = SaveFileReader::read(nrbf_test::readFile(file));
    ASSERT_TRUE(read) << read.error;
    EXPECT_EQ(read.content->userA->dtLvl2, floor + 200);
}
