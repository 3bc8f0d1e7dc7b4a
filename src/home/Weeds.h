#pragma once
// Weeds: the overgrowth on the cells of a house not yet bought, one part per locked cell, children of the house's
// "Weeds" object so that they move and hide with it. Parts are added once, after the home is built, and only ever
// removed after that.
#include "data/grid/Coordinate.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Game {

class WeedsPart : public Engine::Component {
public:
    void Setup(Game::Coordinate coordinate) { _coordinate = coordinate; }
    Game::Coordinate Coordinate() const { return _coordinate; }

private:
    Game::Coordinate _coordinate;
};

class Weeds : public Engine::Component {
public:
    void Append(WeedsPart& weedsPart) { _weedsParts.emplace_back(weedsPart); }
    // Takes the part out of the list; the caller destroys it.
    void Remove(const WeedsPart& weedsPart);
    // The parts still alive, in order.
    std::vector<WeedsPart*> WeedsParts() const;

private:
    std::vector<Engine::Ref<WeedsPart>> _weedsParts;
};

} // namespace Game
