/*
 * Holds three tables as plain rows in vectors, each filled by its own static Parse from JSON text.
 * The member names double as the JSON keys, so renaming a member changes which files can be read.
 * Every number starts at zero, which is also what a row shows when its key is left out.
 */
#pragma once
// The three house masters: rooms, property extensions and prop upgrades. Lookups by id return the first match.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Game::Master {

struct MyHouseBlockMasterJson {
    struct BlockMasterJson {
        std::int32_t BlockId = 0;
        std::string BlockNameKey;
        std::string DisplayKey;
        std::int32_t Cost = 0;
        std::string PrefabName;
        std::int32_t HouseNum = 0;
    };
    std::vector<BlockMasterJson> Blocks;

    // Returns a copy of the row, so changing it leaves the table as it was; an unknown id gives an
    // empty optional.
    std::optional<BlockMasterJson> GetBlockMasterById(std::int32_t id) const;
    static MyHouseBlockMasterJson Parse(std::string_view json);
};

struct PropertyMasterJson {
    struct CoordinatesMasterJson {
        std::int32_t I = 0;
        std::int32_t J = 0;
    };
    struct ExtensionMasterJson {
        std::int32_t PropertyId = 0;
        std::int32_t HouseNum = 0;
        std::int32_t Cost = 0;
        std::int32_t MinI = 0;
        std::int32_t MinJ = 0;
        std::int32_t Width = 0;
        std::int32_t Height = 0;
        std::vector<std::int32_t> Neighbors;
        std::vector<CoordinatesMasterJson> Coordinates;
    };
    std::vector<ExtensionMasterJson> Extensions;

    std::optional<ExtensionMasterJson> GetExtensionMasterJsonById(std::int32_t id) const;
    static PropertyMasterJson Parse(std::string_view json);
};

struct UpgradeMasterJson {
    struct ContentMasterJson {
        std::int32_t UpgradeId = 0;
        std::string DescKey;
        std::string StorageKey;
        std::string PropName;
        std::int32_t Cost = 0;
    };
    // Not the room row of the same name above: this one groups upgrades under a block id, and the
    // table offers no lookup, so callers walk Blocks.
    struct BlockMasterJson {
        std::int32_t BlockId = 0;
        std::vector<ContentMasterJson> Contents;
    };
    std::vector<BlockMasterJson> Blocks;

    static UpgradeMasterJson Parse(std::string_view json);
};

} // namespace Game::Master
