// Turns the hand-made level sources into the game's level files: one stage record per stage, one level record
// per level (its first stage, for the tools that look levels up by number) and the level lists.
//
//     make-levels SOURCE_FOLDER ASSETS_FOLDER [OUTPUT_FOLDER]
//
// The output folder is ASSETS_FOLDER/Levels unless given; the check in CI writes elsewhere and compares.
#include "LevelSource.h"
#include "data/master/LevelMasterCodec.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Rows of a daily-challenge list: two months of days.
constexpr std::size_t DaysInList = 62;

// Every name a room may carry: the keys of the block-name table.
std::set<std::string> RoomNames(const fs::path& assets) {
    const fs::path table = assets / "Localization" / "BlockNameText.txt";
    std::ifstream in(table);
    if (!in)
        throw std::runtime_error(table.string() + ": cannot be read");
    std::set<std::string> names;
    std::string line;
    std::getline(in, line); // the header row of language codes
    while (std::getline(in, line))
        if (const auto tab = line.find('\t'); tab != std::string::npos && tab > 0)
            names.insert(line.substr(0, tab));
    return names;
}

std::vector<Levels::LevelSource> ReadLevels(const fs::path& sources, const std::set<std::string>& roomNames) {
    static const std::regex levelFile(R"(level-\d+\.txt)");
    std::vector<Levels::LevelSource> levels;
    for (const auto& entry : fs::directory_iterator(sources))
        if (std::regex_match(entry.path().filename().string(), levelFile))
            levels.push_back(Levels::ParseLevel(entry.path(), roomNames));
    std::sort(levels.begin(), levels.end(), [](const auto& a, const auto& b) { return a.Number < b.Number; });
    std::set<std::string> stageNames;
    for (std::size_t k = 0; k < levels.size(); ++k) {
        if (levels[k].Number != static_cast<int>(k + 1))
            throw std::runtime_error("the levels must be numbered 1, 2, 3... without a gap; level " +
                                     std::to_string(k + 1) + " is missing");
        for (const auto& stage : levels[k].Stages)
            if (!stageNames.insert(stage.Name).second)
                throw std::runtime_error("two stages are called " + stage.Name);
    }
    if (levels.empty())
        throw std::runtime_error(sources.string() + " holds no level-N.txt");
    return levels;
}

void WriteBytes(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error(file.string() + ": cannot be written");
}

void WriteText(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::trunc);
    out << text;
    if (!out)
        throw std::runtime_error(file.string() + ": cannot be written");
}

// An empty folder for one kind of file, so a renamed stage leaves no stale file behind.
fs::path CleanFolder(const fs::path& folder, const std::string& extension) {
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == extension)
            fs::remove(entry.path());
    return folder;
}

struct Row {
    std::vector<const Levels::StageSource*> Stages;
    bool IsHard = false;
};
using List = std::vector<Row>;

List Road(const std::vector<Levels::LevelSource>& levels) {
    List rows;
    for (const auto& level : levels) {
        Row row{{}, level.IsHard};
        for (const auto& stage : level.Stages)
            row.Stages.push_back(&stage);
        rows.push_back(row);
    }
    return rows;
}

// Level a opens with level b's first stage, its lesson; level b takes a's first stage in the place where it keeps
// b rising to its last.
void SwapFirstStages(List& list, int a, int b) {
    auto& later = list.at(static_cast<std::size_t>(b - 1)).Stages;
    std::swap(list.at(static_cast<std::size_t>(a - 1)).Stages.front(), later.front());
    auto rooms = [](const Levels::StageSource* stage) { return stage->Record.Blocks->size(); };
    for (std::size_t k = 0; k + 1 < later.size() && rooms(later[k]) > rooms(later[k + 1]); ++k)
        std::swap(later[k], later[k + 1]);
}

