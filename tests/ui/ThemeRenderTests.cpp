// The theme drawn offscreen at both phone sizes, beside the tests: a reward panel with the header's coin counter
// and the buttons (theme-panel-WxH.png), then the offline dialog over it, dimmed (theme-offline-WxH.png). It is the
// picture to hold beside the game's reference look; the checks make sure each part really reached it.
#include "engine/canvas/Image.h"
#include "engine/render/GlContext.h"
#include "engine/render/Renderer.h"
#include "services/economy/LivesUtils.h"
#include "ui/Layout.h"
#include "ui/ScreenFixture.h"
#include "ui/Screens.h"
#include "ui/SortingOrder.h"
#include "ui/WidgetLayout.h"
#include "ui/shop/UILifeRefill.h"
#include "ui/shop/UIOffline.h"
#include "ui/shop/UIShop.h"
#include "ui/widgets/GemView.h"
#include "ui/widgets/LivesView.h"
#include "ui/widgets/PlayButton.h"
#include "ui/widgets/UICoin.h"
#include "ui/widgets/UIGlobalToast.h"
#include "ui/widgets/UIRewardButton.h"
#include "ui/widgets/UIToggle.h"

#include <filesystem>
#include <fmt/format.h>
#include <memory>

namespace UiTest {
namespace {

using namespace Game::UI;
using Layout::ButtonColor;
namespace Palette = Theme::Palette;

class ThemeRender : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        std::string error;
        _context = Engine::GlContext::CreateHidden({64, 64}, error);
        // The skip macro returns from SetUp, leaving the renderer null. The test body is then not
        // run, but TearDown still is, and resetting the empty pointers there does nothing.
        if (!_context)
            GTEST_SKIP() << "no OpenGL ES 3 context here: " << error;
        renderer = std::make_unique<Engine::Renderer>();
    }
    void TearDown() override {
        // The renderer goes first, while the context it was made under still exists; the scene is
        // torn down after both.
        renderer.reset();
        _context.reset();
        ScreenFixture::TearDown();
    }

    // The reward panel of a result screen: the coin counter, and a card with the two claims of a reward.
    void BuildScreenBehind() {
        // The paper fills the whole screen behind everything else, so the tests have a known flat
        // colour to compare pixels with wherever no other part lies.
        Engine::GameObject& hud = Layout::Screen(Scene(), "Hud", SortingOrder::Hud);
        Layout::Fill(hud, "Paper").AddComponent<Engine::Image>().SetColor(Theme::Color(Palette::Paper));
        AddScreen<UICoin>(Scene()).Show(248);

        Engine::GameObject& card = Layout::Node(hud, "Card", Layout::Bottom({960, 640}, {0, 250}));
        auto& cardImage = card.AddComponent<Engine::Image>();
        // Sliced drawing stretches the middle of the picture and keeps its borders, so the rounded
        // corners are not distorted at 960 by 640.
        cardImage.SetSprite(ThemeSprite("Card.svg", glm::vec4(44, 48, 44, 44)));
        cardImage.SetType(Engine::ImageType::Sliced);
        cardImage.SetBorderScale(1.4f);
        Engine::GameObject& column = Layout::Column(card, "Claims", Layout::Center({800, 560}), 44);
        const Layout::ButtonParts watch =
            Layout::Button(column, "Watch", {.place = Layout::Center({740, 200}), .icon = Icon::Video});
        watch.label->SetText("+54");
        Layout::IconImage(watch.face, Icon::Coin, Layout::Center({100, 100}, {-120, 0}));
        Layout::Button(column, "Take",
                       {.place = Layout::Center({460, 140}),
                        .color = ButtonColor::Blue,
                        .icon = Icon::Coin,
                        .textSize = Theme::Type::Body})
            .label->SetText("+18");
        Engine::GameObject& row = Layout::Row(column, "Icons", Layout::Center({800, 150}), 36);
        for (const auto& [color, icon] :
             {std::pair{ButtonColor::Orange, Icon::Sofa}, std::pair{ButtonColor::Purple, Icon::Calendar},
              std::pair{ButtonColor::Red, Icon::Close}, std::pair{ButtonColor::Blue, Icon::Settings}})
            Layout::Button(row, "Icon",
                           {.place = Layout::Center({140, 150}), .color = color, .icon = icon, .label = false});
    }

