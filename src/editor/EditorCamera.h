#pragma once
// EditorCamera: the editor's main camera, straight down on the x-z plane, screen up being +z. It shows the part of
// the window right of the side panel: the drawing, with the 8 by 8 play area and room around it for decoys, or
// the board of the play-test framed as the game frames it. It stays within 10 units of the drawing, since the
// drawing mode's pick ray reaches no further.
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace StageEdit {

class EditorCamera : public Engine::Component {
public:
    static constexpr float Height = 9.0f;
    // Pixels of the window's left edge that the side panel takes.
    static constexpr float PanelWidth = 380.0f;

    enum class View { Drawing, Board };

    void Show(View view);
    View Current() const { return _view; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void Frame();

    View _view = View::Drawing;
};

} // namespace StageEdit
