#pragma once
// StageBuilder: turns a level record into a live stage: "Stage" with its "BlockCollection" of blocks (real ones,
// then decoys), their names and gimmicks, and the "Grid" derived from the real blocks' cells, with its doors and
// grid locks. StageLoader fetches a stage file's bytes by stage name.
// Bad records (a block without cells, an absent list the builder needs, a code outside its enumeration) throw an
// error that says what is wrong, and the stage built so far is destroyed: nothing half-built stays in the scene.
#include "board/Stage.h"
#include "data/master/LevelMaster.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace Game {

class StageBuilder {
public:
    StageBuilder() = delete;
    static Stage& Build(std::span<const std::uint8_t> bytes, const std::string& stageName, bool bMouseOffset);
    static Stage& Build(const Master::LevelMaster& levelMaster, const std::string& stageName, bool bMouseOffset);
    // The remote key "blockcolor"; the game scene connects it to the remote configuration. 0 until then.
    static void SetBlockColorSetting(std::function<int()> setting);
};

class StageLoader {
public:
    StageLoader() = delete;
    // The bytes of "Assets/_Game/Levels/Stages/{stageName}.bytes"; throws when there is no such asset.
    static std::vector<std::uint8_t> Load(const std::string& stageName);
};

} // namespace Game
