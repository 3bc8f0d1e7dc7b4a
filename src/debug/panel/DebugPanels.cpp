/*
 * Builds the clear shield, the button screen and the ImGui host in one scene and opens and closes
 * them together. Update turns F1 into SetOpen, and DevUi calls Run, which draws only while open.
 * The shield and the options panel are placed from the same PanelArea values, one in canvas units
 * and one in pixels, so a change to either placement must be made in both.
 */
#include "debug/panel/DebugPanels.h"

#include "debug/panel/DebugQuil.h"
#include "debug/panel/PanelArea.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasScreen.h"
#include "engine/core/Input.h"
#include "engine/devui/DevUi.h"
#include "engine/scene/SceneManager.h"
#include "ui/Layout.h"
#include "ui/Screens.h"

namespace Game::Dev {
namespace {

// Canvas units of the panels' text.
constexpr float TextSize = 30;

// A clear target over the options panel's place, over every screen of the game.
Engine::GameObject& AddShield(Engine::Scene& scene) {
    using namespace UI::Layout;
    Engine::GameObject& screen = Screen(scene, "DebugOptionsShield", DebugQuil::ScreenOrder);
    auto& shield =
        Node(screen, "Shield", Bottom(PanelArea::OptionsSize, {0, PanelArea::Margin})).AddComponent<Engine::Image>();
    shield.SetColor(glm::vec4(0));
    return screen;
}

float PixelsPerUnit(const Engine::GameObject& screen) { return screen.GetComponent<Engine::Canvas>()->ScaleFactor(); }

} // namespace

DebugPanels& DebugPanels::AddTo(Engine::Scene& scene, std::string firstScene, const std::string& fontPath) {
    // When the panels exist already, the firstScene and fontPath of this call go unused.
    if (DebugPanels* panels = scene.FindObjectOfType<DebugPanels>(true))
        return *panels;
    Engine::GameObject& shield = AddShield(scene);
    DebugQuil& buttons = UI::AddScreen<DebugQuil>(scene);
    Engine::GameObject& host = scene.CreateObject(ObjectName);
    // DevUi has to be on the object before DebugPanels, whose Awake looks it up. The text size is
    // fixed here: at a scale of 0.5 it is 15 pixels.
    host.AddComponent<Engine::DevUi>(fontPath, TextSize * PixelsPerUnit(shield));
    return host.AddComponent<DebugPanels>(std::move(firstScene), shield, buttons);
}

DebugPanels* DebugPanels::Find() { return Engine::SceneManager::FindObjectOfType<DebugPanels>(true); }

// The panel's actions refer to _options, so _options must stay declared before _panel: it is then
// built first and destroyed last.
DebugPanels::DebugPanels(std::string firstScene, Engine::GameObject& shield, DebugQuil& buttons)
    : _options(std::move(firstScene)), _panel(_options), _shield(shield), _buttons(buttons) {}

void DebugPanels::Awake() {
    GetComponent<Engine::DevUi>()->AddPanel([this] { Run(); });
    // The _open default alone would leave the shield and buttons as they were created; this call
    // switches them off too.
    SetOpen(false);
}

// The host object itself stays active, since its Update must still see F1 while the panels are
// closed.
void DebugPanels::SetOpen(bool open) {
    _open = open;
    _shield->SetActive(open);
    _buttons->GameObject().SetActive(open);
}

void DebugPanels::Update() {
    if (Engine::Input::GetKeyDown(Engine::Key::F1))
        SetOpen(!_open);
}

// The options panel over the shield's place, in ImGui's pixels (y down from the top).
void DebugPanels::Run() {
    if (!_open)
        return;
    const float scale = PixelsPerUnit(*_shield);
    const glm::vec2 screen(Engine::CanvasScreen::Size());
    const glm::vec2 size = PanelArea::OptionsSize * scale;
    // Centred across, and lifted from the foot by the margin: on a 1080 by 1920 screen, a panel of
    // 900 by 600 pixels with a margin of 20 starts at (90, 1300).
    const glm::vec2 topLeft{(screen.x - size.x) / 2, screen.y - (PanelArea::Margin + PanelArea::OptionsSize.y) * scale};
    _panel.Run(topLeft, size);
}

} // namespace Game::Dev
