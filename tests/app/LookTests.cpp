// Pictures of the boot screen and of a level's first stage, drawn offscreen as the program draws them, to hold
// beside the game's reference look. The numbers check only that the paper and the board reached the picture.
#include "GameRunFixture.h"
#include "engine/host/FrameDrawer.h"
#include "engine/render/GlContext.h"
#include "flow/Startup.h"

namespace Testing {
namespace {

constexpr glm::ivec2 Screen{540, 960};

class Look : public GameRun {
protected:
    void SetUp() override {
        GameRun::SetUp();
        std::string error;
        _context = Engine::GlContext::CreateHidden(Screen, error);
        if (!_context)
            GTEST_SKIP() << "no OpenGL ES 3 context here: " << error;
        _drawer = std::make_unique<Engine::FrameDrawer>();
        onDraw = [this] { _drawer->Draw(Screen); };
    }
    void TearDown() override {
        Stop();
        _drawer.reset();
        _context.reset();
        GameRun::TearDown();
    }
    glm::ivec4 Pixel(int x, int y) const {
        const std::vector<std::uint8_t> pixels = _drawer->Renderer().ReadPixels();
        const std::size_t at = (static_cast<std::size_t>(y) * Screen.x + x) * 4;
        return {pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]};
    }
    bool Capture(const std::string& name) { return _drawer->Renderer().Capture(name); }

private:
    std::unique_ptr<Engine::GlContext> _context;
    std::unique_ptr<Engine::FrameDrawer> _drawer;
};

TEST_F(Look, TheBootScreenAndTheFirstStageOnPaper) {
    Start("", State::LoadLevel, [] { Player().Level = 2; });
    ASSERT_TRUE(RunUntil([] { return Engine::SceneManager::FindObjectOfType<Game::Startup::Loading>() != nullptr; }));
    runtime->RunFrames(3);
    EXPECT_TRUE(Capture("boot-540x960.png"));
    EXPECT_EQ(Pixel(4, 4), glm::ivec4(0xF7, 0xF0, 0xE3, 0xFF)) << "paper";
    ASSERT_TRUE(RunUntilState(State::LoadLevel));
    runtime->RunFrames(2);
    EXPECT_TRUE(Capture("loading-540x960.png"));
    ASSERT_TRUE(RunUntilState(State::Game));
    runtime->RunFrames(40); // the loading screen's fade
    EXPECT_TRUE(Capture("level-540x960.png"));
}

} // namespace
} // namespace Testing
