/*
 * Turns ImGui item rectangles into centre points, stored by label.
 */
#include "engine/devui/ControlMap.h"

#include <imgui.h>

namespace Engine {

void ControlMap::RememberLastItem(const std::string& label) {
    const ImVec2 lo = ImGui::GetItemRectMin();
    const ImVec2 hi = ImGui::GetItemRectMax();
    // An item from y 20 to 40 on a display 600 high is stored at y 570; a repeated label
    // overwrites the earlier point.
    _controls[label] = {(lo.x + hi.x) / 2, ImGui::GetIO().DisplaySize.y - (lo.y + hi.y) / 2};
}

std::optional<glm::vec2> ControlMap::At(const std::string& label) const {
    const auto found = _controls.find(label);
    if (found == _controls.end())
        return std::nullopt;
    return found->second;
}

} // namespace Engine
