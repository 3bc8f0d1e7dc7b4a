#pragma once
// TextHug: keeps its label's box as wide as the label's text, never wider than the box it was built with, so a row
// that centres its children centres what the player sees (a coin and a price) rather than an empty box. It measures
// again only when the text or style changes.
// Misuse: a label under a layout that sets its children's widths (the group undoes the hug each arrangement).
#include "engine/canvas/Label.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <string>

namespace Game::UI {

class TextHug : public Engine::Component {
public:
    explicit TextHug(Engine::Label& label);

protected:
    void LateUpdate() override;

private:
    Engine::Ref<Engine::Label> _label;
    glm::vec2 _box{0};
    std::string _measured;
    Engine::TextStyle _measuredStyle;
};

} // namespace Game::UI
