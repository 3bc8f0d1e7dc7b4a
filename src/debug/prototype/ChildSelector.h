#pragma once
// ChildSelector: an art prototype that shows one child of its object at a time, to compare variants of a piece.
// Misuse: an index outside the children (ChangeSelectChild throws std::out_of_range and changes nothing).
#include "engine/scene/Component.h"

namespace Game::Dev {

class ChildSelector : public Engine::Component {
public:
    int ChildCount() const;
    // Hides every child, then shows the one at the index (from 0).
    void ChangeSelectChild(int index);
    // The shown child, counted from 0; none before the first choice.
    int Selected() const { return _selected; }

private:
    int _selected = -1;
};

} // namespace Game::Dev
