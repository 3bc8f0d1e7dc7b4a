#pragma once
// Base of everything the scene owns. Its liveness is shared with the Refs to it, which read as empty from the
// moment it is destroyed, even though its memory lasts until the end of the frame.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

struct Liveness {
    bool alive = true;

    // Runs once, when the object is destroyed (at once if it already is); what holds game code bound to the object
    // (event handlers) lets it go then, with its captures.
    void WhenGone(std::function<void()> reaction) const {
        if (!alive)
            reaction();
        else
            _whenGone.push_back(std::move(reaction));
    }
    void End() {
        alive = false;
        for (auto& reaction : std::exchange(_whenGone, {}))
            reaction();
    }

private:
    mutable std::vector<std::function<void()>> _whenGone;
};

class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { _liveness->End(); }

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    bool IsAlive() const { return _liveness->alive; }
    const std::shared_ptr<const Liveness>& LivenessHandle() const { return _livenessView; }

protected:
    // Marks the object destroyed for every Ref; the owner frees it later.
    void MarkDestroyed() { _liveness->End(); }

private:
    std::string _name;
    std::shared_ptr<Liveness> _liveness = std::make_shared<Liveness>();
    std::shared_ptr<const Liveness> _livenessView = _liveness;
};

} // namespace Engine
