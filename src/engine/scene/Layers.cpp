/*
 * Looks layer names up in one table kept for the whole run, adds new names to it, and joins the
 * results into masks.
 */
#include "engine/scene/Layers.h"

#include <array>

namespace Engine::Layers {
namespace {

std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = {"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
    return names;
}

} // namespace

int NameToLayer(std::string_view name) {
    auto& names = Names();
    for (int i = 0; i < 32; ++i)
        if (names[static_cast<std::size_t>(i)] == name)
            return i;
    // New names start at slot 8: the first unknown name gets 8, which is bit 1u << 8 = 256 in a
    // mask.
    for (int i = 8; i < 32; ++i) {
        if (names[static_cast<std::size_t>(i)].empty()) {
            names[static_cast<std::size_t>(i)] = std::string(name);
            return i;
        }
    }
    return -1;
}

Mask MaskOf(std::initializer_list<std::string_view> names) {
    Mask mask = 0;
    // A new name takes a slot here too; one that gets -1 adds no bit.
    for (std::string_view name : names)
        if (const int layer = NameToLayer(name); layer >= 0)
            mask |= 1u << layer;
    return mask;
}

} // namespace Engine::Layers
