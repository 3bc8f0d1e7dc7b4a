/*
 * Reads the house file once into themes, room shapes and room plans, and resolves look names
 * against them and the furniture catalogue. FindLook() ties it together: it splits a name, finds
 * the room and the prop, checks the pattern against the prop's colour family and picks three
 * colours. LookName() writes the names that FindLook() reads. Pointers handed out lead into the
 * loaded lists, which stay unchanged afterwards. A missing file leaves those lists empty, so
 * Theme() then throws for every number.
 */
#include "home/content/HouseCatalog.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"

#include <charconv>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Game::HouseContent {
namespace {

constexpr std::string_view HousesAddress = "Assets/_Game/MyHouse/Houses.json";
constexpr std::string_view WallsFamily = "walls";
constexpr std::string_view FloorsFamily = "floors";

// The theme name and the palette colours are required and throw when absent; only Shift may be
// left out.
HouseTheme ThemeOf(const nlohmann::json& house) {
    const nlohmann::json& palette = house.at("Palette");
    auto colour = [&palette](const char* key) { return ParseColour(palette.at(key).get<std::string>()); };
    return {.Name = house.at("Theme").get<std::string>(),
            .Walls = colour("Walls"),
            .Trim = colour("Trim"),
            .Floors = colour("Floors"),
            .Grass = colour("Grass"),
            .Weeds = colour("Weeds"),
            .Accent = colour("Accent"),
            .Shift = house.value("Shift", 0)};
}

PlacedProp PropOf(const nlohmann::json& row) {
    PlacedProp prop{.PropName = {},
                    .Model = row.at(0).get<std::string>(),
                    .Position = {row.at(1).get<float>(), row.at(2).get<float>()},
                    .Yaw = row.at(3).get<float>()};
    // The optional fifth value names the prop. Two pieces of one model in a room need it to be
    // told apart, since ModelOf() stops at the first matching name.
    prop.PropName = row.size() > 4 ? row.at(4).get<std::string>() : prop.Model;
    return prop;
}

detail::Houses Load() {
    detail::Houses houses;
    const std::optional<std::string> text = Engine::Assets::LoadText(HousesAddress);
    if (!text) {
        Engine::Log::Error(fmt::format("The house catalogue is missing: {}", HousesAddress));
        return houses;
    }
    const nlohmann::json root = nlohmann::json::parse(*text);
    const nlohmann::json& layout = root.at("Layout");
    int houseNum = 0;
    for (const nlohmann::json& house : root.at("Houses")) {
        ++houseNum;
        houses.themes.push_back(ThemeOf(house));
        int room = 0;
        for (const nlohmann::json& row : house.at("Rooms")) {
            // The houses share one layout: room n of each takes its size and home spot from entry
            // n - 1. The increment also makes the room number start at 1 for the name and id
            // below.
            const nlohmann::json& spot = layout.at(room++);
            // Room 2 of house 3 gets id 100 * 2 + 2 = 202. FindLook() takes the id modulo 100 to
            // get the room number back, which holds for fewer than 100 rooms a house.
            RoomShape shape{.PrefabName = RoomPrefabName(houseNum, room),
                            .BlockNameKey = row.at("Name").get<std::string>(),
                            .HouseNum = houseNum,
                            .BlockId = 100 * (houseNum - 1) + room,
                            .Width = spot.at(0).get<int>(),
                            .Depth = spot.at(1).get<int>(),
                            .HomeSpot = {spot.at(2).get<int>(), spot.at(3).get<int>()}};
            // Built before the shape is moved into its list, because it copies the shape's name.
            RoomPlan plan{.PrefabName = shape.PrefabName, .HouseNum = houseNum, .Furniture = {}};
            for (const nlohmann::json& prop : row.value("Props", nlohmann::json::array()))
                plan.Furniture.push_back(PropOf(prop));
            houses.shapes.push_back(std::move(shape));
            houses.plans.push_back(std::move(plan));
        }
    }
    return houses;
}

// Walls and floors are matched by name since they need no model. For furniture the view points
// into the model's own string, so it must not outlive the model.
std::string_view FamilyOf(std::string_view propName, const FurnitureModel* model) {
    if (propName == WallsProp)
        return WallsFamily;
    if (propName == FloorsProp)
        return FloorsFamily;
    return model ? std::string_view(model->Family) : std::string_view();
}

// Pattern 0 is reached only by the word "default": "0" and "-1" are refused as below 1, and "2x"
// because the number must fill the whole text.
std::optional<int> PatternOf(std::string_view text) {
    if (text == "default")
        return 0;
    int pattern = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), pattern);
    if (error != std::errc() || end != text.data() + text.size() || pattern < 1)
        return std::nullopt;
    return pattern;
}

