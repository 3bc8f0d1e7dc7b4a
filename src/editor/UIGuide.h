#pragma once
// UIGuide: the caption that names the editing mode, over the top of the drawing.
#include "engine/canvas/Label.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"

#include <string>

namespace StageEdit {

class UIGuide : public Engine::Component {
public:
    explicit UIGuide(Engine::Label& text) : _text(text) {}

    void Show(const std::string& label);
    void Hide();
    const std::string& Caption() const { return _text->Text(); }
    bool Shown() const { return _text->GameObject().ActiveSelf(); }

    // The caption's screen under a scene root.
    static UIGuide& Create(Engine::Scene& scene);

private:
    Engine::Ref<Engine::Label> _text;
};

} // namespace StageEdit