    // Pictures go beside the test program, wherever the tests are run from.
    static std::string Beside(const std::string& file) {
        return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / file).string();
    }

    void Draw(glm::ivec2 screen, const std::string& file) {
        // The size has to be set before the canvases are built, because the layout is made for it.
        // It stays set after the call; the loops below end on 1080 by 1920, the fixture's own
        // size, so the frames that follow run at that size again.
        Engine::CanvasScreen::SetSize(screen);
        Engine::Canvas::BuildAll();
        renderer->BeginFrame(screen);
        for (Engine::Canvas* canvas : Engine::Canvas::Sorted())
            renderer->Draw(canvas->Draw(), canvas->ScreenProjection());
        renderer->EndFrame();
        EXPECT_TRUE(renderer->Capture(Beside(file)));
        // Kept after the frame so that At can sample it. Each call replaces the last picture, so
        // colours must be checked before the next Draw.
        pixels = renderer->ReadPixels();
    }
    // The colour at a canvas point (1080 by 1920, y up) of the last frame.
    glm::vec4 At(glm::vec2 canvas, glm::ivec2 screen) const {
        // Canvas y runs up while the pixel rows run down, hence the flip. For (540, 1500) on a 540
        // by 960 screen the scale is 0.5, x is 270 and y is 960 - 1 - 750 = 209, so the pixel
        // starts at byte (209 * 540 + 270) * 4 = 452520. The scale comes from the width alone,
        // which fits because both sizes used have the canvas's 9:16 shape. The point must lie
        // inside the canvas, as the index is not checked.
        const float s = screen.x / 1080.0f;
        const int x = static_cast<int>(canvas.x * s);
        const int y = screen.y - 1 - static_cast<int>(canvas.y * s);
        const std::size_t at = (static_cast<std::size_t>(y) * screen.x + x) * 4;
        return glm::vec4(pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]) / 255.0f;
    }

    std::unique_ptr<Engine::Renderer> renderer;
    std::vector<std::uint8_t> pixels;

private:
    std::unique_ptr<Engine::GlContext> _context;
};

TEST_F(ThemeRender, ARewardPanelAndTheOfflineDialogOverItAtPhoneSizes) {
    BuildScreenBehind();
    // The dialog is in the scene from the start but stays hidden while the internet is reachable,
    // so the first pictures show the panel alone.
    UIOffline& offline = AddScreen<UIOffline>(Scene());
    Frames(3);
    const glm::vec4 paper = Theme::Color(Palette::Paper);
    for (const glm::ivec2 screen : {glm::ivec2(540, 960), glm::ivec2(1080, 1920)}) {
        Draw(screen, fmt::format("theme-panel-{}x{}.png", screen.x, screen.y));
        // This point is above the card and below the coin counter, where only paper is drawn. The
        // tolerances leave room for rounding to bytes and for edge smoothing.
        EXPECT_LT(glm::distance(At({540, 1500}, screen), paper), 0.03f) << "paper";
        EXPECT_LT(glm::distance(At({140, 1812}, screen), Theme::Color(Palette::Card)), 0.05f) << "coin counter";
    }

    Platform::Reachability::SetInternetReachable(false);
    Engine::Task<> wait = offline.ShowWhileOffline({});
    Seconds(0.5);
    for (const glm::ivec2 screen : {glm::ivec2(540, 960), glm::ivec2(1080, 1920)}) {
        Draw(screen, fmt::format("theme-offline-{}x{}.png", screen.x, screen.y));
        const glm::vec4 dim = Theme::Dim();
        // The usual blend of a translucent cover: the paper keeps 1 - a of its colour and the dim
        // adds a of its own. The comparison takes only red, green and blue, so the alpha of the
        // picture does not matter.
        const glm::vec4 dimmedPaper = paper * (1 - dim.a) + dim * dim.a;
        EXPECT_LT(glm::distance(glm::vec3(At({540, 1500}, screen)), glm::vec3(dimmedPaper)), 0.05f) << "dim";
        EXPECT_LT(glm::distance(At({160, 960}, screen), Theme::Color(Palette::Card)), 0.03f) << "card";
    }
    // With the connection back, one frame lets the wait end normally before the scene is torn
    // down.
    Platform::Reachability::SetInternetReachable(true);
    Frame();
}

