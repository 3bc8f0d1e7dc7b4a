#pragma once
// TutorialStyle: the look of every tutorial message, switched remotely by "tutcolor". With t its value, frame
// t mod (frames) is shown and the others hidden, and the text takes colour t mod (colours); a negative t counts
// from the end, so every value picks an entry. An empty list leaves that part as it is.
#include "engine/canvas/Label.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"

#include <glm/glm.hpp>
#include <vector>

namespace Game::UI::TutorialStyle {

struct Style {
    std::vector<Engine::Ref<Engine::GameObject>> frames;
    std::vector<glm::vec4> colors; // parallel in meaning to the frames: the text colour that reads on each
};

// The remainder of t by count, never negative; 0 for an empty list.
int Index(int t, int count);
// The remote "tutcolor", 0 by default.
int TutorialColor();
void Apply(const Style& style, Engine::Label& text);

} // namespace Game::UI::TutorialStyle
