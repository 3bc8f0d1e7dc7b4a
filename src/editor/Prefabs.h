/*
 * Holds one asset path per kind of object the editor draws, each with a default that a caller may
 * replace.
 */
#pragma once
// The templates the editor draws with, by address; EditorTemplates registers the editor's own under these.
#include <string>

namespace StageEdit {

// A caller can override a single path and keep the other defaults. Nothing here checks a path, so
// one changed here must also be changed where its template is registered.
struct Prefabs {
    std::string blockCell = "Assets/_Game/Scenes/StageEdit/BlockCell.prefab";
    std::string blockName = "Assets/_Game/Scenes/StageEdit/BlockName.prefab";
    std::string blockRotationAxis = "Assets/_Game/Scenes/StageEdit/BlockRotationAxis.prefab";
    std::string blockLock = "Assets/_Game/Scenes/StageEdit/BlockLock.prefab";
    std::string blockSecretName = "Assets/_Game/Scenes/StageEdit/BlockSecretName.prefab";
    std::string blockBomb = "Assets/_Game/Scenes/StageEdit/BlockBomb.prefab";
    std::string blockBox = "Assets/_Game/Scenes/StageEdit/BlockBox.prefab";
    std::string gridLock = "Assets/_Game/Scenes/StageEdit/GridLock.prefab";
    std::string gridLockCell = "Assets/_Game/Scenes/StageEdit/GridLockCell.prefab";
    std::string blockNumber = "Assets/_Game/Scenes/StageEdit/BlockNumber.prefab";
};

} // namespace StageEdit
