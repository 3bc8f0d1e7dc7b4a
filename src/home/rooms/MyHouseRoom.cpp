/*
 * Links the rows of the upgrade master data to the prop objects of a room. Setup files the props
 * by name and switches them off, SetupUpgradedProp wakes those that have a row, and
 * ApplyUpgradedFromData then brings them to the saved state. They must run in that order, since
 * the later two read the rows and dictionary that Setup stores. Afterwards single props are
 * previewed, stored or taken out by upgrade id, which leads to a row and through its PropName to
 * the prop.
 */
#include "home/rooms/MyHouseRoom.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "home/MyHouseHelper.h"

#include <fmt/format.h>
#include <stdexcept>

namespace Game {

// Expects the props to be still active: a child already switched off is not filed and cannot be
// found later.
void MyHouseRoom::Setup(const Master::UpgradeMasterJson::BlockMasterJson& upgradeBMasterJson, glm::vec2 cellSize) {
    _upgradedPropDictionary.clear();
    for (Engine::Transform* child : Transform().Children()) {
        Engine::GameObject& object = child->GameObject();
        UpgradedProp* prop = object.GetComponent<UpgradedProp>();
        if (!prop || !object.ActiveSelf())
            continue;
        // emplace keeps the first prop of a name. A second one is reported and switched off below,
        // but no lookup will return it.
        if (!_upgradedPropDictionary.emplace(object.Name(), *prop).second)
            Engine::Log::Error(fmt::format("Two props are named {} in {}.", object.Name(), GameObject().Name()));
        // Props without a row in the master data stay off; SetupUpgradedProp switches on only
        // those that have one.
        object.SetActive(false);
    }
    _upgradeBMasterJson = upgradeBMasterJson;
    _cellSize = cellSize;
}

UpgradedProp* MyHouseRoom::FindProp(std::string_view propName) const {
    const auto found = _upgradedPropDictionary.find(propName);
    return found == _upgradedPropDictionary.end() ? nullptr : found->second.Get();
}

// For callers that can go on without the prop: it logs and returns null, where GetUpgradedProp
// throws.
UpgradedProp* MyHouseRoom::PropOfRow(const Master::UpgradeMasterJson::ContentMasterJson& content) const {
    UpgradedProp* prop = FindProp(content.PropName);
    if (!prop)
        Engine::Log::Error(content.PropName + " is not found.");
    return prop;
}

void MyHouseRoom::SetupUpgradedProp(MyHousePropLoader& propLoader) {
    for (const Master::UpgradeMasterJson::ContentMasterJson& content : _upgradeBMasterJson.Contents)
        if (UpgradedProp* prop = PropOfRow(content)) {
            prop->GameObject().SetActive(true);
            prop->Setup(content.UpgradeId, propLoader);
        }
}

void MyHouseRoom::ApplyUpgradedFromData() {
    for (const Master::UpgradeMasterJson::ContentMasterJson& content : _upgradeBMasterJson.Contents) {
        UpgradedProp* prop = PropOfRow(content);
        if (!prop)
            continue;
        const SaveData::UpgradeData* saved = MyHouseHelper::Instance().GetUpgradeData(content.UpgradeId);
        // Without saved data the prop shows pattern 0, its state before any purchase.
        prop->ChangeVisual(saved ? saved->SelectedPattern : 0);
        // A prop never bought has no pattern to take out of storage.
        if (saved)
            prop->ChangeInStorage(saved->InStorage);
        // A saved place wins over the template's. Without one the prop is reset, so a move that
        // was not saved does not linger.
        if (const SaveData::PositionData* position = MyHouseHelper::Instance().GetPositionData(content.UpgradeId)) {
            prop->Transform().SetLocalPosition(position->LocalPos);
            prop->Transform().SetLocalEulerAngles(position->EulerAngles);
        } else {
            prop->ResetPositionAndRotation();
        }
    }
}

const Master::UpgradeMasterJson::ContentMasterJson* MyHouseRoom::ContentOf(int upgradeId) const {
    for (const Master::UpgradeMasterJson::ContentMasterJson& content : _upgradeBMasterJson.Contents)
        if (content.UpgradeId == upgradeId)
            return &content;
    return nullptr;
}

// Throws both for an id without a row and for a row without a prop, so the reference returned is
// always to a live prop.
UpgradedProp& MyHouseRoom::GetUpgradedProp(int upgradeId) const {
    const Master::UpgradeMasterJson::ContentMasterJson* content = ContentOf(upgradeId);
    if (!content)
        throw std::out_of_range(fmt::format("{} is not found.", upgradeId));
    UpgradedProp* prop = FindProp(content->PropName);
    if (!prop)
        throw std::out_of_range(content->PropName + " is not found.");
    return *prop;
}

void MyHouseRoom::PreviewUpgraded(int upgradeId, int selectedPattern) {
    UpgradedProp& prop = GetUpgradedProp(upgradeId);
    prop.ChangeVisual(selectedPattern);
    prop.PlaySelectAnimation(selectedPattern);
}

void MyHouseRoom::StopPreviewUpgraded(int upgradeId) {
    const Master::UpgradeMasterJson::ContentMasterJson* content = ContentOf(upgradeId);
    if (!content) {
        Engine::Log::Error(fmt::format("{} is not found.", upgradeId));
        return;
    }
    if (UpgradedProp* prop = PropOfRow(*content))
        prop->StopSelectAnimation();
}

void MyHouseRoom::PutInStorage(int upgradeId) {
    // The animation may outlast the prop, so the callback holds a Ref and checks it. The prop
    // counts as stored only once the callback runs.
    Engine::Ref<UpgradedProp> prop = GetUpgradedProp(upgradeId);
    prop->PlayPutInStorageAnimation([prop] {
        if (UpgradedProp* alive = prop.Get())
            alive->ChangeInStorage(true);
    });
}

void MyHouseRoom::TakeOutStorage(int upgradeId) { GetUpgradedProp(upgradeId).ChangeInStorage(false); }

Engine::Bounds MyHouseRoom::CalculateRoomBounds(bool ignoreWallThickness) const {
    const float w = _cellSize.x;
    const float h = _cellSize.y;
    // Cell (0, 0) is centred on the origin, hence the -0.5. A 3 x 2 room has its local centre at
    // (1, 0.5, 0.5) and, with wall thickness ignored, half extents (1.5, 0.5, 1).
    const glm::vec3 centre = Transform().TransformPoint({w * 0.5f - 0.5f, 0.5f, h * 0.5f - 0.5f});
    // Taken from the full width, so each side moves in by half a WallThickness.
    const float inset = ignoreWallThickness ? 0 : WallThickness;
    const glm::vec3 half{(w - inset) * 0.5f, 0.5f, (h - inset) * 0.5f};
    return {centre - half, centre + half};
}

std::vector<HeightSwitcherController*> MyHouseRoom::GetAllHSwitchersController() {
    // Searched for on first use and kept; an empty ref leads to a new search on the next call.
    // With no controller the result is an empty list.
    if (!_wallController)
        _wallController = GameObject().GetComponentInChildren<WallController>(true);
    if (WallController* controller = _wallController.Get())
        return controller->GetHSwitchersControllers();
    return {};
}

void MyHouseRoom::DestroyInactiveProps() {
    for (const auto& [name, prop] : _upgradedPropDictionary)
        if (UpgradedProp* alive = prop.Get())
            alive->DestroyInactiveProps();
}

} // namespace Game
