#pragma once
// The home: rooms placed, rooms and extensions bought, prop upgrades and moved props. Entry k of
// ExpandedBlockDataList holds the rooms of house k + 2.
#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

namespace Game::SaveData {

struct MyHouseBlockData {
    std::int32_t BlockId = 0;
    std::int32_t I = 0;
    std::int32_t J = 0;
    bool operator==(const MyHouseBlockData&) const = default;
};

struct ExpandedBlockData {
    std::vector<MyHouseBlockData> BlockData;
};

struct UpgradeData {
    std::int32_t Id = 0;
    std::int32_t SelectedPattern = 0;
    std::vector<std::int32_t> UnlockRewardPatterns;
    bool InStorage = false;
};

struct PositionData {
    std::int32_t Id = 0;
    glm::vec3 LocalPos{0.0f};
    glm::vec3 EulerAngles{0.0f};
};

struct MyHouseData {
    std::vector<MyHouseBlockData> BlockData;
    std::vector<std::int32_t> UnlockBlockIDs;
    std::vector<UpgradeData> UpgradeDataList;
    std::vector<PositionData> PositionDataList;
    std::vector<std::int32_t> UnlockPropertyIDs{1};
    std::vector<ExpandedBlockData> ExpandedBlockDataList;
};

} // namespace Game::SaveData
