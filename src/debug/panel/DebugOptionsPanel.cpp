/*
 * Draws the whole panel anew each frame from the member list built in the constructor. Run draws
 * the categories first and the members second, so a click on a category already decides which
 * members appear in the same frame. MemberList hands each member to the Field overload for its
 * kind, which reads through get, draws the control and writes back through set or run. Each
 * control is remembered right after it is drawn, which is what ControlAt answers from.
 */
#include "debug/panel/DebugOptionsPanel.h"

#include "ui/PanelLook.h"
#include "ui/Theme.h"

#include <imgui.h>
#include <imgui_stdlib.h>

namespace Game::Dev {
namespace {

namespace Palette = UI::Theme::Palette;

// The panels' palette, as a framed card over the game.
Engine::DevUiLook Look() {
    Engine::DevUiLook look = UI::PanelLook();
    look.windowPadding = {12, 10};
    look.framePadding = {8, 6};
    look.itemSpacing = {8, 7};
    // The chosen category stands out in blue.
    look.colors.header = UI::Theme::Color(Palette::Info);
    // ImGui draws a selected row in the header colour and a pressed one in the active colour, so
    // both are set to keep the blue during the press.
    look.colors.headerActive = UI::Theme::Color(Palette::Info);
    return look;
}

constexpr float CategoryShare = 0.32f;
// Of a field's row, the part its name takes.
constexpr float NameShare = 0.6f;

// The name of a field on the left half of its row, the field on the right.
void Name(const std::string& name) {
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(name.c_str());
    // The text has already moved the cursor to a new line, so the width measured is that of the
    // full row: with 500 pixels the field starts at 300. The negative width below stretches the
    // next item to the right edge.
    ImGui::SameLine(ImGui::GetContentRegionAvail().x * NameShare);
    ImGui::SetNextItemWidth(-FLT_MIN);
}

} // namespace

DebugOptionsPanel::DebugOptionsPanel(const DebugOptions& options) : _members(DebugMembers(options)) {}

void DebugOptionsPanel::Run(glm::vec2 topLeft, glm::vec2 size) {
    // Emptied first, so that controls of a category no longer shown do not keep their old places.
    _controls.Clear();
    Look().Apply();
    ImGui::SetNextWindowPos({topLeft.x, topLeft.y});
    ImGui::SetNextWindowSize({size.x, size.y});
    ImGui::Begin("Debug options (F1)", nullptr,
                 ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse |
                     ImGuiWindowFlags_NoSavedSettings);
    CategoryList();
    ImGui::SameLine();
    MemberList();
    // ImGui wants End after every Begin, and EndChild after every BeginChild, whatever they
    // returned; an early return between them would break the frame.
    ImGui::End();
}

void DebugOptionsPanel::CategoryList() {
    ImGui::BeginChild("Categories", {ImGui::GetContentRegionAvail().x * CategoryShare, 0}, true);
    for (const char* category : Categories) {
        if (ImGui::Selectable(category, _category == category))
            _category = category;
        Remember(category);
    }
    ImGui::EndChild();
}

void DebugOptionsPanel::MemberList() {
    ImGui::PushStyleColor(ImGuiCol_ChildBg, Engine::ImGuiColor(UI::Theme::Color(Palette::Card), 0));
    ImGui::BeginChild("Members", {0, 0}, false);
    ImGui::TextDisabled("%s", _category.c_str());
    ImGui::Separator();
    // The visit needs a Field overload for every kind in the variant, so a new kind does not
    // compile until it has one.
    for (Member& member : _members)
        if (member.category == _category)
            std::visit([this, &member](auto& kind) { Field(member.name, kind); }, member.kind);
    ImGui::EndChild();
    ImGui::PopStyleColor();
}

void DebugOptionsPanel::Field(const std::string& name, IntProperty& property) {
    Name(name);
    int value = property.get();
    // The "##" hides the label but keeps it as the control's id, so names must differ within a
    // category.
    if (ImGui::InputInt(("##" + name).c_str(), &value))
        property.set(value);
    Remember(name);
}

void DebugOptionsPanel::Field(const std::string& name, ChoiceProperty& property) {
    Name(name);
    const int current = property.get();
    // An index outside the list shows "?" instead of reading past it: with 3 names, both -1 and 3
    // do.
    const char* shown = current >= 0 && current < static_cast<int>(property.names.size())
                            ? property.names[static_cast<std::size_t>(current)].c_str()
                            : "?";
    if (!property.set) {
        ImGui::TextUnformatted(shown);
        Remember(name);
        return;
    }
    // Unlike the windows, EndCombo belongs only to a BeginCombo that returned true.
    if (ImGui::BeginCombo(("##" + name).c_str(), shown)) {
        for (std::size_t index = 0; index < property.names.size(); ++index)
            if (ImGui::Selectable(property.names[index].c_str(), static_cast<int>(index) == current))
                property.set(static_cast<int>(index));
        ImGui::EndCombo();
    }
    Remember(name);
}

void DebugOptionsPanel::Field(const std::string& name, TextProperty& property) {
    Name(name);
    // While the field is active its text lives in _typing and the property is left alone. Typing
    // "a" then "b" keeps "a", then "ab"; in the first frame the field is no longer active, set
    // receives "ab" once and the entry is dropped.
    auto typing = _typing.find(name);
    std::string text = typing != _typing.end() ? typing->second : property.get();
    ImGui::InputText(("##" + name).c_str(), &text);
    Remember(name);
    if (ImGui::IsItemActive()) {
        _typing[name] = text;
        return;
    }
    if (typing != _typing.end()) {
        property.set(text);
        _typing.erase(name);
    }
}

void DebugOptionsPanel::Field(const std::string& name, Action& action) {
    ImGui::PushStyleColor(ImGuiCol_Button,
                          Engine::ImGuiColor(UI::Theme::Color(action.wipes ? Palette::Warn : Palette::Go)));
    ImGui::PushStyleColor(ImGuiCol_Text, Engine::ImGuiColor(UI::Theme::Color(Palette::White)));
    const bool pressed = ImGui::Button(name.c_str(), {-FLT_MIN, 0});
    // Takes back exactly the two colours pushed above; a third push needs a 3 here.
    ImGui::PopStyleColor(2);
    Remember(name);
    // Run last, when the style stack is level again and the button is remembered, so the action
    // cannot disturb the drawing of its own button.
    if (pressed)
        action.run();
}

} // namespace Game::Dev
