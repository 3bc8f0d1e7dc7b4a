/*
 * Walks the level list in order, decodes each stage it names and keeps the biggest by rooms, then
 * squares. A stage file that cannot be opened ends the search with an exception instead of being
 * skipped.
 */
#include "play/LargestStage.h"

#include "data/master/LevelMasterCodec.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <tuple>
#include <vector>

namespace Measure {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + file.string());
    // Stream buffer iterators pass on raw bytes, whitespace included, which binary data needs.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

RoadStage Measured(const fs::path& assets, const std::string& id, int level, int stageIndex) {
    const Game::Master::LevelMaster master =
        Game::Master::DecodeLevelMaster(ReadBytes(assets / "Levels" / "Stages" / (id + ".bytes")));
    RoadStage stage{.id = id, .level = level, .stageIndex = stageIndex};
    // A stage without Blocks counts as zero rooms, and a block without Cells still counts as a
    // room but adds no squares.
    for (const auto& block : master.Blocks.value_or(std::vector<Game::Master::BlockMaster>{})) {
        ++stage.rooms;
        stage.squares += block.Cells ? static_cast<int>(block.Cells->size()) : 0;
    }
    return stage;
}

} // namespace

RoadStage LargestStage(const fs::path& assets) {
    std::ifstream list(assets / "Levels" / "LevelList" / "LevelList_1.txt");
    const nlohmann::json road = nlohmann::json::parse(list);
    RoadStage largest;
    int level = 0;
    for (const nlohmann::json& row : road.at("Levels")) {
        ++level;
        int index = 0;
        for (const nlohmann::json& id : row.at("Stages")) {
            const RoadStage stage = Measured(assets, id.get<std::string>(), level, index++);
            // The comparison is strict, so of two equal stages the earlier one stays: 10 rooms
            // with 40 squares loses to 10 with 41, but not to another 10 with 40.
            if (std::tie(stage.rooms, stage.squares) > std::tie(largest.rooms, largest.squares))
                largest = stage;
        }
    }
    return largest;
}

} // namespace Measure
