/*
 * Writes a look's sizes and colours into the style of the current ImGui context. Apply overwrites
 * its sizes every time, while a colour goes through Set, which writes only when a value is there.
 * The style outlives the call, so what one Apply writes stays until something writes it again.
 */
#include "engine/devui/DevUiLook.h"

namespace Engine {
namespace {

ImVec2 Size(glm::vec2 size) { return {size.x, size.y}; }

// An empty colour leaves the style's entry as it stands at that moment.
void Set(ImGuiCol part, const std::optional<glm::vec4>& color) {
    if (color)
        ImGui::GetStyle().Colors[part] = ImVec4(color->r, color->g, color->b, color->a);
}

} // namespace

// The colour's own alpha is dropped, not multiplied: red with alpha 0.2 comes out fully opaque
// under the default argument.
ImVec4 ImGuiColor(glm::vec4 color, float alpha) { return {color.r, color.g, color.b, alpha}; }

void DevUiLook::Apply() const {
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowRounding = windowRounding;
    style.ChildRounding = childRounding;
    style.FrameRounding = frameRounding;
    style.GrabRounding = grabRounding;
    style.WindowPadding = Size(windowPadding);
    style.FramePadding = Size(framePadding);
    style.ItemSpacing = Size(itemSpacing);
    style.WindowBorderSize = windowBorder;
    style.WindowTitleAlign = Size(titleAlign);
    const DevUiColors& c = colors;
    Set(ImGuiCol_Text, c.text);
    Set(ImGuiCol_TextDisabled, c.textDisabled);
    Set(ImGuiCol_WindowBg, c.window);
    Set(ImGuiCol_ChildBg, c.child);
    Set(ImGuiCol_PopupBg, c.popup);
    Set(ImGuiCol_Border, c.border);
    // One title colour serves both the unfocused and the focused window, so focus does not change
    // the bar.
    Set(ImGuiCol_TitleBg, c.title);
    Set(ImGuiCol_TitleBgActive, c.title);
    Set(ImGuiCol_FrameBg, c.frame);
    Set(ImGuiCol_FrameBgHovered, c.frameHovered);
    Set(ImGuiCol_FrameBgActive, c.frameActive);
    Set(ImGuiCol_Button, c.button);
    Set(ImGuiCol_ButtonHovered, c.buttonHovered);
    Set(ImGuiCol_ButtonActive, c.buttonActive);
    Set(ImGuiCol_Header, c.header);
    Set(ImGuiCol_HeaderHovered, c.headerHovered);
    Set(ImGuiCol_HeaderActive, c.headerActive);
    Set(ImGuiCol_CheckMark, c.checkMark);
    // The grab keeps the same colour while it is dragged.
    Set(ImGuiCol_SliderGrab, c.sliderGrab);
    Set(ImGuiCol_SliderGrabActive, c.sliderGrab);
    Set(ImGuiCol_Separator, c.separator);
    Set(ImGuiCol_TableBorderLight, c.tableBorder);
    Set(ImGuiCol_TableRowBgAlt, c.tableRowAlt);
    Set(ImGuiCol_TextSelectedBg, c.textSelected);
    Set(ImGuiCol_ScrollbarBg, c.scrollbar);
    Set(ImGuiCol_ScrollbarGrab, c.scrollbarGrab);
    Set(ImGuiCol_ScrollbarGrabHovered, c.scrollbarGrabHovered);
    Set(ImGuiCol_ScrollbarGrabActive, c.scrollbarGrabActive);
}

} // namespace Engine
