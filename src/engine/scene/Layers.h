#pragma once
// Named layers for ray casts and hit tests: 32 of them, 0 is "Default". Masks are bit sets of layers.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine::Layers {

using Mask = std::uint32_t;
inline constexpr Mask Everything = 0xFFFFFFFFu;

// The layer of a name, given the next free number on first use; -1 when all 32 are taken.
int NameToLayer(std::string_view name);
Mask MaskOf(std::initializer_list<std::string_view> names);
inline bool Contains(Mask mask, int layer) { return layer >= 0 && layer < 32 && (mask & (1u << layer)) != 0; }

} // namespace Engine::Layers
