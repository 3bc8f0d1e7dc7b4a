/*
 * Checks the way from a device locale to the text on a label: the locale picks a language, the
 * language picks a column of the tab-separated tables, and a key picks the text, with numbered
 * holes filled last. Some tests parse small tables written in place and others read the shipped
 * assets, so those set the asset root first. The fixture records log lines, because falling back
 * to English is told apart by whether it warns.
 */
#include "data/localization/LocalizationManager.h"
#include "data/localization/TextFormat.h"
#include "data/localization/TextMeshLocalizer.h"
#include "engine/assets/AssetStore.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/text/Fonts.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "platform/desktop/DesktopDevice.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using namespace VerdiloxTeamQuil;
using Engine::Log::Level;

class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetTap([this](Level level, std::string_view line) { log.emplace_back(level, line); });
    }
    // The log tap, the error count, the manager, the device language and the fonts are shared by
    // the process, so a language chosen in one test would otherwise leak into the next.
    void TearDown() override {
        Engine::Log::SetTap(nullptr);
        Engine::Log::ResetErrorCount();
        LocalizationManager::ResetInstance();
        LocalizationManager::SetDeviceLanguage(SystemLanguage::English);
        Engine::Fonts::Reset();
    }
    // Matches the level exactly and the line by its beginning. An empty start fits any line, so
    // Logged(Level::Warning, "") asks whether there was a warning at all.
    bool Logged(Level level, std::string_view start) const {
        for (const auto& [l, line] : log)
            if (l == level && line.starts_with(start))
                return true;
        return false;
    }
    std::vector<std::pair<Level, std::string>> log;
};

TEST_F(LocalizationTest, TheColumnFollowsTheLanguageCode) {
    const std::string text = "Key\ten\tja\nHELLO\tHi\tこんにちは\n";
    EXPECT_EQ(ParseLocalizationTable(text, "ja")->at("HELLO"), "こんにちは");
    EXPECT_EQ(ParseLocalizationTable(text, "en")->at("HELLO"), "Hi");
    // Checked before the German lookup, which falls back to column 1 and adds a warning of its
    // own.
    EXPECT_FALSE(Logged(Level::Warning, ""));
    EXPECT_EQ(ParseLocalizationTable(text, "de")->at("HELLO"), "Hi");
    EXPECT_TRUE(Logged(Level::Warning, "Language not found.language=de"));
}

TEST_F(LocalizationTest, LinesAreUnquotedTrimmedAndTheLaterKeyWins) {
    // The quotes around the whole HELLO line go, while those around a single value stay. SHORT has
    // no tab and gets an empty text, the line with a blank key is dropped and the second TWICE
    // wins, which leaves 4 entries.
    const std::string text = "Key\ten\tja\r\n"
                             "\"HELLO\tHi\"\n"
                             "QUOTED\t\"Hi\"\n"
                             "SHORT\n"
                             "   \tignored\n"
                             "TWICE\tfirst\nTWICE\tsecond\r\n";
    const auto table = ParseLocalizationTable(text, "ja");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->at("HELLO"), "Hi") << "the header's ja carries a carriage return, so column 1 answers";
    EXPECT_TRUE(Logged(Level::Warning, "Language not found.language=ja"));
    const auto en = *ParseLocalizationTable(text, "en");
    EXPECT_EQ(en.at("HELLO"), "Hi");
    EXPECT_EQ(en.at("QUOTED"), "\"Hi\"");
    EXPECT_EQ(en.at("SHORT"), "");
    EXPECT_EQ(en.at("TWICE"), "second");
    EXPECT_EQ(en.size(), 4u);
    // A header of one cell names no language column, so there is no table to return and an error
    // is logged.
    EXPECT_FALSE(ParseLocalizationTable("just one cell\nA\tb", "en"));
    EXPECT_TRUE(Logged(Level::Error, "Invalid localization format"));
}

TEST_F(LocalizationTest, ShippedTablesHoldElevenLanguagesWithEnglishFirst) {
    const std::filesystem::path root = std::filesystem::path(__FILE__).parent_path() / "../../../assets";
    Engine::Assets::SetRoot(root);
    for (const char* name : {"LocalizationText", "BlockNameText"}) {
        // A file that cannot be opened leaves the header empty, so the comparison below fails and
        // names the table.
        std::ifstream in(root / "Localization" / (std::string(name) + ".txt"));
        std::string header;
        std::getline(in, header);
        EXPECT_EQ(header, "Key\ten\tja\tzh-Hans\tzh-TW\tde\tfr\tko\tru\tpt\tit\tes") << name;
        // Eleven tabs separate twelve cells, the key and eleven languages, so a missing or extra
        // cell in a row is caught here.
        for (std::string line; std::getline(in, line);)
            EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 11) << name << ": " << line;
    }
    LocalizationManager::SetDeviceLanguage(SystemLanguage::Japanese);
    EXPECT_EQ(LocalizationManager::Instance().GetBlockName("Kitchen"), "キッチン");
    LocalizationManager::Instance().SetDebugLanguage(SystemLanguage::German);
    EXPECT_EQ(LocalizationManager::Instance().Language(), "de");
    EXPECT_EQ(LocalizationManager::Instance().GetBlockName("Kitchen"), "Küche") << "both tables follow";
    EXPECT_EQ(LocalizationManager::Instance().Get(""), "");
    EXPECT_EQ(LocalizationManager::Instance().Get("NO_SUCH_KEY"), "");
    EXPECT_TRUE(Logged(Level::Warning, "Localize Text not found. key=NO_SUCH_KEY"));
    // The missing key above counts as a warning and leaves the error count at zero.
    EXPECT_EQ(Engine::Log::ErrorCount(), 0);
}

