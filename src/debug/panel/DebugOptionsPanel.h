#pragma once
// DebugOptionsPanel: the options panel drawn with Dear ImGui: the categories down the left, the chosen category's
// properties (a field each) and actions (a button each) on the right. Fields show the value of the frame; a text
// field writes when it is left or Enter is pressed, a number or a choice at once.
// Misuse: Run outside a DevUi panel frame.
#include "debug/panel/DebugMembers.h"
#include "engine/devui/ControlMap.h"

#include <glm/glm.hpp>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Game::Dev {

class DebugOptionsPanel {
public:
    explicit DebugOptionsPanel(const DebugOptions& options);

    // Draws the panel over the screen rectangle (pixels, y down from the top, as ImGui counts).
    void Run(glm::vec2 topLeft, glm::vec2 size);

    // Where a control of the last frame was, by its label: its centre in screen pixels (y up), so that tests press
    // what a developer would.
    std::optional<glm::vec2> ControlAt(const std::string& label) const { return _controls.At(label); }

private:
    void CategoryList();
    void MemberList();
    void Field(const std::string& name, IntProperty& property);
    void Field(const std::string& name, ChoiceProperty& property);
    void Field(const std::string& name, TextProperty& property);
    void Field(const std::string& name, Action& action);
    void Remember(const std::string& label) { _controls.RememberLastItem(label); }

    std::vector<Member> _members;
    std::string _category = Categories[0];
    // The text being typed, kept while its field has focus.
    std::map<std::string, std::string> _typing;
    Engine::ControlMap _controls;
};

} // namespace Game::Dev
