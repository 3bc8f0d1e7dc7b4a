#pragma once
// MyHouseFileLoader: shows each room's index over the drawing, the index the house-room conversion takes, three
// units above the room's first cell; HideBlockNumber takes the labels away. Showing twice shows every label twice.
#include "data/master/LevelMaster.h"
#include "editor/IConvertable.h"
#include "editor/Markers.h"
#include "editor/Prefabs.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <vector>

namespace StageEdit {

class MyHouseFileLoader : public Engine::Component {
public:
    MyHouseFileLoader(IConvertable& stageConvertable, Prefabs prefabs = {})
        : _stageConvertable(&stageConvertable), _prefabs(std::move(prefabs)) {}

    IConvertable& StageConvertable() const { return *_stageConvertable; }
    // Stops, with an error in the log, at the first room without cells.
    void ShowBlockNumber(const Game::Master::LevelMaster& levelMaster);
    void HideBlockNumber();
    bool Shown() const { return !_blockNumberList.empty(); }
    const std::vector<Engine::Ref<BlockNumber>>& Numbers() const { return _blockNumberList; }

private:
    // The mode switch beside this component lives as long as it does.
    IConvertable* _stageConvertable;
    Prefabs _prefabs;
    std::vector<Engine::Ref<BlockNumber>> _blockNumberList;
};

} // namespace StageEdit
