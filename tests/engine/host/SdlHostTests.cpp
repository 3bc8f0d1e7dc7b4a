/*
 * Checks the window's size rule, the way from SDL events to Input and Application state, the key
 * mapping and the waiting. Test events go through SDL's own queue: PollEvents takes them out, and
 * Input::BeginFrame then makes the input readable. Input and Application are process-wide, so the
 * event test resets them before and after.
 */
#include "engine/core/Clock.h"
#include "engine/core/Input.h"
#include "engine/host/Application.h"
#include "engine/host/SdlHost.h"

#include <SDL.h>
#include <ctime>
#include <gtest/gtest.h>

namespace {

using namespace Engine;

TEST(Window, OpensAt540By960OrSmallerKeepingPortrait) {
    struct Case {
        glm::ivec2 display;
        glm::ivec2 window;
    };
    // The smaller results are 64 below the display's height, with the width following the shape:
    // 768 - 64 = 704 and 704 * 540 / 960 = 396; 400 - 64 = 336 gives 189.
    const std::vector<Case> cases{
        {{1920, 1080}, {540, 960}}, {{2560, 1440}, {540, 960}}, {{1366, 768}, {396, 704}},
        {{1080, 1920}, {540, 960}}, {{300, 400}, {189, 336}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.display.x << "x" << c.display.y);
        EXPECT_EQ(Window::FitToDisplay(c.display), c.window);
    }
    // A tool's landscape window keeps its own shape.
    EXPECT_EQ(Window::FitToDisplay({1366, 768}, {1280, 800}), glm::ivec2(1126, 704));
    // 800 fits under 1080 - 64 = 1016, so the size stays. On the 768 high display above, 704 *
    // 1280 / 800 = 1126.4 is cut to 1126.
    EXPECT_EQ(Window::FitToDisplay({1920, 1080}, {1280, 800}), glm::ivec2(1280, 800));
}

TEST(SdlHost, TurnsWindowEventsIntoInputAndApplicationEvents) {
    Input::Reset();
    Application::Reset();
    SdlHost host(WindowOptions{.size = glm::ivec2(540, 960)});
    ASSERT_EQ(Input::ScreenSize(), glm::ivec2(540, 960));

    // SDL copies the event into its queue, so passing the address of the lambda's own parameter is
    // enough.
    auto push = [](SDL_Event event) { SDL_PushEvent(&event); };
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 100;
    down.button.y = 10; // near the top in SDL's y down
    push(down);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // Only the precise value is set and the whole-number y stays 0, so the pinch below has to come
    // from preciseY.
    wheel.wheel.preciseY = 2;
    push(wheel);
    SDL_Event escape{};
    escape.type = SDL_KEYDOWN;
    escape.key.keysym.sym = SDLK_ESCAPE;
    push(escape);
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    push(focus);
    SDL_Event drop{};
    drop.type = SDL_DROPTEXT;
    // SDL hands over dropped text as a string the receiver frees with SDL_free, so a literal would
    // not do here.
    drop.drop.file = SDL_strdup("plimvoke://start?level=2");
    push(drop);
    SDL_Event close{};
    close.type = SDL_QUIT;
    push(close);

    host.PollEvents();
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // The canvas counts y from the bottom: 960 - 10 = 950.
    EXPECT_EQ(Input::MousePosition(), glm::vec2(100, 950));
    EXPECT_FLOAT_EQ(Input::PinchDelta(), 2 * SdlHost::PinchPerWheelNotch);
    EXPECT_TRUE(Input::GetKeyDown(Key::Back)) << "Esc is Back";
    EXPECT_TRUE(Application::IsPaused()) << "losing focus pauses";
    EXPECT_EQ(Application::AbsoluteUrl(), "plimvoke://start?level=2") << "a dropped link opens the game";
    EXPECT_TRUE(Application::IsQuitting());
    Application::Reset();
    Input::Reset();
}

TEST(SdlHost, MapsTheKeysTheGameReads) {
    // Letters, digits and function keys are tried at both ends of their ranges; a key without a
    // mapping gives nullopt.
    const std::vector<std::pair<int, std::optional<Key>>> cases{
        {SDLK_ESCAPE, Key::Back},
        {SDLK_AC_BACK, Key::Back},
        {SDLK_a, Key::A},
        {SDLK_z, Key::Z},
        {SDLK_0, Key::Digit0},
        {SDLK_9, Key::Digit9},
        {SDLK_F1, Key::F1},
        {SDLK_F12, Key::F12},
        {SDLK_RSHIFT, Key::Shift},
        {SDLK_KP_ENTER, Key::Enter},
        {SDLK_CAPSLOCK, std::nullopt},
    };
    for (const auto& [keycode, key] : cases)
        EXPECT_EQ(KeyFromSdl(keycode), key) << SDL_GetKeyName(keycode);
}

TEST(SdlHost, WaitsBySleeping) {
    SdlHost host(WindowOptions{.size = glm::ivec2(54, 96)});
    const double start = Clock::Current().Seconds();
    // std::clock counts processor time, not elapsed time: a wait that spins for 0.2 s would use
    // about that much and break the 0.05 limit.
    const std::clock_t cpuStart = std::clock();
    // Takes a point in time on the clock, not a duration, hence start + 0.2.
    host.WaitUntil(start + 0.2);
    const double cpuSeconds = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    EXPECT_GE(Clock::Current().Seconds() - start, 0.2);
    EXPECT_LT(cpuSeconds, 0.05) << "the wait spun instead of sleeping";
}

} // namespace
