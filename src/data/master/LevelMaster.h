#pragma once
// The records of one stage file, as the level editor writes them: every record is a MessagePack array of its fields
// in this order (LevelMasterCodec). A list is absent when the file holds nil there, which is not the same as empty.
// Coordinates are cell indices, I the column (world x) and J the row (world z).
#include "data/grid/Direction.h"

#include <cstdint>
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Game::Master {

template <typename T>
using MasterList = std::optional<std::vector<T>>;

// The list to read, empty if the file had none.
template <typename T>
const std::vector<T>& OrEmpty(const MasterList<T>& list) {
    static const std::vector<T> empty;
    return list ? *list : empty;
}

// The list to add to, made empty first if the file had none.
template <typename T>
std::vector<T>& Filled(MasterList<T>& list) {
    return list ? *list : list.emplace();
}

struct BlockCellMaster {
    std::int32_t I = 0;
    std::int32_t J = 0;
    // Side codes of BlockCell::SideType towards +J, +I, -J and -I.
    std::int32_t Up = 0;
    std::int32_t Right = 0;
    std::int32_t Down = 0;
    std::int32_t Left = 0;
    std::int32_t Diagonal = 0;
    std::int32_t Round = 0;
    bool operator==(const BlockCellMaster&) const = default;
};

struct PropsMaster {
    std::int32_t I = 0;
    std::int32_t J = 0;
    std::optional<std::string> Name;
    std::int32_t Rotation = 0;
    glm::vec3 Position{0.0f};
    bool operator==(const PropsMaster&) const = default;
};

struct EntranceMaster {
    std::int32_t I = 0;
    std::int32_t J = 0;
    // Not range-checked: a stored 7 stays 7 for the builder to judge.
    Direction Direction = Game::Direction::Up;
    bool operator==(const EntranceMaster&) const = default;
};

struct BlockNameMaster {
    std::optional<std::string> Name;
    glm::vec3 Position{0.0f};
    std::int32_t Rotation = 0;
    float Width = 0;
    float Height = 0;
    bool operator==(const BlockNameMaster&) const = default;
};

struct GimmickMaster {
    std::int32_t Type = 0;
    std::int32_t Param = 0;
    glm::vec3 Position{0.0f};
    bool operator==(const GimmickMaster&) const = default;
};

struct BlockMaster {
    MasterList<BlockCellMaster> Cells = std::vector<BlockCellMaster>{};
    MasterList<PropsMaster> Props = std::vector<PropsMaster>{};
    std::optional<BlockNameMaster> BlockName;
    MasterList<GimmickMaster> Gimmicks = std::vector<GimmickMaster>{};
    bool operator==(const BlockMaster&) const = default;
};

struct GridLockCellMaster {
    std::int32_t I = 0;
    std::int32_t J = 0;
    bool Up = false;
    bool Right = false;
    bool Down = false;
    bool Left = false;
    bool operator==(const GridLockCellMaster&) const = default;
};

struct GridLockMaster {
    MasterList<GridLockCellMaster> Cells;
    std::int32_t Count = 0;
    glm::vec3 Position{0.0f};
    bool operator==(const GridLockMaster&) const = default;
};

struct LevelMaster {
    MasterList<BlockMaster> Blocks = std::vector<BlockMaster>{};
    MasterList<PropsMaster> OtherProps = std::vector<PropsMaster>{};
    MasterList<EntranceMaster> Entrances = std::vector<EntranceMaster>{};
    MasterList<BlockMaster> FakeBlocks = std::vector<BlockMaster>{};
    MasterList<EntranceMaster> EntranceInsideLs = std::vector<EntranceMaster>{};
    MasterList<EntranceMaster> EntranceInsideRs = std::vector<EntranceMaster>{};
    MasterList<GridLockMaster> GridLocks = std::vector<GridLockMaster>{};
    bool operator==(const LevelMaster&) const = default;
};

// A house room shape that the level editor makes from a level block.
struct MyHouseBlockMaster {
    MasterList<BlockCellMaster> Cells = std::vector<BlockCellMaster>{};
    MasterList<PropsMaster> Props = std::vector<PropsMaster>{};
    std::optional<std::string> ID;
    bool operator==(const MyHouseBlockMaster&) const = default;
};

} // namespace Game::Master