TEST_F(LocalizationTest, SwedishFallsBackToEnglishWithoutAWarning) {
    Engine::Assets::SetRoot(std::filesystem::path(__FILE__).parent_path() / "../../../assets");
    // The tables have no Swedish column. The language is turned into English before they are read,
    // so the parser's own fallback and its warning do not come into play.
    LocalizationManager::SetDeviceLanguage(SystemLanguage::Swedish);
    EXPECT_EQ(LocalizationManager::Instance().Language(), "en");
    EXPECT_EQ(LocalizationManager::Instance().GetDebugLanguage(), SystemLanguage::English);
    EXPECT_EQ(LocalizationManager::Instance().Get("LEVEL"), "Level {0}") << "both tables load, in English";
    EXPECT_EQ(LocalizationManager::Instance().GetBlockName("Kitchen"), "Kitchen");
    EXPECT_FALSE(Logged(Level::Warning, "")) << "no warning of any kind";
}

TEST_F(LocalizationTest, TheDeviceLocaleChoosesTheTextsAndTheirFaces) {
    // Underscore and hyphen both separate the region, and an encoding suffix makes no difference.
    // Hant leads to the Taiwan column and CN to the simplified one; Swedish and the bare C locale
    // end up in English.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"ja_JP.UTF-8", "ja"}, {"zh-TW", "zh-TW"}, {"zh_Hant", "zh-TW"},  {"zh_CN.UTF-8", "zh-Hans"},
        {"de_DE.UTF-8", "de"}, {"ko", "ko"},       {"sv_SE.UTF-8", "en"}, {"C", "en"}};
    for (const auto& [locale, code] : cases) {
        // The locale goes through a language name and then the enum before it becomes a table
        // code, so a break in either mapping shows up in the code compared below.
        const std::string name = Platform::Desktop::LanguageNameOf(locale);
        LocalizationManager::SetDeviceLanguage(LocalizationManager::LanguageOfName(name));
        EXPECT_EQ(LocalizationManager::Instance().Language(), code) << locale;
        EXPECT_EQ(Engine::Fonts::Language(), code) << locale;
    }
    LocalizationManager::Instance().SetDebugLanguage(SystemLanguage::Russian);
    EXPECT_EQ(Engine::Fonts::Language(), "ru") << "a debug language sets the faces too";
    LocalizationManager::SetDeviceLanguage(SystemLanguage::Japanese);
    EXPECT_EQ(Engine::Fonts::Language(), "ru") << "and outlasts a device change";
}

TEST_F(LocalizationTest, TextHolesAreFilledWithoutAFormatter) {
    EXPECT_EQ(FillText("Level {0}", {"12"}), "Level 12");
    // The 00 after the colon pads to two digits, so 5 becomes 05 while the plain hole leaves 3 as
    // it is.
    EXPECT_EQ(FillText("{0}:{1:00}", {"3", "5"}), "3:05");
    // One argument fills hole 0 alone: {2} has no argument, {x} is no number and the last brace is
    // not closed, so they stay as written, like the percent signs.
    EXPECT_EQ(FillText("%s %n {2} {x} {", {"a"}), "%s %n {2} {x} {");
    EXPECT_EQ(FillText("{0}{0}", {"{0}"}), "{0}{0}") << "arguments are not read as holes";
}

TEST_F(LocalizationTest, ALocalizerFillsItsLabelWhenCreated) {
    Engine::Assets::SetRoot(std::filesystem::path(__FILE__).parent_path() / "../../../assets");
    Engine::Scene scene{"Texts"};
    Engine::Label* label = nullptr; // owned by the scene
    scene.Wire([&] {
        Engine::GameObject& object = scene.CreateObject("title");
        // The label goes on the object before the localizer, which looks for it and sets the text
        // as it is created.
        label = &object.AddComponent<Engine::Label>();
        object.AddComponent<TextMeshLocalizer>("NOTIF_TITLE");
    });
    EXPECT_EQ(label->Text(), "Your daily bonus is ready!");
}

} // namespace
