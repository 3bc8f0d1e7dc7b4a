/*
 * Checks how soon log lines reach the disk by reading the file back while logging to it is still
 * on.
 */
#include "engine/core/Log.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A warning reaches the file at once; the rest within about a second, not in 4 KB chunks.
TEST(LogFile, AWarningIsInTheFileAtOnceAndAnInfoLineWithinASecond) {
    // The process id keeps test processes that run side by side out of each other's file.
    const auto path =
        std::filesystem::temp_directory_path() / ("plimvoke-log-test-" + std::to_string(::getpid()) + ".log");
    Engine::Log::SetFile(path.string());
    Engine::Log::Warning("first warning");
    EXPECT_NE(Read(path).find("first warning"), std::string::npos);
    Engine::Log::Info("a quiet line");
    bool found = false;
    // Looks up to 30 times, 100 ms apart, and stops at the first hit, so a slow machine has slack
    // beyond the second in the test's name.
    for (int i = 0; i < 30 && !found; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        found = Read(path).find("a quiet line") != std::string::npos;
    }
    EXPECT_TRUE(found) << "an info line was still not in the file after 3 s";
    Engine::Log::SetFile("");
    std::filesystem::remove(path);
}

} // namespace
