#pragma once
// DevUiLook: how the developer panels look, as data: ImGui's sizes and the colours of its parts. Apply sets it on the
// live ImGui context; a panel applies its look each frame before its window begins, so two panels with their own
// looks never see each other's. The sizes start at ImGui's own; a colour left empty keeps ImGui's.
// Misuse: applying a look while no DevUi lives (there is no ImGui context then).
#include <glm/glm.hpp>
#include <imgui.h>
#include <optional>

namespace Engine {

struct DevUiColors {
    std::optional<glm::vec4> text, textDisabled;
    std::optional<glm::vec4> window, child, popup, border, title;
    std::optional<glm::vec4> frame, frameHovered, frameActive;
    std::optional<glm::vec4> button, buttonHovered, buttonActive;
    std::optional<glm::vec4> header, headerHovered, headerActive;
    std::optional<glm::vec4> checkMark, sliderGrab, separator, tableBorder, tableRowAlt, textSelected;
    std::optional<glm::vec4> scrollbar, scrollbarGrab, scrollbarGrabHovered, scrollbarGrabActive;
};

struct DevUiLook {
    float windowRounding = 0;
    float childRounding = 0;
    float frameRounding = 0;
    float grabRounding = 0;
    glm::vec2 windowPadding{8, 8};
    glm::vec2 framePadding{4, 3};
    glm::vec2 itemSpacing{8, 4};
    float windowBorder = 1;
    glm::vec2 titleAlign{0, 0.5f};
    DevUiColors colors;

    void Apply() const;
};

// A colour of ours as ImGui takes it, with its alpha replaced.
ImVec4 ImGuiColor(glm::vec4 color, float alpha = 1);

} // namespace Engine
