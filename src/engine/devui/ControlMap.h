#pragma once
// ControlMap: where a panel's controls stood in its last frame, by label, in screen pixels with y up (the host's
// pointer space), so tests and scripts can press a control as a player would.
// Contract: Clear at the start of the panel's frame, RememberLastItem right after drawing each control.
// Misuse: calling RememberLastItem outside a panel function (there is no ImGui item then).
#include <glm/glm.hpp>
#include <map>
#include <optional>
#include <string>

namespace Engine {

class ControlMap {
public:
    void Clear() { _controls.clear(); }
    // The centre of the ImGui item drawn last, under this label.
    void RememberLastItem(const std::string& label);
    std::optional<glm::vec2> At(const std::string& label) const;

private:
    std::map<std::string, glm::vec2> _controls;
};

} // namespace Engine