const FurnitureModel* ModelOf(const RoomPlan& plan, std::string_view propName) {
    for (const PlacedProp& prop : plan.Furniture)
        if (prop.PropName == propName)
            return FindFurniture(prop.Model);
    return nullptr;
}

} // namespace

namespace detail {
const Houses& Get() {
    // If Load() throws, nothing is stored and the next call tries again.
    static const Houses houses = Load();
    return houses;
}
} // namespace detail

const RoomPlan* FindRoomPlan(std::string_view prefabName) {
    for (const RoomPlan& plan : detail::Get().plans)
        if (plan.PrefabName == prefabName)
            return &plan;
    return nullptr;
}

const HouseTheme& Theme(int houseNum) {
    const std::vector<HouseTheme>& themes = detail::Get().themes;
    if (houseNum < 1 || houseNum > static_cast<int>(themes.size()))
        throw std::out_of_range(fmt::format("Invalid house number: {}.", houseNum));
    return themes[static_cast<std::size_t>(houseNum - 1)];
}

// Does not check that the look exists; FindLook() does that when it reads the name.
std::string LookName(std::string_view prefabName, std::string_view propName, int pattern) {
    return fmt::format("{}_{}_{}", prefabName, propName,
                       pattern == 0 ? std::string("default") : fmt::to_string(pattern));
}

bool HasDefaultLook(std::string_view propName) { return propName == WallsProp || propName == FloorsProp; }

int PatternCount(std::string_view propName, const FurnitureModel* model) {
    return static_cast<int>(LookFamily(FamilyOf(propName, model)).size());
}

// Patterns count from 1, so the size of the family is also the number of its last pattern: six
// patterns give {6}.
std::vector<int> RewardPatterns(std::string_view propName, const FurnitureModel* model) {
    // The last wall and floor look is the one a rewarded ad unlocks.
    if (HasDefaultLook(propName))
        return {PatternCount(propName, model)};
    return model ? model->RewardPatterns : std::vector<int>{};
}

std::optional<PropLook> FindLook(std::string_view lookName) {
    // "{House}_{Room}_{Prop}_{Pattern}": the room's name holds one underscore, props hold none.
    const std::size_t patternAt = lookName.rfind('_');
    if (patternAt == std::string_view::npos)
        return std::nullopt;
    // "A_B_Sofa_2" splits at 8 and 3 into "A_B", "Sofa" and "2". For "_2" the start position wraps
    // round to the end of the text, the same underscore is found at 0, and the name is refused
    // below.
    const std::size_t propAt = lookName.rfind('_', patternAt - 1);
    if (propAt == std::string_view::npos || propAt == 0)
        return std::nullopt;
    const std::string_view prefabName = lookName.substr(0, propAt);
    const std::string_view propName = lookName.substr(propAt + 1, patternAt - propAt - 1);
    const std::optional<int> pattern = PatternOf(lookName.substr(patternAt + 1));
    const RoomShape* room = FindRoomShape(prefabName);
    const RoomPlan* plan = FindRoomPlan(prefabName);
    if (!room || !plan || !pattern)
        return std::nullopt;
    const FurnitureModel* model = ModelOf(*plan, propName);
    if (!model && !HasDefaultLook(propName))
        return std::nullopt;
    // Furniture has no default look, and a pattern past the end of the family is refused. A
    // numbered pattern that gets through therefore proves the family is not empty, which the
    // modulo below needs.
    if ((*pattern == 0 && !HasDefaultLook(propName)) || *pattern > PatternCount(propName, model))
        return std::nullopt;
    PropLook look{.Room = room, .PropName = std::string(propName), .Pattern = *pattern, .Model = model, .Colours = {}};
    const HouseTheme& theme = Theme(room->HouseNum);
    if (*pattern == 0) {
        // The default look comes from the house palette, not from a family. Floors have no trim
        // colour, so their second colour is the floor colour slightly darkened.
        const glm::vec4 main = propName == WallsProp ? theme.Walls : theme.Floors;
        look.Colours = {main, propName == WallsProp ? theme.Trim : main * glm::vec4(0.9f, 0.88f, 0.86f, 1),
                        theme.Accent};
    } else {
        const std::vector<LookColours>& family = LookFamily(FamilyOf(propName, model));
        // Turned by house and by room, so neighbouring rooms do not open on the same colours.
        const std::size_t shift = static_cast<std::size_t>(theme.Shift) + static_cast<std::size_t>(room->BlockId % 100);
        // Pattern 2 with Shift 3 in room 4 takes entry (1 + 7) % 5 = 3 of a family of five. The
        // shift is the same for each pattern of a prop, so different patterns still land on
        // different entries.
        look.Colours = family[(static_cast<std::size_t>(*pattern - 1) + shift) % family.size()];
    }
    return look;
}

} // namespace Game::HouseContent
