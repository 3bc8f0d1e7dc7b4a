#include "editor/EditorCamera.h"

#include "board/BoardView.h"
#include "engine/core/Input.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace StageEdit {
namespace {

// The drawing: the play area (0 to 7) with a margin below and left, and the near half of the decoys' quadrants.
constexpr glm::vec2 DrawingCentre{5.5f, 4.5f};
constexpr float DrawingHalfHeight = 7.0f;
// The board: the grid band above its anchor and the tray's card below, with a little paper round them.
constexpr float BoardCentreZ = -0.8f;
constexpr float BoardHalfHeight = 8.4f;

} // namespace

void EditorCamera::Awake() {
    auto* camera = GetComponent<Engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetNearClip(0.1f);
    camera->SetFarClip(50.0f);
    Transform().SetEulerAngles(Game::BoardView::CameraEuler);
    Frame();
}

void EditorCamera::Show(View view) {
    _view = view;
    Frame();
}

void EditorCamera::LateUpdate() { Frame(); }

void EditorCamera::Frame() {
    auto* camera = GetComponent<Engine::Camera>();
    const glm::vec2 screen(Engine::Input::ScreenSize());
    const float panel = std::clamp(PanelWidth / std::max(screen.x, 1.0f), 0.0f, 0.6f);
    camera->SetViewport({panel, 0, 1 - panel, 1});
    if (_view == View::Drawing) {
        camera->SetOrthographicSize(DrawingHalfHeight);
        Transform().SetPosition({DrawingCentre.x, Height, DrawingCentre.y});
        return;
    }
    const float aspect = std::max(camera->Aspect(), 0.1f);
    camera->SetOrthographicSize(std::max(BoardHalfHeight, Game::BoardView::Width / 2 / aspect));
    Transform().SetPosition({0, Height, BoardCentreZ});
}

} // namespace StageEdit
