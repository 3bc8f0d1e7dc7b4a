/*
 * Keeps the references to the houses and answers each lookup and view switch by walking the houses
 * still alive. AppendHouse makes a house a child of this component's transform and puts it last in
 * the list, so the order of the calls is the order of the houses. The lookups and view switches go
 * through MyHouses, which leaves out references that have gone empty. To pick the house in front
 * of the camera, a ray through the middle of the screen is taken down to the ground and that point
 * is compared with the grid centres.
 */
#include "home/MyHouseGroup.h"

#include "engine/core/Log.h"
#include "engine/scene/Physics.h"

#include <cmath>
#include <fmt/format.h>
#include <limits>
#include <stdexcept>

namespace Game {
namespace {

// Where a ray meets the ground plane y = 0, or the origin (logged) when it runs parallel to it or away from it.
glm::vec3 GroundPoint(const Engine::Ray& ray) {
    // Solves origin.y + t * direction.y = 0 for t. From height 10 with direction.y = -0.5, t is
    // -10 / -0.5 = 20. A negative t would mean the plane lies behind the ray.
    const glm::vec3 normal(0, 1, 0);
    const float facing = glm::dot(ray.direction, normal);
    if (std::abs(facing) > 1e-6f) {
        if (const float distance = -glm::dot(ray.origin, normal) / facing; distance > 0)
            return ray.GetPoint(distance);
    }
    Engine::Log::Error("The Ray does not intersect with the plane.");
    return glm::vec3(0);
}

} // namespace

void MyHouseGroup::AppendHouse(MyHouse& house) {
    house.Transform().SetParent(&Transform());
    _myHouses.emplace_back(house);
}

void MyHouseGroup::RemoveHouse(const MyHouse& house) {
    // Empty references leave in the same pass. Only the list entry goes; the house is neither
    // destroyed nor detached here.
    std::erase_if(_myHouses, [&](const Engine::Ref<MyHouse>& h) { return h.Get() == &house || !h; });
}

std::vector<MyHouse*> MyHouseGroup::MyHouses() const {
    std::vector<MyHouse*> houses;
    for (const Engine::Ref<MyHouse>& house : _myHouses)
        if (house)
            houses.push_back(house.Get());
    return houses;
}

void MyHouseGroup::SwitchFloorPlanView() {
    for (MyHouse* house : MyHouses())
        house->SwitchFloorPlanView();
}

void MyHouseGroup::SwitchHomeView() {
    for (MyHouse* house : MyHouses())
        house->SwitchHomeView();
}

MyHouseBlock* MyHouseGroup::GetBlockFromId(int blockId) const {
    for (MyHouse* house : MyHouses())
        if (MyHouseBlock* block = house->GetBlockFromId(blockId))
            return block;
    return nullptr;
}

MyHouse& MyHouseGroup::GetMyHouse(int houseNum) const {
    for (MyHouse* house : MyHouses())
        if (house->HouseNum() == houseNum)
            return *house;
    throw std::invalid_argument(fmt::format("Invalid house number: {}.", houseNum));
}

MyHouse* MyHouseGroup::GetClosestToScreenCenter(const Engine::Camera& camera, int unlockHouseCount) const {
    const glm::vec2 screen = glm::vec2(Engine::Camera::ScreenSize()) * 0.5f;
    const glm::vec3 reference = GroundPoint(camera.ScreenPointToRay(screen));
    MyHouse* closest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (MyHouse* house : MyHouses()) {
        if (house->HouseNum() > unlockHouseCount)
            continue;
        const glm::vec3 centre = house->Grid().GetCenterPosition();
        // The houses stand in a row along x at ground height, so x and y decide.
        const float distance = glm::distance(glm::vec2(centre.x, centre.y), glm::vec2(reference.x, reference.y));
        // The strict comparison keeps the earlier house on a tie.
        if (distance < best) {
            best = distance;
            closest = house;
        }
    }
    return closest;
}

} // namespace Game
