#pragma once
// GridBackdrop: the paper the drawing lies on: the 8 by 8 play area as the board's plot, the three quadrants where
// decoys are drawn as a lighter wash, and a faint line between every two squares. Shown with the drawing only.
#include "editor/EditorCamera.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace StageEdit {

class GridBackdrop : public Engine::Component {
public:
    explicit GridBackdrop(EditorCamera& camera) : _camera(camera) {}

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    Engine::Ref<EditorCamera> _camera;
    Engine::Ref<Engine::GameObject> _paper;
};

} // namespace StageEdit
