#pragma once
// The real game started at home with props already bought, for the tests that hold, recolour, store or pan around
// them; and the same game started anew on its data folder.
#include "GameRunFixture.h"
#include "home/MyHouseHelper.h"
#include "home/rooms/MyHouseRoom.h"
#include "home/rooms/UpgradedProp.h"

#include <vector>

namespace Testing {

class HomeRun : public GameRun {
protected:
    struct Bought {
        int id;
        bool inStorage = false;
    };

    // At home at `level`, these props bought in their first pattern, the home at rest.
    void StartAtHome(int level, std::vector<Bought> bought) {
        Start("", State::LoadHome, [level, bought] {
            Player().Level = level;
            Game::SaveData::PlayerDataSaver::Instance().Save();
            auto& house = Game::SaveData::MyHouseDataSaver::Instance();
            for (const Bought& prop : bought)
                house.Data().UpgradeDataList.push_back(
                    {.Id = prop.id, .SelectedPattern = 1, .UnlockRewardPatterns = {}, .InStorage = prop.inStorage});
            house.Save();
        });
        ASSERT_TRUE(RunUntilState(State::Home));
        runtime->RunFrames(30);
    }
    // The game started anew on the same data folder, up to its home.
    void RestartAtHome() {
        Stop();
        Use();
        Start();
        ASSERT_TRUE(RunUntilState(State::Home));
    }

    static Game::UpgradedProp& Prop(int upgradeId) {
        Game::MyHouseBlock* block = Controller()->MyHouseGroup()->GetBlockFromId(
            Game::MyHouseHelper::Instance().GetUpgradeBlockMasterByUpgradeId(upgradeId)->BlockId);
        return block->Room()->GetUpgradedProp(upgradeId);
    }
};

} // namespace Testing
