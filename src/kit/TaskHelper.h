#pragma once
// TaskHelper::WhenAnyWithCancellation: starts two to fifteen cancellable operations side by side, waits for the
// first to end, then cancels the others through the token it gave them.
// Contract: each factory is called once, in order, with the token of a source linked to the caller's token, before
// the call returns its task. The result is the winner's zero-based position and value in one of four shapes:
//   two factories without values                 -> int position
//   a factory with a value T and one without      -> (bool hasResultLeft, T result)
//   2..15 factories all with the same value T     -> (int winArgumentIndex, T result)
//   2..15 factories with values of several types  -> (int winArgumentIndex, T1 result1, ..., TN resultN),
//                                                    the winner's slot filled, the others default
// A cancellation that reaches the call once the linked source has fired (the caller cancelled, and the tasks
// honoured it) ends the call normally with the zero result (position 0, false, default values): check your own
// token to tell that from a win of the first task. Any other failure ends the call with it, and leaves the tasks
// running with a token that fires only if the caller's does. The losers are signalled, never awaited.
// Misuse: factories that ignore their token (they run on after losing); a factory that is itself a coroutine
// lambda with captures (see Engine::Task).
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/async/WhenAny.h"

#include <concepts>
#include <cstddef>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace VerdiloxTeamQuil {

namespace detail {

template <typename F>
using FactoryTask = std::invoke_result_t<F&, Engine::CancellationToken>;
template <typename F>
using FactoryValue = typename FactoryTask<F>::ValueType;

template <typename F>
concept Factory = std::invocable<F&, Engine::CancellationToken> &&
                  std::same_as<FactoryTask<F>, Engine::Task<typename FactoryTask<F>::ValueType>>;
template <typename F>
concept PlainFactory = Factory<F> && std::is_void_v<FactoryValue<F>>;
template <typename F>
concept ValueFactory = Factory<F> && !std::is_void_v<FactoryValue<F>>;

template <typename... Args>
using Last = std::tuple_element_t<sizeof...(Args) - 1, std::tuple<Args...>>;

// The factories of a call: every argument but the last, the token.
template <typename Seq, typename... Args>
struct Factories;
template <std::size_t... I, typename... Args>
struct Factories<std::index_sequence<I...>, Args...> {
    using Tuple = std::tuple<std::tuple_element_t<I, std::tuple<Args...>>...>;
    static constexpr bool AllValued = (ValueFactory<std::tuple_element_t<I, std::tuple<Args...>>> && ...);
    static constexpr bool SameValue = (std::same_as<FactoryValue<std::tuple_element_t<I, std::tuple<Args...>>>,
                                                    FactoryValue<std::tuple_element_t<0, std::tuple<Args...>>>> &&
                                       ...);
};

template <typename... Args>
using FactoriesOf = Factories<std::make_index_sequence<sizeof...(Args) - 1>, Args...>;

template <typename... Args>
concept ManyValuedCall =
    sizeof...(Args) >= 3 && sizeof...(Args) <= 16 &&
    std::same_as<std::remove_cvref_t<Last<Args...>>, Engine::CancellationToken> && FactoriesOf<Args...>::AllValued;

// Calls the factories in order with the linked token and races their tasks; see the contract above.
template <typename Result, typename Combine, typename... Fs>
Engine::Task<Result> Race(Engine::CancellationToken cancellationToken, Combine combine, Fs... factories) {
    auto linked = Engine::CancellationSource::CreateLinked({cancellationToken});
    Result result{};
    try {
        std::tuple<std::optional<FactoryTask<Fs>>...> tasks;
        auto calls = std::forward_as_tuple(factories...);
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            (std::get<I>(tasks).emplace(std::get<I>(calls)(linked.Token())), ...);
        }(std::index_sequence_for<Fs...>{});
        result = co_await combine(std::move(tasks));
        linked.Cancel();
    } catch (const Engine::OperationCanceledError&) {
        if (!linked.IsCancellationRequested())
            throw;
    }
    co_return result;
}

template <typename Tuple, std::size_t... I>
auto AsList(Tuple& tasks, std::index_sequence<I...>) {
    using Task = typename std::tuple_element_t<0, Tuple>::value_type;
    std::vector<Task> list;
    (list.push_back(std::move(*std::get<I>(tasks))), ...);
    return list;
}

} // namespace detail

class TaskHelper {
public:
    // Two operations without values: the position of the first to end.
    template <detail::PlainFactory F1, detail::PlainFactory F2>
    static Engine::Task<int> WhenAnyWithCancellation(F1 task1Func, F2 task2Func,
                                                     Engine::CancellationToken cancellationToken) {
        auto combine = [](auto tasks) { return Engine::WhenAny(detail::AsList(tasks, std::make_index_sequence<2>{})); };
        return detail::Race<int>(std::move(cancellationToken), combine, std::move(task1Func), std::move(task2Func));
    }

    // An operation with a value and one without: whether the left one ended first, and its value.
    template <detail::ValueFactory FL, detail::PlainFactory FR>
    static Engine::Task<std::tuple<bool, detail::FactoryValue<FL>>>
    WhenAnyWithCancellation(FL leftTaskFunc, FR rightTaskFunc, Engine::CancellationToken cancellationToken) {
        auto combine = [](auto tasks) -> Engine::Task<std::tuple<bool, detail::FactoryValue<FL>>> {
            auto [left, value] =
                co_await Engine::WhenAny(std::move(*std::get<0>(tasks)), std::move(*std::get<1>(tasks)));
            co_return std::tuple{left, std::move(value)};
        };
        return detail::Race<std::tuple<bool, detail::FactoryValue<FL>>>(
            std::move(cancellationToken), combine, std::move(leftTaskFunc), std::move(rightTaskFunc));
    }

    // 2 to 15 operations with values, then the token: (position, value) when they share one value type, else
    // (position, one slot per operation).
    template <typename... Args>
        requires detail::ManyValuedCall<Args...>
    static auto WhenAnyWithCancellation(Args... args) {
        auto all = std::forward_as_tuple(args...);
        Engine::CancellationToken token = std::get<sizeof...(Args) - 1>(all);
        return [&]<std::size_t... I>(std::index_sequence<I...>) {
            return Start(token, std::move(std::get<I>(all))...);
        }(std::make_index_sequence<sizeof...(Args) - 1>{});
    }

private:
    template <typename... Fs>
    static auto Start(Engine::CancellationToken token, Fs... factories) {
        constexpr bool same =
            (std::same_as<detail::FactoryValue<Fs>, detail::FactoryValue<std::tuple_element_t<0, std::tuple<Fs...>>>> &&
             ...);
        if constexpr (same) {
            using T = detail::FactoryValue<std::tuple_element_t<0, std::tuple<Fs...>>>;
            using Result = std::tuple<int, T>;
            auto combine = [](auto tasks) -> Engine::Task<Result> {
                auto [index, value] = co_await Engine::WhenAny(detail::AsList(tasks, std::index_sequence_for<Fs...>{}));
                co_return Result{index, std::move(value)};
            };
            return detail::Race<Result>(std::move(token), combine, std::move(factories)...);
        } else {
            using Result = std::tuple<int, detail::FactoryValue<Fs>...>;
            auto combine = [](auto tasks) {
                return std::apply([](auto&... task) { return Engine::WhenAny(std::move(*task)...); }, tasks);
            };
            return detail::Race<Result>(std::move(token), combine, std::move(factories)...);
        }
    }
};

} // namespace VerdiloxTeamQuil
