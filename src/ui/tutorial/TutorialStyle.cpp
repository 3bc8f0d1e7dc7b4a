/*
 * Turns one remote number into a visible frame and a text colour, wrapping it by each list's
 * length.
 */
#include "ui/tutorial/TutorialStyle.h"

#include "ui/level/RemoteSwitch.h"

namespace Game::UI::TutorialStyle {

int Index(int t, int count) {
    if (count <= 0)
        return 0;
    // The C++ remainder takes the sign of t: -1 % 4 is -1, which becomes 3, the last entry.
    const int remainder = t % count;
    return remainder < 0 ? remainder + count : remainder;
}

int TutorialColor() { return RemoteSwitch::Value(RemoteSwitch::Key::tutcolor); }

void Apply(const Style& style, Engine::Label& text) {
    const int t = TutorialColor();
    const int frame = Index(t, static_cast<int>(style.frames.size()));
    // Every frame is set, not just the chosen one, so an earlier choice is cleared.
    for (int k = 0; k < static_cast<int>(style.frames.size()); ++k)
        style.frames[static_cast<std::size_t>(k)]->SetActive(k == frame);
    if (!style.colors.empty())
        text.SetColor(style.colors[static_cast<std::size_t>(Index(t, static_cast<int>(style.colors.size())))]);
}

} // namespace Game::UI::TutorialStyle
