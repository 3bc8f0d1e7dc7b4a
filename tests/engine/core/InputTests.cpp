/*
 * Queues raw mouse, key, touch, pinch and text events and checks what each Input::BeginFrame makes
 * of them. The tests queue first, then begin a frame, then read the state of that frame. A frame
 * that has taken a press leaves the release of the same switch, and whatever was queued behind it,
 * for the next frame. Input is static state shared by the whole process, so the fixture resets it
 * around each test.
 */
#include "engine/core/Input.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

using namespace Engine;

class InputTest : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};

// One switch behind five callbacks, so that mouse, key and touch go through the same script.
struct SwitchCase {
    std::string name;
    std::function<void()> press;
    std::function<void()> release;
    std::function<bool()> down;
    std::function<bool()> held;
    std::function<bool()> up;
};

TEST_F(InputTest, APressAndItsReleaseQueuedTogetherLandInSuccessiveFrames) {
    const std::vector<SwitchCase> cases{
        {"mouse", [] { Input::QueueMouseDown(0, {1, 2}); }, [] { Input::QueueMouseUp(0, {1, 2}); },
         [] { return Input::GetMouseButtonDown(0); }, [] { return Input::GetMouseButton(0); },
         [] { return Input::GetMouseButtonUp(0); }},
        {"key", [] { Input::QueueKeyDown(Key::Back); }, [] { Input::QueueKeyUp(Key::Back); },
         [] { return Input::GetKeyDown(Key::Back); }, [] { return Input::GetKey(Key::Back); },
         [] { return Input::GetKeyUp(Key::Back); }},
        {"first touch as the pointer", [] { Input::QueueTouchDown(7, {1, 2}); }, [] { Input::QueueTouchUp(7, {1, 2}); },
         [] { return Input::GetMouseButtonDown(0); }, [] { return Input::GetMouseButton(0); },
         [] { return Input::GetMouseButtonUp(0); }},
    };
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs once per test, not per case, and each case ends with its switch still held,
        // so the state is cleared here.
        Input::Reset();
        c.press();
        c.release();
        c.press();
        Input::BeginFrame();
        EXPECT_TRUE(c.down() && c.held() && !c.up());
        Input::BeginFrame();
        // The frame that reports the release already reads as not held.
        EXPECT_TRUE(!c.down() && !c.held() && c.up());
        Input::BeginFrame(); // the second press keeps its place behind the release
        EXPECT_TRUE(c.down() && c.held() && !c.up());
        // Nothing is queued any more: the switch stays held but is no longer newly down.
        Input::BeginFrame();
        EXPECT_TRUE(!c.down() && c.held() && !c.up());
    }
}

TEST_F(InputTest, EventsBehindAHeldBackReleaseWaitWithIt) {
    Input::QueueMouseDown(0, {10, 10});
    Input::QueueMouseUp(0, {20, 20});
    Input::QueueKeyDown(Key::A);
    Input::BeginFrame();
    EXPECT_EQ(Input::MousePosition(), glm::vec2(10, 10));
    // The key has nothing to do with the mouse, yet it waits too, which keeps events in the order
    // they were queued.
    EXPECT_FALSE(Input::GetKey(Key::A));
    Input::BeginFrame();
    EXPECT_EQ(Input::MousePosition(), glm::vec2(20, 20));
    EXPECT_TRUE(Input::GetKeyDown(Key::A));
}

TEST_F(InputTest, TheFirstTouchDrivesThePointerAndASecondOneOnlyCountsAsATouch) {
    Input::QueueTouchDown(1, {100, 100});
    Input::QueueTouchDown(2, {300, 100});
    Input::BeginFrame();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::MousePosition(), glm::vec2(100, 100));

    // Touch 2 moves first, but index 0 stays with touch 1, which went down first. The deltas are
    // 90 - 100 = -10 and 350 - 300 = 50.
    Input::QueueTouchMove(2, {350, 100});
    Input::QueueTouchMove(1, {90, 100});
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(-10, 0));
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, glm::vec2(50, 0));
    EXPECT_EQ(Input::MousePosition(), glm::vec2(90, 100));

    Input::QueueTouchUp(2, {350, 100});
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    // A lifted touch stays in the list for one frame as Ended, so it can still be read, and leaves
    // the count in the next.
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButton(0)) << "lifting the second finger leaves the pointer down";
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 1);
}

TEST_F(InputTest, PinchAndTextLastOneFrame) {
    Input::QueuePinch(20);
    Input::QueuePinch(-5);
    Input::QueueText("Zi");
    Input::QueueText("mmer");
    Input::BeginFrame();
    // Pinches queued for one frame add up, 20 - 5 = 15, and pieces of text are joined in queue
    // order.
    EXPECT_FLOAT_EQ(Input::PinchDelta(), 15);
    EXPECT_EQ(Input::InputString(), "Zimmer");
    Input::BeginFrame();
    EXPECT_FLOAT_EQ(Input::PinchDelta(), 0);
    EXPECT_EQ(Input::InputString(), "");
}

TEST_F(InputTest, AReleaseWithoutAPressAndUnknownButtonsAreIgnored) {
    Input::QueueMouseUp(0, {1, 1});
    Input::QueueMouseDown(9, {1, 1});
    Input::QueueTouchUp(4, {1, 1});
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(9));
    EXPECT_EQ(Input::TouchCount(), 0);
}

} // namespace
