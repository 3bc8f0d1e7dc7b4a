// The button panel in the running game, pressed by pointer as a developer would, over the home and its dialogs.
#include "DebugPanelFixture.h"
#include "services/economy/LivesUtils.h"
#include "ui/tutorial/UITutorial.h"
#include "ui/tutorial/UITutorialDialog.h"
#include "ui/tutorial/UITutorialFinger.h"
#include "ui/widgets/UIGlobalToast.h"

namespace Testing {
namespace {

class ButtonPanel : public DebugPanelRun {
protected:
    void SetUp() override {
        DebugPanelRun::SetUp();
        StartAtHome();
        OpenPanels();
    }
    // Taps a button of the panel, then lets its click interval pass.
    void TapButton(const std::string& name) {
        Engine::GameObject* button = Find(Game::Dev::DebugQuil::ScreenName, name);
        ASSERT_NE(button, nullptr) << name;
        Tap(*button);
        Frames(15);
    }
    static std::string Text(const char* key) { return VerdiloxTeamQuil::LocalizationManager::Instance().Get(key); }
};

TEST_F(ButtonPanel, EachButtonShowsItsNoticeOrOverlay) {
    using namespace Game::UI;
    const std::vector<std::pair<std::string, std::function<bool()>>> cases{
        {"FakeNotice", [] { return UITutorialDialog::Instance()->IsShow(); }},
        {"LockToast", [] { return UIGlobalToast::Instance()->Message() == Text("LOCK_GIMMICK_TOAST"); }},
        {"Tutorial", [] { return UITutorial::Instance()->IsShow() && UITutorial::Instance()->IsMessageShown(); }},
        {"Finger", [] { return UITutorialFinger::Instance()->IsShow(); }},
    };
    for (const auto& [name, shown] : cases) {
        TapButton(name);
        EXPECT_TRUE(shown()) << name;
    }
    // The notice closes itself within its five seconds.
    ASSERT_TRUE(RunUntil([] { return !UITutorialDialog::Instance()->IsShow(); }, 400));
    TapButton("BombNotice");
    EXPECT_TRUE(UITutorialDialog::Instance()->IsShow());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ButtonPanel, FivePressesOfTakeALifeEmptyTheLivesButNotWhileUnlimited) {
    Game::LivesUtils::Fill();
    for (int press = 0; press < 5; ++press)
        TapButton("TakeLife");
    EXPECT_EQ(Game::LivesUtils::GetLivesInfo().Lives(), 0);
    EXPECT_EQ(Stored<Game::SaveData::LivesDataSaver>().FullRecoveryTimeTicks, Lives().FullRecoveryTimeTicks);

    Game::LivesUtils::Fill();
    Game::LivesUtils::AddUnlimitedTime(10);
    const Game::SaveData::LivesData before = Lives();
    TapButton("TakeLife");
    EXPECT_EQ(Lives().FullRecoveryTimeTicks, before.FullRecoveryTimeTicks);
    EXPECT_EQ(Game::LivesUtils::GetLivesInfo().Lives(), 5);
}

// The tutorial text is the fixed test text, looked up nowhere, in every language.
TEST_F(ButtonPanel, TheTutorialTextIsTheSameInEveryLanguage) {
    for (auto language : {VerdiloxTeamQuil::SystemLanguage::English, VerdiloxTeamQuil::SystemLanguage::Japanese,
                          VerdiloxTeamQuil::SystemLanguage::Russian}) {
        Options::SetLanguage(language);
        TapButton("Tutorial");
        Engine::GameObject* message = Find(Game::UI::UITutorial::ScreenName, "MessageText");
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->GetComponent<Engine::Label>()->Text(), Game::Dev::DebugQuil::TutorialText);
    }
}

} // namespace
} // namespace Testing
