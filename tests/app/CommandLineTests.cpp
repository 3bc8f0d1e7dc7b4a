/*
 * Feeds argument lists to ParseCommandLine and checks which alternative of the variant comes back:
 * options to launch with, or an exit with a code and a text. Parse puts the program name in front,
 * so a test lists only what a user would type. Where the alternative is not asserted first,
 * std::get throws on the wrong one and so fails the test.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace Game;

std::variant<LaunchOptions, LaunchExit> Parse(std::vector<const char*> args) {
    // Takes the place of argv[0], so an empty list still gives a count of 1. No null pointer
    // follows the last argument, so the parser must go by the count.
    args.insert(args.begin(), "plimvoke");
    return ParseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(CommandLine, ReadsEveryOptionAndTheLink) {
    const auto parsed = Parse(
        {"--data-dir", "/tmp/d", "--assets", "/tmp/a", "--size", "1080x1920", "--dev", "plimvoke://start?level=4"});
    const auto& options = std::get<LaunchOptions>(parsed);
    EXPECT_EQ(options.dataDir, "/tmp/d");
    EXPECT_EQ(options.assets, "/tmp/a");
    EXPECT_EQ(options.size, glm::ivec2(1080, 1920));
    EXPECT_TRUE(options.dev);
    EXPECT_EQ(options.link, "plimvoke://start?level=4");

    const auto plain = std::get<LaunchOptions>(Parse({}));
    EXPECT_FALSE(plain.dataDir || plain.assets || plain.size || plain.dev);
    EXPECT_EQ(plain.link, "");
}

TEST(CommandLine, TheEditorTakesItsStageFileAndNoLink) {
    // After the word editor, a bare argument is the stage file; without it, the same position
    // holds the link.
    const auto editor = std::get<LaunchOptions>(Parse({"editor", "--size", "1280x800", "stages/mine.bytes"}));
    EXPECT_TRUE(editor.editor);
    EXPECT_EQ(editor.stageFile, "stages/mine.bytes");
    EXPECT_EQ(editor.size, glm::ivec2(1280, 800));
    EXPECT_EQ(editor.link, "");
    const auto empty = std::get<LaunchOptions>(Parse({"editor"}));
    EXPECT_TRUE(empty.editor);
    EXPECT_FALSE(empty.stageFile);
    EXPECT_FALSE(std::get<LaunchOptions>(Parse({"plimvoke://start"})).editor);
}

TEST(CommandLine, BadInputEndsWithOneLineAndCodeTwo) {
    const std::vector<std::vector<const char*>> cases{
        {"--bogus"},       {"--size", "540"},       {"--size", "0x960"}, {"--size", "540x-1"},
        {"--size", "axb"}, {"--size", "540x960x2"}, {"--size"},          {"a", "b"},
    };
    for (const auto& args : cases) {
        // Names the failing case by its first argument, so no case may be empty.
        SCOPED_TRACE(args.front());
        const auto parsed = Parse(args);
        ASSERT_TRUE(std::holds_alternative<LaunchExit>(parsed));
        const auto exit = std::get<LaunchExit>(parsed);
        EXPECT_EQ(exit.code, 2);
        // Not even a newline at the end is allowed.
        EXPECT_EQ(exit.text.find('\n'), std::string::npos) << exit.text;
        EXPECT_TRUE(exit.text.starts_with("plimvoke: ")) << exit.text;
    }
}

TEST(CommandLine, HelpListsTheOptionsAndSucceeds) {
    // Help comes back as an exit too, but with code 0 where bad input gives 2.
    const auto exit = std::get<LaunchExit>(Parse({"--help"}));
    EXPECT_EQ(exit.code, 0);
    for (const char* option : {"--data-dir", "--assets", "--size", "--dev", "LINK"})
        EXPECT_NE(exit.text.find(option), std::string::npos) << option;
    // Each command on a line of its own, with what it does.
    for (const char* command : {"editor ", "capture ", "footage ", "prototype "})
        EXPECT_NE(exit.text.find(std::string("\n  ") + command), std::string::npos) << command;
}

} // namespace
