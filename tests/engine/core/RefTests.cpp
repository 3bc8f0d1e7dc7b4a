/*
 * Checks that references and owned event handlers end with their object, and that a logged
 * exception carries its type's name.
 */
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

#include <gtest/gtest.h>

namespace {

struct Thing : Engine::Object {
    int value = 7;
};

TEST(Ref, ReadsEmptyOnceItsTargetIsGoneAndThrowsWhenUsed) {
    Engine::Ref<Thing> ref;
    {
        Thing thing;
        ref = thing;
        EXPECT_EQ(ref->value, 7);
    }
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_THROW((void)ref->value, Engine::EmptyRefError);
}

TEST(Event, HandlerMayUnsubscribeItselfAndOwnedHandlersEndWithTheirOwner) {
    Engine::Event<int> event;
    int calls = 0;
    Engine::Subscription self;
    // The handler reads self by reference: self is assigned only when Subscribe returns, which is
    // before the first Invoke.
    self = event.Subscribe([&](int) {
        ++calls;
        self.Cancel();
    });
    int owned = 0;
    {
        Thing owner;
        event.Subscribe(owner, [&](int v) { owned += v; });
        event.Invoke(2);
    }
    // Reaches no handler: one cancelled itself during Invoke(2), the other went with its owner.
    event.Invoke(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(owned, 2);
    EXPECT_EQ(event.Count(), 0u);
}

TEST(Log, ExceptionsNameTheirTypeReadably) {
    std::string seen;
    Engine::Log::SetTap([&](Engine::Log::Level, std::string_view line) { seen = line; });
    Engine::Log::Exception(std::runtime_error("broken"));
    // The tap writes to the local variable seen, so it has to go before the test returns.
    Engine::Log::SetTap(nullptr);
    Engine::Log::ResetErrorCount();
    EXPECT_EQ(seen, "std::runtime_error: broken");
}

} // namespace
