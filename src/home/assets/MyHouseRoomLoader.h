#pragma once
// MyHouseRoomLoader: the furnished room templates, by PrefabName + "_Room".
#include "board/PropsLoader.h"

namespace Game {

class MyHouseRoomLoader : public PropsLoader {
public:
    static constexpr std::string_view Folder = "Assets/_Game/MyHouse/Blocks/";
    static constexpr std::string_view Suffix = "_Room";

    MyHouseRoomLoader() : PropsLoader(std::string(Folder), "Room") {}
    // Throws std::out_of_range "No Room prefab found for NAME" when it is not cached.
    const PropsTemplate& GetRoomPrefab(const std::string& name) const { return Get(name); }
    // The room just placed in the floor plan: loaded on the spot; a missing one is warned about.
    void LoadSync(const std::string& name);
};

} // namespace Game
