#pragma once
// Furniture: the catalogue of furniture models, read from Assets/_Game/MyHouse/Furniture.json on first use.
// A model is a few parts, each a shared primitive scaled to size and painted with one colour slot of the look
// (0, 1, 2) or a fixed colour. Models stand on y = 0 (the top of the room's floor), centred on their footprint,
// front towards -z. A look family is a list of colour patterns that several models share; pattern n of a prop is
// entry n - 1 of its family, turned by the house's shift so the five houses do not open on the same colours.
// Misuse: asking before the asset root is set; the catalogue would come back empty (and say so in the log).
#include <array>
#include <glm/glm.hpp>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Game::HouseContent {

enum class PartShape { Box, Soft, Cylinder, Ball, Cone };

// How a tap turns a prop: never, between the back and the left wall, between the back and the right wall (the
// left of someone facing the room from its back), or a quarter turn each time.
enum class RotateType { Fixed = 0, BackToLeft = 1, LeftToBack = 2, All = 3 };

using LookColours = std::array<glm::vec4, 3>;

struct FurniturePart {
    PartShape Shape = PartShape::Box;
    glm::vec3 Size{1};
    glm::vec3 Base{0}; // middle of the part's bottom face
    int Slot = 0;      // colour slot of the look, or -1 for Fixed
    glm::vec4 Fixed{1};
};

struct FurnitureModel {
    std::string Name;
    std::string Family;
    RotateType Rotate = RotateType::All;
    bool Movable = true;
    bool ReachesWall = false; // its looks may reach into the wall
    std::vector<int> RewardPatterns;
    std::vector<FurniturePart> Parts;
    glm::vec3 Min{0}, Max{0}; // the box of all parts
};

const std::map<std::string, FurnitureModel, std::less<>>& FurnitureModels();
const FurnitureModel* FindFurniture(std::string_view name);
// The colour patterns of a family; empty for an unknown one.
const std::vector<LookColours>& LookFamily(std::string_view family);

// "#RRGGBB" as an opaque colour; white for anything else.
glm::vec4 ParseColour(std::string_view hex);

} // namespace Game::HouseContent
