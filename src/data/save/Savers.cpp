#include "data/save/Savers.h"

#include "data/save/SavaDataInitializer.h"
#include "engine/core/StartHooks.h"

namespace Game::SaveData {

namespace {

template <typename... TSaver>
void ResetSavers() {
    (TSaver::ResetInstance(), ...);
}

} // namespace

void RegisterStartHooks() {
    using Engine::StartHooks::Phase;
    Engine::StartHooks::Add(Phase::SubsystemRegistration, [] {
        SaveData::RuntimeInitializeOnLoad();
        ResetSavers<PlayerDataSaver, CoinDataSaver, GemDataSaver, LivesDataSaver, MyHouseDataSaver, DailyBonusDataSaver,
                    DailyChallengeDataSaver, GiftProgressDataSaver, StepRewardDataSaver, TodoRewardDataSaver,
                    SettingDataSaver, AnalyticsDataSaver>();
    });
    Engine::StartHooks::Add(Phase::AfterSceneLoad, [] { SavaDataInitializer::Initialize(); });
}

} // namespace Game::SaveData
