/*
 * Switches which child of the object is active, checking the index before hiding anything so that
 * a bad one leaves the shown child in place.
 */
#include "debug/prototype/ChildSelector.h"

#include "engine/scene/GameObject.h"

#include <fmt/format.h>
#include <stdexcept>

namespace Game::Dev {

int ChildSelector::ChildCount() const { return Transform().ChildCount(); }

void ChildSelector::ChangeSelectChild(int index) {
    // The message counts from 1: index 3 among three children reports that there is no child 4.
    if (index < 0 || index >= ChildCount())
        throw std::out_of_range(fmt::format("There is no child {}: the selector has {} (from 1 to {})", index + 1,
                                            ChildCount(), ChildCount()));
    for (Engine::Transform* child : Transform().Children())
        child->GameObject().SetActive(false);
    Transform().Child(index).GameObject().SetActive(true);
    _selected = index;
}

} // namespace Game::Dev
