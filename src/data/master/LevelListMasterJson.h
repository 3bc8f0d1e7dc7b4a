#pragma once
// A level list: which stages make up each level, their time limits and whether the level is hard.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Game::Master {

struct LevelListMasterJson {
    struct LevelMasterJson {
        std::string Stage;
        std::vector<std::string> Stages;
        std::vector<std::int32_t> Times;
        bool IsHard = false;
    };
    std::vector<LevelMasterJson> Levels;

    // Throws std::invalid_argument for text that is not such a table.
    static LevelListMasterJson Parse(std::string_view json);
};

} // namespace Game::Master
