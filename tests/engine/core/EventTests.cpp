/*
 * Checks that an event drops an owner's handler as soon as the owner is destroyed, watching the
 * event's count and the use count of a captured shared pointer.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

struct Owner : Engine::Object {
    void Die() { MarkDestroyed(); }
};

// Case 16: a handler bound to an owner goes, with what it captured, when the owner does.
TEST(EventHandlers, AHandlerBoundToAnOwnerGoesWithItsCapturesWhenTheOwnerIsDestroyed) {
    Engine::Event<int> event;
    auto captured = std::make_shared<int>(0);
    Owner owner, listener;
    event.Subscribe(owner, [captured](int v) { *captured += v; });
    event.Subscribe(listener, [](int) {});
    EXPECT_EQ(event.Count(), 2u);
    owner.Die();
    EXPECT_EQ(event.Count(), 1u) << "a handler of a destroyed owner still counts as listening";
    EXPECT_EQ(captured.use_count(), 1) << "its captures live on until the next Invoke";
    event.Invoke(1);
    EXPECT_EQ(*captured, 0);
    {
        // This owner ends by plain scope exit, with no call to Die, and its handler must go just
        // the same.
        Owner shortLived;
        event.Subscribe(shortLived, [captured](int) {});
    }
    EXPECT_EQ(event.Count(), 1u);
    EXPECT_EQ(captured.use_count(), 1);
}

} // namespace
