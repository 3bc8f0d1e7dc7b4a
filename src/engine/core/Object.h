#pragma once
// Base of everything the scene owns. Its liveness is shared with the Refs to it, which read as empty from the
// moment it is destroyed, even though its memory lasts until the end of the frame.
#include <memory>
#include <string>

namespace Engine {

struct Liveness {
    bool alive = true;
};

class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { _liveness->alive = false; }

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    bool IsAlive() const { return _liveness->alive; }
    const std::shared_ptr<const Liveness>& LivenessHandle() const { return _livenessView; }

protected:
    // Marks the object destroyed for every Ref; the owner frees it later.
    void MarkDestroyed() { _liveness->alive = false; }

private:
    std::string _name;
    std::shared_ptr<Liveness> _liveness = std::make_shared<Liveness>();
    std::shared_ptr<const Liveness> _livenessView = _liveness;
};

} // namespace Engine
