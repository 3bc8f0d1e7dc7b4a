#pragma once
// The text form of a state key in messages: ToString(state) found by lookup, else fmt's formatting, else the
// number behind an enumeration.
#include <concepts>
#include <fmt/format.h>
#include <string>
#include <type_traits>

namespace Game {

template <typename T>
std::string StateText(const T& state) {
    if constexpr (requires {
                      { ToString(state) } -> std::convertible_to<std::string>;
                  })
        return ToString(state);
    else if constexpr (fmt::is_formattable<T>::value)
        return fmt::format("{}", state);
    else if constexpr (std::is_enum_v<T>)
        return std::to_string(static_cast<std::underlying_type_t<T>>(state));
    else
        return "?";
}

} // namespace Game
