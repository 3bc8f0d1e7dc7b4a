#pragma once
// MyHouseBlockLoader: the room-block templates, by the room master's PrefabName.
#include "board/PropsLoader.h"

namespace Game {

class MyHouseBlockLoader : public PropsLoader {
public:
    static constexpr std::string_view Folder = "Assets/_Game/MyHouse/Blocks/";

    MyHouseBlockLoader() : PropsLoader(std::string(Folder), "Block") {}
    // Throws std::out_of_range "No Block prefab found for NAME" when it is not cached.
    const PropsTemplate& GetBlockPrefab(const std::string& name) const { return Get(name); }
};

} // namespace Game
