#pragma once
// BlockCounter: what a lock, a box and a grid lock share: a number of fixed blocks still missing, shown by a view
// the template sets (a world-space label). Misuse: reading Num() as the requirement; it is the count last shown.
#include "engine/scene/Component.h"

#include <functional>

namespace Game {

class BlockCounter : public Engine::Component {
public:
    void SetCount(int count) {
        _num = count;
        if (_view)
            _view(count);
    }
    int Num() const { return _num; }
    void SetCountView(std::function<void(int)> view) { _view = std::move(view); }

private:
    int _num = 0;
    std::function<void(int)> _view;
};

// The lock of a block: it cannot be picked up until the count reaches zero.
class BlockLock : public BlockCounter {};

} // namespace Game
