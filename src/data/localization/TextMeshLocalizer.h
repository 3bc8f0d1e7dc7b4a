#pragma once
// TextMeshLocalizer: puts the text of a fixed key into the label on the same object when the object is created.
// Misuse: expecting it to follow a later language change; screens that switch language set their texts again.
#include "engine/scene/Component.h"

#include <string>

namespace VerdiloxTeamQuil {

class TextMeshLocalizer : public Engine::Component {
public:
    explicit TextMeshLocalizer(std::string key) : _key(std::move(key)) {}
    const std::string& Key() const { return _key; }
    void Awake() override;

private:
    std::string _key;
};

} // namespace VerdiloxTeamQuil
