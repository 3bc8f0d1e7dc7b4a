// MyHouseBuilder: the weeds on the cells of a house not yet bought.
#include "home/MyHouseBuilder.h"

#include "engine/core/Log.h"
#include "engine/scene/Templates.h"
#include "home/content/HomeDecor.h"

#include <fmt/format.h>
#include <stdexcept>

namespace Game {

std::string MyHouseBuilder::GetWeedsPartPrefab(int houseNum) {
    if (houseNum < 1 || houseNum > Global::MaxHouse)
        throw std::invalid_argument(fmt::format("Invalid house number: {}.", houseNum));
    return HouseContent::WeedsAddress(houseNum);
}

void MyHouseBuilder::AppendWeeds(const MyHouseGroup& myHouseGroup) {
    for (MyHouse* house : myHouseGroup.MyHouses())
        AppendWeeds(*house);
}

void MyHouseBuilder::AppendWeeds(MyHouse& myHouse) {
    const std::string address = GetWeedsPartPrefab(myHouse.HouseNum());
    if (!Engine::Templates::Exists(address)) {
        // Weeds are decoration: a house without its look is still a house.
        Engine::Log::Warning("No weeds look for house " + std::to_string(myHouse.HouseNum()) + ": " + address);
        return;
    }
    for (GridCell* cell : myHouse.Grid().GridCells()) {
        if (!cell->IsLock())
            continue;
        Engine::Ref<Engine::GameObject> object = Engine::Templates::Instantiate(address, &myHouse.Weeds().Transform());
        if (!object)
            continue;
        // The look is the house's art; which cell it covers is the home's business.
        WeedsPart* part = object->GetComponent<WeedsPart>();
        if (!part)
            part = &object->AddComponent<WeedsPart>();
        object->Transform().SetPosition(cell->Transform().Position());
        part->Setup(cell->Coordinate());
        myHouse.Weeds().Append(*part);
    }
}

void MyHouseBuilder::RemoveUnnecessaryWeeds(const MyHouseGroup& myHouseGroup) {
    for (MyHouse* house : myHouseGroup.MyHouses())
        RemoveUnnecessaryWeeds(*house);
}

void MyHouseBuilder::RemoveUnnecessaryWeeds(MyHouse& myHouse) {
    std::vector<WeedsPart*> opened;
    for (WeedsPart* part : myHouse.Weeds().WeedsParts())
        if (const GridCell* cell = myHouse.Grid().GetGridCell(part->Coordinate()); cell && !cell->IsLock())
            opened.push_back(part);
    for (WeedsPart* part : opened) {
        myHouse.Weeds().Remove(*part);
        part->GameObject().Destroy();
    }
}

} // namespace Game
