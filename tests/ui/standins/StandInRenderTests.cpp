// Each stand-in's view drawn offscreen at 540x960 over a stand-in for the game, to standin-NAME.png beside the
// tests: the pictures to hold beside the game's reference look. The checks make sure each view really reached them.
#include "engine/canvas/Image.h"
#include "engine/render/GlContext.h"
#include "engine/render/Renderer.h"
#include "services/notification/LocalNotificationManager.h"
#include "services/purchases/IAPManager.h"
#include "ui/standins/StandInFixture.h"
#include "ui/standins/UIAdPlaceholder.h"
#include "ui/standins/UIAudioAdCard.h"
#include "ui/standins/UIBannerStrip.h"
#include "ui/standins/UINotificationPrompt.h"
#include "ui/standins/UIReviewPrompt.h"
#include "ui/standins/UIStoreSheet.h"

namespace UiTest {
namespace {

using namespace Game::UI;
namespace Palette = Theme::Palette;

// Half the 1080 by 1920 canvas in each direction, which is why At halves a canvas point; a change
// here needs a matching one there.
constexpr glm::ivec2 Phone{540, 960};

// Adds an OpenGL context and a renderer to the running game, so a test can bring up a view through
// the game's own calls, Draw it and probe colours with At.
class StandInRender : public StandInFixture {
protected:
    void SetUp() override {
        std::string error;
        _context = Engine::GlContext::CreateHidden({64, 64}, error);
        // The skip returns before the base SetUp has run, so nothing of the game exists yet;
        // TearDown tells this case by the empty _context.
        if (!_context)
            GTEST_SKIP() << "no OpenGL ES 3 context here: " << error;
        renderer = std::make_unique<Engine::Renderer>();
        StandInFixture::SetUp();
        // A plain sheet at the Hud order stands in for the game, giving the checks a known colour
        // wherever no view covers it.
        Engine::GameObject& paper = Layout::Screen(Scene(), "Paper", SortingOrder::Hud);
        Layout::Fill(paper, "Paper").AddComponent<Engine::Image>().SetColor(Theme::Color(Palette::Paper));
    }
    void TearDown() override {
        if (!_context)
            return;
        // The reverse of SetUp: the run ends first, and the renderer goes while the context it was
        // made in still exists.
        StandInFixture::TearDown();
        renderer.reset();
        _context.reset();
    }

    void Draw(const std::string& name) {
        Engine::Canvas::BuildAll();
        renderer->BeginFrame(Phone);
        for (Engine::Canvas* canvas : Engine::Canvas::Sorted())
            renderer->Draw(canvas->Draw(), canvas->ScreenProjection());
        renderer->EndFrame();
        // Beside the test program, wherever the tests are run from.
        const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        EXPECT_TRUE(renderer->Capture((folder / ("standin-" + name + ".png")).string()));
        pixels = renderer->ReadPixels();
    }
    // The colour at a canvas point (1080 by 1920, y up) of the last picture.
    glm::vec3 At(glm::vec2 canvas) const {
        // The rows in pixels start at the top while canvas y grows upwards, hence the flip. Canvas
        // (160, 960) gives x 80 and y 959 - 480 = 479, so byte (479 * 540 + 80) * 4 = 1034960. The
        // point must lie inside the canvas, below 1080 and 1920, and a Draw must have come first.
        const int x = static_cast<int>(canvas.x / 2);
        const int y = Phone.y - 1 - static_cast<int>(canvas.y / 2);
        const std::size_t at = (static_cast<std::size_t>(y) * Phone.x + x) * 4;
        return glm::vec3(pixels[at], pixels[at + 1], pixels[at + 2]) / 255.0f;
    }
    // Channels run from 0 to 1, so black to white is about 1.73 and the usual limit of 0.03 is
    // some four steps of 255 in each channel.
    static float Distance(glm::vec3 seen, const char* hex) { return glm::distance(seen, glm::vec3(Theme::Color(hex))); }

    std::unique_ptr<Engine::Renderer> renderer;
    std::vector<std::uint8_t> pixels;

private:
    std::unique_ptr<Engine::GlContext> _context;
};

TEST_F(StandInRender, TheFullScreenAdCoversEverything) {
    Game::AdManager::Instance().ShowReward(nullptr, "resultreward", Game::ToastPosition::Center);
    RunSeconds(1.2);
    Draw("ad");
    EXPECT_LT(Distance(At({20, 1000}), Palette::Ink), 0.03f) << "the page";
    EXPECT_LT(Distance(At({160, 960}), Palette::Card), 0.03f) << "the card";
    Click(UIAdPlaceholder::Instance()->CloseButton());
    RunSeconds(1);
}

TEST_F(StandInRender, TheBannerAndTheAudioAdLieOverTheGame) {
    Desk().Ads.ShowBanner("banner");
    Game::AdManager::Instance().ShowSkippableAudioAd();
    RunSeconds(2);
    Draw("banner-audio");
    // Only a difference from the paper is asked here; the strip's own colour is left open.
    EXPECT_GT(Distance(At({20, 40}), Palette::Paper), 0.05f) << "the banner strip";
    EXPECT_LT(Distance(At({540, 600}), Palette::Paper), 0.03f) << "the game between them";
    EXPECT_LT(Distance(At({300, 1500}), Palette::Card), 0.03f) << "the audio card";
}

TEST_F(StandInRender, TheStoreSheetAndThePrompts) {
    Game::IAPManager::Instance().Initialize();
    ASSERT_TRUE(RunUntil([] { return Game::IAPManager::Instance().IsAvailableToPurchase(Game::IAPProduct::NoAds); }));
    Game::IAPManager::Instance().Purchase(Game::IAPProduct::NoAds);
    RunSeconds(0.5);
    Draw("store");
    EXPECT_LT(Distance(At({160, 960}), Palette::Card), 0.03f) << "the card";
    // The three cards are probed at the same point, so each is closed before the next opens; one
    // left standing could pass the next check.
    Click(UIStoreSheet::Instance()->CancelButton());

    Engine::Task<bool> asked = Game::LocalNotificationManager::RequestAuthorizationAsync();
    RunSeconds(0.5);
    Draw("notifications");
    EXPECT_LT(Distance(At({160, 960}), Palette::Card), 0.03f) << "the card";
    Click(UINotificationPrompt::Instance()->AllowButton());
    RunSeconds(0.5);

    // A review takes two steps: the request hands back a token, and the launch needs that token to
    // show the prompt.
    std::optional<std::string> token;
    Platform::Services::Review().RequestReviewFlow([&](std::optional<std::string> t) { token = std::move(t); });
    Run(2);
    ASSERT_TRUE(token);
    Platform::Services::Review().LaunchReviewFlow(*token, nullptr);
    RunSeconds(0.5);
    Draw("review");
    EXPECT_LT(Distance(At({160, 960}), Palette::Card), 0.03f) << "the card";
    Click(UIReviewPrompt::Instance()->CloseButton());
    RunSeconds(0.5);
}

} // namespace
} // namespace UiTest
