#pragma once
// MyHouseGroup: the root of the five houses, in house order, locked ones included. It finds a house or a room and
// switches every house between the home view and the floor-plan view.
// Contract: GetMyHouse throws std::invalid_argument for a number no house bears.
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "home/MyHouse.h"

#include <vector>

namespace Game {

class MyHouseGroup : public Engine::Component {
public:
    void AppendHouse(MyHouse& house);
    void RemoveHouse(const MyHouse& house);
    // The houses still alive, in order.
    std::vector<MyHouse*> MyHouses() const;
    void SwitchFloorPlanView();
    void SwitchHomeView();
    MyHouseBlock* GetBlockFromId(int blockId) const;
    MyHouse& GetMyHouse(int houseNum) const;
    // The unlocked house whose grid centre lies nearest, in x, to where the camera looks through the middle of
    // the screen; nullptr when no house is unlocked.
    MyHouse* GetClosestToScreenCenter(const Engine::Camera& camera, int unlockHouseCount) const;

private:
    std::vector<Engine::Ref<MyHouse>> _myHouses;
};

} // namespace Game
