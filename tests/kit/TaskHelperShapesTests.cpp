// The overload set is exactly the described one: 2 to 15 factories, untyped only as a pair, and an untyped
// factory only on the right of a typed one.
#include "kit/TaskHelper.h"

#include <gtest/gtest.h>

namespace {

using Engine::CancellationToken;
using Engine::Task;
using VerdiloxTeamQuil::TaskHelper;

using Plain = Task<> (*)(CancellationToken);
using Valued = Task<int> (*)(CancellationToken);
using Other = Task<float> (*)(CancellationToken);

// A call that matches no overload makes the requires-expression false instead of stopping the
// build, which is what lets the refusals below be asserted.
template <typename... Args>
concept Callable = requires(Args... args) { TaskHelper::WhenAnyWithCancellation(args...); };

template <typename F, std::size_t... I>
constexpr bool CallableWith(std::index_sequence<I...>) {
    // The condition holds for every index, so the pack serves only to repeat F: indices 0 and 1
    // give F twice, then the token.
    return Callable<std::conditional_t<(I >= 0), F, void>..., CancellationToken>;
}
template <typename F, std::size_t N>
constexpr bool CallableWithN = CallableWith<F>(std::make_index_sequence<N>{});

static_assert(Callable<Plain, Plain, CancellationToken>);
static_assert(Callable<Valued, Plain, CancellationToken>);
static_assert(!Callable<Plain, Valued, CancellationToken>);
static_assert(!Callable<Plain, Plain, Plain, CancellationToken>);
static_assert(!Callable<Valued, CancellationToken>);
static_assert(!Callable<Valued, Valued>, "the token is required");
static_assert(CallableWithN<Valued, 2> && CallableWithN<Valued, 15> && !CallableWithN<Valued, 16>);
// decltype does not evaluate the call, so the null function pointers are never run. Operations of
// one type share a single value slot after the winner's index; mixed types, as in the next check,
// get a slot each.
static_assert(std::same_as<decltype(TaskHelper::WhenAnyWithCancellation(Valued{}, Valued{}, CancellationToken{})),
                           Task<std::tuple<int, int>>>);
static_assert(std::same_as<decltype(TaskHelper::WhenAnyWithCancellation(Valued{}, Other{}, CancellationToken{})),
                           Task<std::tuple<int, int, float>>>);
// With an untyped right side, a bool for whether the left won replaces the index.
static_assert(std::same_as<decltype(TaskHelper::WhenAnyWithCancellation(Valued{}, Plain{}, CancellationToken{})),
                           Task<std::tuple<bool, int>>>);

TEST(TaskHelperShapes, AreCheckedWhenThisFileCompiles) { SUCCEED(); }

} // namespace
