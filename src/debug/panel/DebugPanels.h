#pragma once
// DebugPanels: the developer panels of the game, opened and closed with F1: the options panel (Dear ImGui) along
// the foot of the screen and the button panel on it. They live in the persistent scene from the first game scene
// to the end of the run, so a reload keeps them open. While they are open a clear shield under the options panel
// takes the pointer, so a press on the panel never reaches a dialog or the board below it.
// Misuse: adding them where another DevUi lives (ImGui has one context; DevUi throws).
#include "debug/panel/DebugOptions.h"
#include "debug/panel/DebugOptionsPanel.h"
#include "debug/panel/DebugQuil.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <string>

namespace Engine {
class Scene;
}

namespace Game::Dev {

class DebugPanels : public Engine::Component {
public:
    static constexpr const char* ObjectName = "DebugPanels";

    // Adds the panels, closed, to the scene once; later calls find them. Restart loads firstScene.
    // fontPath: the options panel's face, empty for ImGui's own.
    static DebugPanels& AddTo(Engine::Scene& scene, std::string firstScene, const std::string& fontPath);
    static DebugPanels* Find();

    DebugPanels(std::string firstScene, Engine::GameObject& shield, DebugQuil& buttons);

    bool IsOpen() const { return _open; }
    void SetOpen(bool open);
    const DebugOptions& Options() const { return _options; }
    DebugOptionsPanel& OptionsPanel() { return _panel; }
    DebugQuil& Buttons() { return *_buttons; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Run();

    DebugOptions _options;
    DebugOptionsPanel _panel;
    Engine::Ref<Engine::GameObject> _shield;
    Engine::Ref<DebugQuil> _buttons;
    bool _open = false;
};

} // namespace Game::Dev
