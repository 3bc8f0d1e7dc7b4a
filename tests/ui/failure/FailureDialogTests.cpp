// The failure dialogs, the life question and the settings, each pressed by finger: what every button answers,
// what each kind of life question shows, and what the switches store.
#include "data/save/Savers.h"
#include "kit/BuildFlags.h"
#include "platform/desktop/StandIns.h"
#include "services/ads/AdManager.h"
#include "services/purchases/IAPManager.h"
#include "services/sound/SoundEffectManager.h"
#include "ui/ScreenFixture.h"
#include "ui/Screens.h"
#include "ui/TestMediation.h"
#include "ui/failure/UIBombExploded.h"
#include "ui/failure/UILifeConsume.h"
#include "ui/failure/UITimeUp.h"
#include "ui/setting/UISetting.h"
#include "ui/widgets/UILoading.h"

namespace UiTest {
namespace {

using namespace Game::UI;

// Finds objects of a dialog by name, so the tests can press buttons and read texts without knowing
// where they sit in the tree. A test shows a dialog, waits for it to settle, taps, and reads the
// answer that the dialog keeps. The settings tests build on this class and add the sound manager
// and the loading blocker that the settings work with.
class FailureDialogs : public ScreenFixture {
protected:
    // The named object under the screen, active or not.
    Engine::GameObject& Named(Engine::Component& screen, const std::string& name) {
        // The true brings in inactive objects, which Shown needs: a hidden message has to be found
        // before it can be reported as hidden.
        for (auto* rect : screen.GameObject().GetComponentsInChildren<Engine::RectTransform>(true))
            if (rect->GameObject().Name() == name)
                return rect->GameObject();
        // The failure is recorded but does not stop the test, which goes on with the screen itself
        // in place of the object. One run can so report several missing names.
        ADD_FAILURE() << "no " << name;
        return screen.GameObject();
    }
    bool Shown(Engine::Component& screen, const std::string& name) { return Named(screen, name).ActiveInHierarchy(); }
};

TEST_F(FailureDialogs, EveryButtonOfTheTimeUpDialogGivesItsAnswerAndTheCostIsTheContinuePrice) {
    UITimeUp& dialog = AddScreen<UITimeUp>(Scene());
    Frame();
    using R = UITimeUp::ResultType;
    for (const auto& [button, answer] : {std::pair{"Continue", R::Continue}, {"Close", R::Close}, {"Gems", R::Gem}}) {
        SCOPED_TRACE(button);
        dialog.Show();
        Seconds(0.4);
        // The last round's answer was still held after its Hide and nobody cleared it, so Show
        // itself has to set the answer back to None.
        EXPECT_EQ(dialog.Result(), R::None);
        EXPECT_EQ(Named(dialog, "CostText").GetComponent<Engine::Label>()->Text(), "900");
        Tap(Named(dialog, button));
        EXPECT_EQ(dialog.Result(), answer);
        dialog.Hide();
        Seconds(0.4);
        EXPECT_EQ(dialog.Result(), answer) << "the flow reads the answer after hiding";
    }
}

TEST_F(FailureDialogs, BothDialogsTakeTheFailOfferOnlyWhileTheyAreShown) {
    UITimeUp& timeUp = AddScreen<UITimeUp>(Scene());
    UIBombExploded& bomb = AddScreen<UIBombExploded>(Scene());
    Frame();
    // Calls the offer button's handler directly, with no purchase run. The returned bool tells
    // whether the dialog took the offer.
    const auto asks = [&](Engine::Component& dialog) {
        return Named(dialog, "FailOffer").GetComponent<UIIAPButton>()->OnReflectFailOffer();
    };
    EXPECT_FALSE(asks(timeUp));
    EXPECT_EQ(timeUp.Result(), UITimeUp::ResultType::None);
    // No time is run after Show, so the dialog has to take the offer from the moment it is shown,
    // not once it has settled.
    timeUp.Show();
    EXPECT_TRUE(asks(timeUp));
    EXPECT_EQ(timeUp.Result(), UITimeUp::ResultType::ReflectFailOffer);
    timeUp.Hide();
    // Hide keeps the answer, so without this the None expected below would meet the
    // ReflectFailOffer from above.
    timeUp.ClearResult();
    EXPECT_FALSE(asks(timeUp)) << "a purchase that ends after the dialog has gone is not its to grant";
    EXPECT_EQ(timeUp.Result(), UITimeUp::ResultType::None);

    // The time-up dialog in the same scene has already taken an offer by now, so this also checks
    // that each dialog goes by its own state.
    EXPECT_FALSE(asks(bomb));
    bomb.Show();
    EXPECT_TRUE(asks(bomb));
    EXPECT_EQ(bomb.Result(), UIBombExploded::ResultType::ReflectFailOffer);
}

TEST_F(FailureDialogs, TheBombDialogHidesItsUnusedPriceAndContinuesOnlyOnceAnAdvertIsReady) {
    UIBombExploded& dialog = AddScreen<UIBombExploded>(Scene());
    Frame();
    dialog.Show();
    Seconds(0.4);
    EXPECT_FALSE(Shown(dialog, "Cost")) << "a video pays for this continue";
    using R = UIBombExploded::ResultType;
    auto mediation = std::make_shared<TestMediation>();
    // The manager is one shared instance. It is started afresh before it gets the test's provider,
    // and the test keeps its own pointer to that provider so that it can change ready later.
    Game::AdManager::ResetInstance();
    Game::AdManager::Instance().SetProviders(mediation, nullptr);
    Frames(3);
    Tap(Named(dialog, "Continue"));
    EXPECT_EQ(dialog.Result(), R::None) << "no advertisement to pay with yet";
    // The same button is pressed again with only the flag changed, after one frame in which the
    // dialog can notice it.
    mediation->ready = true;
    Frame();
    Tap(Named(dialog, "Continue"));
    EXPECT_EQ(dialog.Result(), R::Continue);
    // Drops the manager that holds the test provider, so that later tests do not meet it. Close is
    // then pressed without an advert, as it needs none.
    Game::AdManager::ResetInstance();
    dialog.ClearResult();
    Tap(Named(dialog, "Close"));
    EXPECT_EQ(dialog.Result(), R::Close);
}

TEST_F(FailureDialogs, TheLifeQuestionShowsOneMessageOneActionAndTheRightHeart) {
    UILifeConsume& dialog = AddScreen<UILifeConsume>(Scene());
    Frame();
    using T = UILifeConsume::Type;
    struct Case {
        T type;
        bool unlimited;
        const char* message;
        const char* action;
    };
    // The type picks the action, and the type and the unlimited flag together pick the message.
    // Leave with limited lives warns of a lost life, while Leave with unlimited lives only asks to
    // confirm. Failed has the same message both ways, so there only the heart tells the two apart.
    const Case cases[] = {
        {T::Failed, false, "FailedMessage", "Retry"},  {T::Failed, true, "FailedMessage", "Retry"},
        {T::Retry, false, "LoseLifeMessage", "Retry"}, {T::Retry, true, "ConfirmQuitMessage", "Retry"},
        {T::Leave, false, "LoseLifeMessage", "Leave"}, {T::Leave, true, "ConfirmQuitMessage", "Leave"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.message) + (c.unlimited ? " unlimited" : ""));
        dialog.Show(Game::GameMode::Level, 14, c.type, c.unlimited);
        Seconds(0.4);
        // One side is made a string so that the texts are compared and not the pointers. Exactly
        // one of the three messages may show.
        for (const char* message : {"FailedMessage", "LoseLifeMessage", "ConfirmQuitMessage"})
            EXPECT_EQ(Shown(dialog, message), std::string(message) == c.message) << message;
        for (const char* action : {"Retry", "Leave"})
            EXPECT_EQ(Shown(dialog, action), std::string(action) == c.action) << action;
        EXPECT_EQ(Shown(dialog, "Heart"), !c.unlimited);
        EXPECT_EQ(Shown(dialog, "HeartUnlimited"), c.unlimited);
        EXPECT_EQ(Named(dialog, "Title").GetComponent<Engine::Label>()->Text(), "Level 14");
        Tap(Named(dialog, c.action));
        // Retry and Leave both answer Next, so the caller has to remember which question it asked.
        EXPECT_EQ(dialog.Result(), UILifeConsume::ResultType::Next);
        // Shown again without a Hide, so the Close below has to take the place of the Next just
        // given.
        dialog.Show(Game::GameMode::Level, 14, c.type, c.unlimited);
        Seconds(0.4);
        Tap(Named(dialog, "Close"));
        EXPECT_EQ(dialog.Result(), UILifeConsume::ResultType::Close);
        dialog.Hide();
        Seconds(0.4);
    }
}

class SettingDialog : public FailureDialogs {
protected:
    // The base SetUp runs first, as the scene it prepares takes the rest. The blocker is there for
    // the restore test, which reads it through UILoading::Instance.
    void SetUp() override {
        FailureDialogs::SetUp();
        AddScreen<UILoading>(Scene());
        sound = &Scene().CreateObject("Sound").AddComponent<Game::SoundEffectManager>();
        dialog = &AddScreen<UISetting>(Scene());
        Frame();
    }
    // Asks for the current saver at each call, so it goes on working after a test has reset the
    // instance. A reference kept across the reset would not.
    static Game::SaveData::SettingData& Saved() { return Game::SaveData::SettingDataSaver::Instance().Data(); }
    UISetting* dialog = nullptr;
    Game::SoundEffectManager* sound = nullptr;
};

TEST_F(SettingDialog, InALevelEveryButtonAnswersAndAtHomeOnlyCloseAndTheOfferStand) {
    using R = UISetting::ResultType;
    for (const auto& [button, answer] : {std::pair{"Resume", R::Resume},
                                         {"Retry", R::Retry},
                                         {"Home", R::Home},
                                         {"NoAds", R::NoAds},
                                         {"Close", R::Close}}) {
        SCOPED_TRACE(button);
        // All three flags true give the dialog as it stands in a level, and all three false as it
        // stands at home.
        dialog->Show(true, true, true);
        Seconds(0.4);
        Tap(Named(*dialog, button));
        EXPECT_EQ(dialog->Result(), answer);
        dialog->Hide();
        Seconds(0.4);
        EXPECT_EQ(dialog->Result(), answer) << "read after hiding";
    }
    dialog->Show(false, false, false);
    Seconds(0.4);
    // Restore is missing here because of the platform, not the flags: with the same three flags it
    // shows on the iPhone.
    for (const char* gone : {"Resume", "Retry", "Home", "Restore"})
        EXPECT_FALSE(Shown(*dialog, gone)) << gone;
    // Being active is not enough for these, a press has to reach them as well.
    for (const char* stays : {"Close", "NoAds", "Haptics", "Sound", "Music"})
        EXPECT_TRUE(Hittable(Named(*dialog, stays))) << stays;
}

TEST_F(SettingDialog, TheSwitchesApplyAndStoreAtOnceAndShowWhatWasStored) {
    dialog->Show(false, false, false);
    Seconds(0.4);
    // One tap has to turn a switch off, so the test counts on all three being on at the start. The
    // stored value and the mute run opposite ways: Sound false goes with a muted one-shot.
    Tap(Named(*dialog, "Sound"));
    EXPECT_FALSE(Saved().Sound);
    EXPECT_TRUE(sound->IsOneShotMuted());
    Tap(Named(*dialog, "Music"));
    EXPECT_FALSE(Saved().Music);
    EXPECT_TRUE(sound->IsMusicMuted());
    Tap(Named(*dialog, "Haptics"));
    EXPECT_FALSE(Saved().Haptics);
    dialog->Hide();
    Seconds(0.4);

    // A new run reads the store again: the switches show off, and the mutes hold.
    Game::SaveData::SettingDataSaver::ResetInstance();
    // Only the saver is new, the dialog and the sound manager are the same objects as before.
    // Showing the dialog must not turn anything back on.
    dialog->Show(true, true, true);
    Seconds(0.4);
    EXPECT_FALSE(Named(*dialog, "Sound").GetComponent<UIToggle>()->IsOn());
    EXPECT_FALSE(Named(*dialog, "Music").GetComponent<UIToggle>()->IsOn());
    EXPECT_FALSE(Named(*dialog, "Haptics").GetComponent<UIToggle>()->IsOn());
    EXPECT_TRUE(sound->IsOneShotMuted());
    EXPECT_TRUE(sound->IsMusicMuted());
}

// A store that counts restores and answers each at once, as the kit's adapter does.
struct RestoreCounter final : Game::StoreAdapter {
    // Static because the manager's factory makes the adapter and the test never holds it. The
    // count outlives each adapter, so a test sets it to zero first.
    static inline int restores = 0;
    void Initialize(Game::StoreCallbacks) override {}
    void Purchase(Game::IAPProduct) override {}
    // The callback runs before Restore returns, and false reports that nothing was restored. The
    // caller has to cope with an answer that comes inside its own call.
    void Restore(std::function<void(bool)> callback) override {
        ++restores;
        callback(false);
    }
    std::optional<Game::IAPMetadata> GetMetaData(Game::IAPProduct) override { return std::nullopt; }
    bool IsAvailableToPurchase(Game::IAPProduct) override { return false; }
};

// Restore shows on the iPhone player and in the editor, and nowhere else.
TEST_F(SettingDialog, RestoreShowsOnTheIPhoneAndInTheEditorOnly) {
    struct Case {
        const char* platform;
        bool editor;
        bool shown;
    };
    // LinuxPlayer stands here twice with only the editor flag changed, which shows that the flag
    // alone is enough. The iPhone row has it off, so the platform alone is enough too.
    for (const Case& c : {Case{"LinuxPlayer", false, false}, Case{"Android", false, false},
                          Case{"IPhonePlayer", false, true}, Case{"LinuxPlayer", true, true}}) {
        // Both are set before Show, so the dialog already knows them when it decides on the
        // button.
        Platform::Desktop::Current().Device.SetPlatformName(c.platform);
        VerdiloxTeamQuil::BuildFlags::SetEditor(c.editor);
        dialog->Show(false, false, false);
        Seconds(0.4);
        EXPECT_EQ(Named(*dialog, "Restore").ActiveInHierarchy(), c.shown) << c.platform << " editor " << c.editor;
        dialog->Hide();
        Seconds(0.4);
    }
    // Platform and editor flag outlive the test, so they are put back for the tests that follow.
    Platform::Desktop::Current().Device.SetPlatformName("LinuxPlayer");
    VerdiloxTeamQuil::BuildFlags::SetEditor(false);
}

TEST_F(SettingDialog, OnTheIPhoneADoublePressRestoresOnce) {
    RestoreCounter::restores = 0;
    // The old manager goes first and the factory is put in before Instance is asked again, so the
    // new manager works with the counting adapter.
    Game::IAPManager::ResetInstance();
    Game::IAPManager::SetAdapterFactory([] { return std::make_unique<RestoreCounter>(); });
    Game::IAPManager::Instance().Initialize();
    Platform::Desktop::Current().Device.SetPlatformName("IPhonePlayer");
    dialog->Show(false, false, false);
    Seconds(0.4);
    ASSERT_TRUE(Hittable(Named(*dialog, "Restore")));
    // The second press comes past the button's own spacing, while the blocker of the first still fades.
    Tap(Named(*dialog, "Restore"));
    // The adapter has already answered by now, yet the blocker still has to be up.
    EXPECT_TRUE(UILoading::Instance()->IsShow());
    Seconds(0.25);
    Tap(Named(*dialog, "Restore"));
    EXPECT_EQ(RestoreCounter::restores, 1);
    Seconds(1);
    EXPECT_FALSE(UILoading::Instance()->IsShow()) << "the answer takes the blocker away";
    Tap(Named(*dialog, "Restore"));
    EXPECT_EQ(RestoreCounter::restores, 2) << "a press after the blocker has gone restores again";
    Platform::Desktop::Current().Device.SetPlatformName("LinuxPlayer");
    // The manager with the counting adapter goes first, then the factory, so that later tests do
    // not get this adapter.
    Game::IAPManager::ResetInstance();
    Game::IAPManager::SetAdapterFactory(nullptr);
}

} // namespace
} // namespace UiTest