// The small widgets side by side (theme-widgets-WxH.png): gem and lives counters, the toast, both looks of the play
// button, a rewarded-ad button still waiting, switches and a badge.
TEST_F(ThemeRender, TheWidgetsAtPhoneSizes) {
    Engine::GameObject& hud = Layout::Screen(Scene(), "Hud", SortingOrder::Hud);
    Layout::Fill(hud, "Paper").AddComponent<Engine::Image>().SetColor(Theme::Color(Palette::Paper));
    Layout::Gems(hud, Layout::TopLeft({300, 104}, {40, -40})).Show(true);
    Layout::Lives(hud, Layout::TopRight({340, 104}, {-40, -40})).Show(true);
    AddScreen<UIGlobalToast>(Scene()).Show("Rooms to place before the box opens: 2", UIGlobalToast::Position::Header,
                                           5);

    Engine::GameObject& column = Layout::Column(hud, "Widgets", Layout::Center({960, 1200}, {0, -150}), 48);
    Layout::Play(column, Layout::Center({640, 200})).Setup("Level 14", false);
    Layout::Play(column, Layout::Center({640, 200})).Setup("Hard Level 15", true);
    Layout::RewardButton(column, "Watch", {.place = Layout::Center({560, 170}), .icon = Icon::Video}).Setup();
    Engine::GameObject& row = Layout::Row(column, "Switches", Layout::Center({900, 170}), 60);
    Layout::Switch(row, "On", Layout::Center({200, 110}));
    // A switch starts on, so only the second one has to be set to show both looks.
    Layout::Switch(row, "Off", Layout::Center({200, 110})).Set(false);
    const Layout::ButtonParts home = Layout::Button(
        row, "Home",
        {.place = Layout::Center({170, 170}), .color = ButtonColor::Orange, .icon = Icon::Sofa, .label = false});
    Layout::Badge(home.button.GameObject(), Layout::TopRight({64, 64}, {16, 16}));
    // Fifteen frames let the widgets settle, and the toast, shown for 5 s, is still up when the
    // pictures are taken.
    Seconds(0.5);
    for (const glm::ivec2 screen : {glm::ivec2(540, 960), glm::ivec2(1080, 1920)}) {
        Draw(screen, fmt::format("theme-widgets-{}x{}.png", screen.x, screen.y));
        const glm::vec4 toast = Theme::ToastColor();
        // The toast is translucent, so what is seen is its colour mixed with the paper by its
        // alpha.
        const glm::vec4 onPaper = toast * toast.a + Theme::Color(Palette::Paper) * (1 - toast.a);
        // The header toast lies 640 above the middle of the canvas, and 960 + 640 gives the 1600
        // sampled here.
        EXPECT_LT(glm::distance(glm::vec3(At({540, 1600}, screen)), glm::vec3(onPaper)), 0.04f) << "toast";
    }
}

// The shop scrolled down to its gem packs (theme-shop-gems-WxH.png), and the lives dialog with a life missing
// (theme-lives-WxH.png): each pack's picture stands on its well, and the heart carries the count.
TEST_F(ThemeRender, TheGemPacksAndTheLivesDialogAtPhoneSizes) {
    BuildScreenBehind();
    UIShop& shop = AddScreen<UIShop>(Scene());
    Frame();
    shop.Show();
    Seconds(0.5);
    // Done only once the shop has been shown and had half a second to settle; the frame after it
    // applies the scrolled position before drawing.
    shop.GameObject().GetComponentInChildren<Engine::ScrollRect>()->SetNormalizedPosition({0, 0});
    Frame();
    for (const glm::ivec2 screen : {glm::ivec2(540, 960), glm::ivec2(1080, 1920)}) {
        Draw(screen, fmt::format("theme-shop-gems-{}x{}.png", screen.x, screen.y));
        EXPECT_LT(glm::distance(At({1000, 960}, screen), Theme::Color(Palette::Card)), 0.05f) << "card";
    }
    // The shop gets half a second to go away, so that it does not lie in the lives dialog's
    // pictures.
    shop.Hide();
    Seconds(0.5);

    UILifeRefill& lives = AddScreen<UILifeRefill>(Scene());
    Frame();
    // The count is set before the dialog is shown, so it opens with the 4 already in place.
    Game::LivesUtils::SetLives(4);
    lives.Show();
    Seconds(0.5);
    for (const glm::ivec2 screen : {glm::ivec2(540, 960), glm::ivec2(1080, 1920)})
        Draw(screen, fmt::format("theme-lives-{}x{}.png", screen.x, screen.y));
    // The pixels still hold the last picture drawn, the 1080 by 1920 one, so that size must be
    // given here. At scale 1 the point is column 640, row 1920 - 1 - 1110 = 809.
    EXPECT_LT(glm::distance(At({640, 1110}, {1080, 1920}), Theme::Color(Palette::Warn)), 0.08f) << "heart";
}

} // namespace
} // namespace UiTest