// Patterns 16 and 17 teach the hint at the start of level 3 and the second lesson at the start of level 5, so
// the hand-drawn stages of levels 2 to 4 are dealt over levels 2 to 5, each level still rising to its last: the
// second lesson's stage is the largest of them and plays alone. From level 6 on they play the road.
List LateLessons(const std::vector<Levels::LevelSource>& levels) {
    const List road = Road(levels);
    auto stage = [&](int level, int k) { return road.at(static_cast<std::size_t>(level - 1)).Stages.at(k); };
    List list = {road[0],
                 {{stage(2, 0), stage(2, 1)}, false},
                 {{stage(2, 2), stage(3, 0), stage(3, 1)}, false},
                 road[3],
                 {{stage(3, 2)}, false}};
    list.insert(list.end(), road.begin() + 5, road.end());
    return list;
}

// Pattern 18 brings the pinned room in at the start of level 3 and the bomb at the start of level 26: those
// first stages change places with the levels' own.
List EarlyGimmicks(const std::vector<Levels::LevelSource>& levels) {
    List list = Road(levels);
    SwapFirstStages(list, 3, 8);
    SwapFirstStages(list, 26, 66);
    return list;
}

// The daily challenge plays one stage a day; the days are split between its two lists.
List Days(const std::vector<Levels::LevelSource>& days, std::size_t first, std::size_t count) {
    List list;
    for (std::size_t day = first; day < first + count && day < days.size(); ++day)
        list.push_back({{&days[day].Stages.front()}, false});
    return list;
}

std::string ListText(const List& list) {
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (const Row& row : list) {
        nlohmann::ordered_json stages = nlohmann::ordered_json::array();
        nlohmann::ordered_json times = nlohmann::ordered_json::array();
        for (const auto* stage : row.Stages) {
            stages.push_back(stage->Name);
            times.push_back(stage->Time);
        }
        rows.push_back(
            {{"Stage", row.Stages.front()->Name}, {"Stages", stages}, {"Times", times}, {"IsHard", row.IsHard}});
    }
    return nlohmann::ordered_json{{"Levels", rows}}.dump(2) + "\n";
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: make-levels SOURCE_FOLDER ASSETS_FOLDER [OUTPUT_FOLDER]\n");
        return 2;
    }
    try {
        const fs::path assets = argv[2];
        const auto roomNames = RoomNames(assets);
        const auto levels = ReadLevels(argv[1], roomNames);
        const auto days = ReadLevels(fs::path(argv[1]) / "daily", roomNames);
        for (const auto& day : days)
            if (day.Stages.size() != 1)
                throw std::runtime_error("a day of the daily challenge has one stage; day " +
                                         std::to_string(day.Number) + " has " + std::to_string(day.Stages.size()));
        const fs::path root = argc == 4 ? fs::path(argv[3]) : assets / "Levels";
        const fs::path stages = CleanFolder(root / "Stages", ".bytes");
        const fs::path records = CleanFolder(root / "Levels", ".bytes");
        const fs::path lists = root / "LevelList";
        fs::create_directories(lists);
        for (const auto& level : levels) {
            for (const auto& stage : level.Stages)
                WriteBytes(stages / (stage.Name + ".bytes"), Game::Master::Encode(stage.Record));
            WriteBytes(records / (std::to_string(level.Number) + ".bytes"),
                       Game::Master::Encode(level.Stages.front().Record));
        }
        for (const auto& day : days)
            WriteBytes(stages / (day.Stages.front().Name + ".bytes"), Game::Master::Encode(day.Stages.front().Record));
        // The built-in pattern and the fallback play the same road.
        const std::string road = ListText(Road(levels));
        const std::string late = ListText(LateLessons(levels));
        const std::vector<std::pair<std::string, std::string>> written = {
            {"LevelList_1", road},
            {"LevelList_12", road},
            {"LevelList_16", late},
            {"LevelList_17", late},
            {"LevelList_18", ListText(EarlyGimmicks(levels))},
            {"DailyChallengeLevelList_1", ListText(Days(days, 0, DaysInList))},
            {"DailyChallengeLevelList_2", ListText(Days(days, 0, DaysInList))},
            {"DailyChallengeLevelList_3", ListText(Days(days, DaysInList, DaysInList))},
        };
        for (const auto& [name, text] : written)
            WriteText(lists / (name + ".txt"), text);
        std::printf("%zu levels written to %s\n", levels.size(), root.string().c_str());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make-levels: %s\n", e.what());
        return 1;
    }
}
