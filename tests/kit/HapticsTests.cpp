#include "KitFixture.h"
#include "kit/VibrationManager.h"

namespace {

using Platform::HapticPreset;
using VerdiloxTeamQuil::HapticType;
using VerdiloxTeamQuil::VibrationManager;

class HapticsTests : public Testing::KitFixture {
protected:
    static const std::vector<HapticPreset>& Played() { return Desk().Haptics.Played; }
};

TEST_F(HapticsTests, ABurstInOneFramePlaysTheLastRequestOnceAtTheEndOfThatFrame) {
    VibrationManager::SetHapticsActive(true);
    VibrationManager::Haptic(HapticType::Selection);
    VibrationManager::Haptic(HapticType::Success);
    VibrationManager::Haptic(HapticType::Warning);
    Frame(1.0 / 60);
    EXPECT_EQ(Played(), std::vector<HapticPreset>{HapticPreset::Warning});
}

TEST_F(HapticsTests, AfterAHapticNothingPlaysForATenthOfASecondOfGameTime) {
    VibrationManager::Haptic(HapticType::Selection);
    Frame(1.0 / 60);
    VibrationManager::Haptic(HapticType::Selection);
    int frames = 0;
    // The second request is kept, not dropped: after five frames 0.083 s have passed, and the
    // sixth reaches 0.1 s. The limit of 20 ends the loop if it never plays.
    while (Played().size() < 2 && frames < 20) {
        Frame(1.0 / 60);
        ++frames;
    }
    EXPECT_EQ(frames, 6) << "the frame in which 0.1 s has been summed";

    Engine::Time::SetTimeScale(0);
    VibrationManager::Haptic(HapticType::Failure);
    // Half a second of real time passes here, but at time scale 0 none of it counts towards the
    // pause.
    Frames(30, 1.0 / 60);
    EXPECT_EQ(Played().size(), 2u) << "a paused game stops the pause";
    Engine::Time::SetTimeScale(1);
    Frames(10, 1.0 / 60);
    EXPECT_EQ(Played().size(), 3u);
}

TEST_F(HapticsTests, NoneIsRefusedAndLeavesThePendingRequestAndSwitchingOffSwallowsRequests) {
    VibrationManager::Haptic(HapticType::Success);
    EXPECT_THROW(VibrationManager::Haptic(HapticType::None), std::out_of_range);
    Frame();
    EXPECT_EQ(Played(), std::vector<HapticPreset>{HapticPreset::Success});

    VibrationManager::SetHapticsActive(false);
    // These 0.3 s let the pause after Success run out, so that just the switch can hold back the
    // next request.
    Frames(3);
    VibrationManager::Haptic(HapticType::Selection);
    Frame();
    VibrationManager::SetHapticsActive(true);
    Frames(3);
    EXPECT_EQ(Played().size(), 1u) << "a request made while off is not replayed";
}

} // namespace
