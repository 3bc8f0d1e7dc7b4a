/*
 * Writes the state of the home as sorted or saved-order lines of text, so that two states can be
 * compared line by line. Rooms come from the live houses, extensions from the save, and props from
 * both: the save lists them and the live room gives their place and shown pattern.
 */
#include "playtest/driver/HomeSnapshot.h"

#include "data/save/Savers.h"
#include "home/MyHouseHelper.h"
#include "home/rooms/MyHouseRoom.h"
#include "home/rooms/UpgradedProp.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <sstream>

namespace Playtest::HomeSnapshot {

std::string Take(const Game::MyHouseGroup& group) {
    std::ostringstream out;
    const Game::MyHouseHelper& helper = Game::MyHouseHelper::Instance();
    out << "houses " << helper.GetUnlockHouseCount() << "\n";
    for (Game::MyHouse* house : group.MyHouses()) {
        std::vector<Game::SaveData::MyHouseBlockData> rooms = house->GetBlockData();
        // Sorted by id so that the order in which the house returns its rooms does not show up as
        // a difference.
        std::ranges::sort(rooms, {}, &Game::SaveData::MyHouseBlockData::BlockId);
        for (const auto& room : rooms)
            out << fmt::format("house {} room {} at {},{}\n", house->HouseNum(), room.BlockId, room.I, room.J);
    }
    // A copy, so sorting it leaves the saved list as it was.
    std::vector<int> extensions = Game::SaveData::MyHouseDataSaver::Instance().Data().UnlockPropertyIDs;
    std::ranges::sort(extensions);
    out << "extensions";
    for (int id : extensions)
        out << " " << id;
    out << "\n";
    // Props keep their saved order, so a reordered list does count as a difference.
    for (const auto& upgrade : Game::SaveData::MyHouseDataSaver::Instance().Data().UpgradeDataList) {
        const auto* row = helper.GetUpgradeBlockMasterByUpgradeId(upgrade.Id);
        Game::MyHouseBlock* block = row ? group.GetBlockFromId(row->BlockId) : nullptr;
        // An unknown upgrade, a missing block or a block without a room still gets a line, so the
        // prop is not silently dropped from the comparison.
        if (!block || !block->Room()) {
            out << fmt::format("prop {} has no room\n", upgrade.Id);
            continue;
        }
        const Game::UpgradedProp& prop = block->Room()->GetUpgradedProp(upgrade.Id);
        const glm::vec3 at = prop.LocalPosition();
        const glm::vec3 turn = prop.Transform().LocalEulerAngles();
        // Adding 360 before the remainder gives equal turns one form: -90 and 270 both print as
        // 270.0. Three decimals hide tiny float differences in the place.
        out << fmt::format("prop {} pattern {} shown {} at {:.3f},{:.3f} turned {:.1f}{}\n", upgrade.Id,
                           upgrade.SelectedPattern, prop.ActivePattern(), at.x, at.z,
                           std::fmod(turn.y + 360.0f, 360.0f), upgrade.InStorage ? " stored" : "");
    }
    return out.str();
}

std::string FirstDifference(const std::string& before, const std::string& after) {
    std::istringstream a(before);
    std::istringstream b(after);
    std::string lineA;
    std::string lineB;
    while (true) {
        // Both streams are read on every pass to stay in step; if one text ends first, its side is
        // reported as (nothing).
        const bool moreA = static_cast<bool>(std::getline(a, lineA));
        const bool moreB = static_cast<bool>(std::getline(b, lineB));
        if (!moreA && !moreB)
            return "";
        if (!moreA || !moreB || lineA != lineB)
            return fmt::format("before: \"{}\", after: \"{}\"", moreA ? lineA : "(nothing)",
                               moreB ? lineB : "(nothing)");
    }
}

} // namespace Playtest::HomeSnapshot
