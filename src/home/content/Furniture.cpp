/*
 * Turns the furniture JSON into two lookup maps, models by name and colour patterns by family. The
 * first lookup parses the file and later ones reuse the result, so the pointers and references
 * handed out stay valid while the program runs. A missing file is logged and leaves both maps
 * empty, while a malformed row throws out of the lookup that started the load.
 */
#include "home/content/Furniture.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"

#include <charconv>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Game::HouseContent {
namespace {

constexpr std::string_view FurnitureAddress = "Assets/_Game/MyHouse/Furniture.json";

struct Catalogue {
    std::map<std::string, FurnitureModel, std::less<>> models;
    std::map<std::string, std::vector<LookColours>, std::less<>> families;
};

// An unknown name throws, and the load does not catch it, so one misspelt shape keeps the whole
// catalogue from loading.
PartShape ShapeOf(const std::string& name) {
    static const std::map<std::string, PartShape, std::less<>> shapes = {{"box", PartShape::Box},
                                                                         {"soft", PartShape::Soft},
                                                                         {"cyl", PartShape::Cylinder},
                                                                         {"ball", PartShape::Ball},
                                                                         {"cone", PartShape::Cone}};
    const auto found = shapes.find(name);
    if (found == shapes.end())
        throw std::invalid_argument("Unknown furniture part shape: " + name);
    return found->second;
}

RotateType RotateOf(const std::string& name) {
    static const std::map<std::string, RotateType, std::less<>> types = {{"Fixed", RotateType::Fixed},
                                                                         {"BackToLeft", RotateType::BackToLeft},
                                                                         {"LeftToBack", RotateType::LeftToBack},
                                                                         {"All", RotateType::All}};
    const auto found = types.find(name);
    if (found == types.end())
        throw std::invalid_argument("Unknown rotate type: " + name);
    return found->second;
}

// A row holds its values in a fixed order: shape, three sizes, three base coordinates, then the
// colour. A row that is too short throws.
FurniturePart PartOf(const nlohmann::json& row) {
    FurniturePart part{.Shape = ShapeOf(row.at(0).get<std::string>()),
                       .Size = {row.at(1).get<float>(), row.at(2).get<float>(), row.at(3).get<float>()},
                       .Base = {row.at(4).get<float>(), row.at(5).get<float>(), row.at(6).get<float>()}};
    const nlohmann::json& colour = row.at(7);
    // The JSON type picks the case: "#FF8000" is a fixed colour, while the number 1 takes the
    // second colour of the look.
    if (colour.is_string()) {
        part.Slot = -1;
        part.Fixed = ParseColour(colour.get<std::string>());
    } else {
        part.Slot = colour.get<int>();
    }
    return part;
}

FurnitureModel ModelOf(const std::string& name, const nlohmann::json& row) {
    FurnitureModel model{.Name = name,
                         .Family = row.at("Family").get<std::string>(),
                         .Rotate = RotateOf(row.value("Rotate", std::string("All"))),
                         .Movable = row.value("Movable", true),
                         .ReachesWall = row.value("Wall", false),
                         .RewardPatterns = row.value("Reward", std::vector<int>{}),
                         .Parts = {}};
    bool first = true;
    for (const nlohmann::json& partRow : row.at("Parts")) {
        FurniturePart part = PartOf(partRow);
        // Base is the middle of the bottom face, so only x and z reach out both ways. Size (1,
        // 0.5, 2) on base (0, 0, 0) spans (-0.5, 0, -1) to (0.5, 0.5, 1).
        const glm::vec3 half{part.Size.x * 0.5f, 0, part.Size.z * 0.5f};
        const glm::vec3 low = part.Base - half;
        const glm::vec3 high = part.Base + half + glm::vec3(0, part.Size.y, 0);
        // The first part replaces the zero box instead of growing it; otherwise a model lying off
        // the origin would have the origin in its bounds. Without parts the box stays zero.
        model.Min = first ? low : glm::min(model.Min, low);
        model.Max = first ? high : glm::max(model.Max, high);
        first = false;
        model.Parts.push_back(part);
    }
    return model;
}

Catalogue Load() {
    Catalogue catalogue;
    const std::optional<std::string> text = Engine::Assets::LoadText(FurnitureAddress);
    // Get() keeps this empty result, so a file that turns up later is not read.
    if (!text) {
        Engine::Log::Error(fmt::format("The furniture catalogue is missing: {}", FurnitureAddress));
        return catalogue;
    }
    const nlohmann::json root = nlohmann::json::parse(*text);
    for (const auto& [family, patterns] : root.at("Families").items()) {
        std::vector<LookColours>& looks = catalogue.families[family];
        for (const nlohmann::json& pattern : patterns)
            looks.push_back({ParseColour(pattern.at(0).get<std::string>()),
                             ParseColour(pattern.at(1).get<std::string>()),
                             ParseColour(pattern.at(2).get<std::string>())});
    }
    for (const auto& [name, row] : root.at("Models").items())
        catalogue.models.emplace(name, ModelOf(name, row));
    return catalogue;
}

const Catalogue& Get() {
    // If Load() throws, the static stays unset and the next lookup reads the file again.
    static const Catalogue catalogue = Load();
    return catalogue;
}

} // namespace

const std::map<std::string, FurnitureModel, std::less<>>& FurnitureModels() { return Get().models; }

const FurnitureModel* FindFurniture(std::string_view name) {
    // The map's std::less<> lets it be searched by string_view without building a string.
    const auto found = Get().models.find(name);
    return found == Get().models.end() ? nullptr : &found->second;
}

const std::vector<LookColours>& LookFamily(std::string_view family) {
    // Static, so that an unknown family can be answered by reference too.
    static const std::vector<LookColours> none;
    const auto found = Get().families.find(family);
    return found == Get().families.end() ? none : found->second;
}

glm::vec4 ParseColour(std::string_view hex) {
    unsigned value = 0;
    // The parse must reach the last character, so "#12G456" gives white although its first digits
    // are valid.
    if (hex.size() != 7 || hex[0] != '#' ||
        std::from_chars(hex.data() + 1, hex.data() + 7, value, 16).ptr != hex.data() + 7)
        return glm::vec4(1);
    // Red sits in the highest byte: "#FF8000" gives 255, 128 and 0, about (1, 0.502, 0).
    return {static_cast<float>((value >> 16) & 0xFF) / 255.0f, static_cast<float>((value >> 8) & 0xFF) / 255.0f,
            static_cast<float>(value & 0xFF) / 255.0f, 1.0f};
}

} // namespace Game::HouseContent
