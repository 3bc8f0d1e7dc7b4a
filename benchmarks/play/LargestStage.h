#pragma once
// LargestStage: the stage of the default road with the most rooms, and of those the most squares, found by reading
// every stage file the level list names. Its level is the row of the list, which the player level equals up to
// the end of the road.
#include <filesystem>
#include <string>

namespace Measure {

struct RoadStage {
    std::string id; // "115-3"
    int level = 0;
    int stageIndex = 0; // 0-based within the level
    int rooms = 0;
    int squares = 0;
};

RoadStage LargestStage(const std::filesystem::path& assets);

} // namespace Measure
