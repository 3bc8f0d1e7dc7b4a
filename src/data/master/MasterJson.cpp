/*
 * Parses the level list and the house tables from JSON text. Each static Parse goes through
 * ParseTable, which converts the whole document by way of the from_json functions that MASTER_JSON
 * generates for rows and tables. Lookups by id share FirstWith, a plain scan in file order.
 */
#include "data/master/HouseMasterJson.h"
#include "data/master/LevelListMasterJson.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace Game::Master {

using Json = nlohmann::ordered_json;

// Absent members stay zero, false or empty, as a table written by hand may leave them out.
#define MASTER_JSON(Type, ...)                                                                                         \
    [[maybe_unused]] static void from_json(const Json& nlohmann_json_j, Type& nlohmann_json_t) {                       \
        const Type nlohmann_json_default_obj{};                                                                        \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM_WITH_DEFAULT, __VA_ARGS__))                        \
    }

// Each listed member is read from the key of the same name; a member left off the list would
// silently keep its default. A row type comes before the table that holds it, since the table's
// conversion needs the row's from_json.
MASTER_JSON(LevelListMasterJson::LevelMasterJson, Stage, Stages, Times, IsHard)
MASTER_JSON(LevelListMasterJson, Levels)
MASTER_JSON(MyHouseBlockMasterJson::BlockMasterJson, BlockId, BlockNameKey, DisplayKey, Cost, PrefabName, HouseNum)
MASTER_JSON(MyHouseBlockMasterJson, Blocks)
MASTER_JSON(PropertyMasterJson::CoordinatesMasterJson, I, J)
MASTER_JSON(PropertyMasterJson::ExtensionMasterJson, PropertyId, HouseNum, Cost, MinI, MinJ, Width, Height, Neighbors,
            Coordinates)
MASTER_JSON(PropertyMasterJson, Extensions)
MASTER_JSON(UpgradeMasterJson::ContentMasterJson, UpgradeId, DescKey, StorageKey, PropName, Cost)
MASTER_JSON(UpgradeMasterJson::BlockMasterJson, BlockId, Contents)
MASTER_JSON(UpgradeMasterJson, Blocks)

namespace {

// Reports bad syntax, a wrong root and a member of the wrong type alike as std::invalid_argument,
// so callers need not know the JSON library.
template <typename T>
T ParseTable(std::string_view text) {
    try {
        const Json json = Json::parse(text);
        // Tested before the conversion, so that a root such as null or [1] is an error whatever
        // the conversion would make of it.
        if (!json.is_object())
            throw std::invalid_argument("not a JSON object");
        return json.get<T>();
    } catch (const nlohmann::json::exception& error) {
        throw std::invalid_argument(error.what());
    }
}

// Takes the id member as a pointer to member, so one scan serves different row types. For ids 3,
// 5, 5 and the value 5 it copies the second row.
template <typename Row, typename Id>
std::optional<Row> FirstWith(const std::vector<Row>& rows, Id Row::* id, std::int32_t value) {
    const auto it = std::ranges::find(rows, value, id);
    return it == rows.end() ? std::nullopt : std::optional(*it);
}

} // namespace

LevelListMasterJson LevelListMasterJson::Parse(std::string_view json) { return ParseTable<LevelListMasterJson>(json); }

MyHouseBlockMasterJson MyHouseBlockMasterJson::Parse(std::string_view json) {
    return ParseTable<MyHouseBlockMasterJson>(json);
}

std::optional<MyHouseBlockMasterJson::BlockMasterJson>
MyHouseBlockMasterJson::GetBlockMasterById(std::int32_t id) const {
    return FirstWith(Blocks, &BlockMasterJson::BlockId, id);
}

PropertyMasterJson PropertyMasterJson::Parse(std::string_view json) { return ParseTable<PropertyMasterJson>(json); }

// The id is compared with PropertyId; if several extensions share one, only the first in the file
// can be reached this way.
std::optional<PropertyMasterJson::ExtensionMasterJson>
PropertyMasterJson::GetExtensionMasterJsonById(std::int32_t id) const {
    return FirstWith(Extensions, &ExtensionMasterJson::PropertyId, id);
}

UpgradeMasterJson UpgradeMasterJson::Parse(std::string_view json) { return ParseTable<UpgradeMasterJson>(json); }

} // namespace Game::Master
