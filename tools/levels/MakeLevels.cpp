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

std::string LevelList(const std::vector<Levels::LevelSource>& levels) {
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (const auto& level : levels) {
        nlohmann::ordered_json stages = nlohmann::ordered_json::array();
        nlohmann::ordered_json times = nlohmann::ordered_json::array();
        for (const auto& stage : level.Stages) {
            stages.push_back(stage.Name);
            times.push_back(stage.Time);
        }
        rows.push_back(
            {{"Stage", level.Stages.front().Name}, {"Stages", stages}, {"Times", times}, {"IsHard", level.IsHard}});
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
        const auto levels = ReadLevels(argv[1], RoomNames(assets));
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
        // The built-in pattern and the fallback play the same road.
        const std::string list = LevelList(levels);
        for (const char* pattern : {"1", "12"})
            WriteText(lists / (std::string("LevelList_") + pattern + ".txt"), list);
        std::printf("%zu levels written to %s\n", levels.size(), root.string().c_str());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make-levels: %s\n", e.what());
        return 1;
    }
}
