#pragma once
// ToggleGroup: at most one of its toggles is on; clicking the one that is on keeps it on.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Engine {

class Toggle;

class ToggleGroup final : public Component {
public:
    // The toggle that is on, or none.
    Toggle* Active() const;
    const std::vector<Ref<Toggle>>& Toggles() const { return _toggles; }

private:
    friend class Toggle;
    void Add(Toggle& toggle);
    void Remove(Toggle& toggle);
    // Turns the others off when one turns on.
    void TurnedOn(Toggle& toggle);

    std::vector<Ref<Toggle>> _toggles;
};

} // namespace Engine
