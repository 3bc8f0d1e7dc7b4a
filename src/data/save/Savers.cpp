/*
 * Drops the cached savers through one type list and ties that, the store's own start step and the
 * initializer to two engine start phases.
 */
#include "data/save/Savers.h"

#include "data/save/SavaDataInitializer.h"
#include "engine/core/StartHooks.h"

namespace Game::SaveData {

namespace {

template <typename... TSaver>
void ResetEach() {
    (TSaver::ResetInstance(), ...);
}

} // namespace

void ResetSavers() {
    // A saver left out of this list would keep its instance and cached record across
    // ResetSavers().
    ResetEach<PlayerDataSaver, CoinDataSaver, GemDataSaver, LivesDataSaver, MyHouseDataSaver, DailyBonusDataSaver,
              DailyChallengeDataSaver, GiftProgressDataSaver, StepRewardDataSaver, TodoRewardDataSaver,
              SettingDataSaver, AnalyticsDataSaver>();
}

void RegisterStartHooks() {
    using Engine::StartHooks::Phase;
    Engine::StartHooks::Add(Phase::SubsystemRegistration, [] {
        SaveData::RuntimeInitializeOnLoad();
        ResetSavers();
    });
    Engine::StartHooks::Add(Phase::AfterSceneLoad, [] { SavaDataInitializer::Initialize(); });
}

} // namespace Game::SaveData
