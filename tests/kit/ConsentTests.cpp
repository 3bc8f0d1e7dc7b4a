#include "KitFixture.h"
#include "kit/ConsentDialog.h"
#include "kit/GDPRProvider.h"

namespace {

using VerdiloxTeamQuil::ConsentDialog;
using VerdiloxTeamQuil::GDPRProvider;

class ConsentTests : public Testing::KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        ConsentDialog::RegisterTemplate();
        // The ad service hands over this state when it starts, so it is set before the boot.
        Desk().Ads.StartConfiguration.ConsentDialogState = Platform::ConsentDialogState::Applies;
        Engine::Task<> boot = Sdk().Initialize(false, {});
        FramesUntil([&] { return boot.IsCompleted(); });
    }
    // The result is dereferenced unchecked, so call this after a flow has created the dialog.
    static ConsentDialog& Dialog() { return *Engine::SceneManager::FindObjectOfType<ConsentDialog>(true); }
};

TEST_F(ConsentTests, AFreshInstallIsAskedWithBothSwitchesOnAndTheAnswerIsStored) {
    Engine::Task<> flow = Sdk().GDPR().InitializeAsync();
    ASSERT_EQ(Dialog().OpenPrompt(), 1);
    EXPECT_TRUE(Dialog().Switches().AdConsentGranted);
    EXPECT_TRUE(Dialog().Switches().AnalyticsConsentGranted);
    // The ad answer comes first and the analytics answer second; the different values show that
    // the two are stored under their own keys and not swapped.
    Dialog().Answer(true, false);
    Frame();
    EXPECT_TRUE(flow.IsCompleted());
    EXPECT_EQ(Platform::Preferences::GetInt("GDPR_IsCompleted"), 1);
    EXPECT_EQ(Platform::Preferences::GetInt("GDPR_AdConsentGranted"), 1);
    EXPECT_EQ(Platform::Preferences::GetInt("GDPR_AnalyticsConsentGranted"), 0);
    EXPECT_EQ(Desk().Ads.Consent(), true);

    // A withheld consent asks again at every start of the flow, and the banner reopens the dialog.
    Engine::Task<> again = Sdk().GDPR().InitializeAsync();
    EXPECT_EQ(Dialog().OpenPrompt(), 1);
    Dialog().Answer(true, false);
    Frame();
    Sdk().GDPR().ShowGdprBannerIfNeed();
    ASSERT_TRUE(Dialog().BannerVisible());
    Dialog().TapBanner();
    EXPECT_EQ(Dialog().OpenPrompt(), 3);
    EXPECT_FALSE(Dialog().BannerVisible());
    Dialog().Answer(true, true);
    Frame();
    EXPECT_FALSE(Dialog().BannerVisible()) << "both granted: no banner";
}

TEST_F(ConsentTests, OutsideTheRegionTheFlowChangesNothing) {
    Restart();
    Engine::Task<> boot = Sdk().Initialize(false, {});
    FramesUntil([&] { return boot.IsCompleted(); });
    Engine::Task<> flow = Sdk().GDPR().InitializeAsync();
    EXPECT_TRUE(flow.IsCompleted());
    EXPECT_FALSE(Sdk().GDPR().HasUi());
    EXPECT_FALSE(Platform::Preferences::HasKey("GDPR_IsCompleted"));
    // No value at all, not false: outside the region the ad service must not be told that consent
    // was refused.
    EXPECT_EQ(Desk().Ads.Consent(), std::nullopt);
}

// A build may bring its own consent UI: any component of the template that implements the interface serves.
class OwnConsentUi final : public Engine::Component, public VerdiloxTeamQuil::IUIGdpr {
public:
    // Answers at once with ads granted and analytics withheld, so the flow ends without input and
    // there is still a reason for the banner.
    Engine::Task<GDPRStatus> ShowDialogAsync(int prompt, bool, bool) override {
        prompts.push_back(prompt);
        return Engine::FromResult(GDPRStatus{true, false});
    }
    void ShowGdprBanner() override { banner = true; }
    void HideGdprBanner() override { banner = false; }
    // Hands out a reference so that the kit can store its handler in the component; the test then
    // calls it as a tap would.
    std::function<void()>& OnGdprBannerClick() override { return click; }
    Engine::GameObject& gameObject() override { return GameObject(); }
    std::vector<int> prompts;
    bool banner = false;
    std::function<void()> click;
};

TEST_F(ConsentTests, AnyComponentThatImplementsTheConsentUiServes) {
    // SetUp has already registered the standard dialog under this address, so it is removed before
    // the replacement goes in.
    Engine::Templates::Clear();
    Engine::Templates::Register(ConsentDialog::TemplateAddress,
                                [](Engine::GameObject& root) { root.AddComponent<OwnConsentUi>(); });
    Engine::Task<> flow = Sdk().GDPR().InitializeAsync();
    Frame();
    EXPECT_TRUE(flow.IsCompleted());
    auto* ui = Engine::SceneManager::FindObjectOfType<OwnConsentUi>(true);
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->prompts, std::vector<int>{1});
    EXPECT_EQ(Platform::Preferences::GetInt("GDPR_AnalyticsConsentGranted"), 0);
    Sdk().GDPR().ShowGdprBannerIfNeed();
    EXPECT_TRUE(ui->banner);
    ui->click();
    EXPECT_EQ(ui->prompts, (std::vector<int>{1, 3}));
}

} // namespace
