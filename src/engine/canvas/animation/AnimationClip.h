#pragma once
// AnimationClip: keyframed properties of an object and its descendants over a length of time.
// Keys are interpolated linearly, except Active, which switches at each key. A path names a descendant by
// child names joined with '/' ("" is the animated object itself).
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace Engine {

enum class AnimatedProperty {
    Position, // anchored position of a UI object, else local x and y (z kept)
    Scale,    // local x, y and z alike, from the first component
    Rotation, // degrees about z, from the first component
    Alpha,    // the object's canvas group, from the first component
    Color,    // the object's graphic, all four components
    Active,   // on where the first component is 0.5 or more
};

struct Keyframe {
    float time = 0;
    glm::vec4 value{0};
};

struct AnimationCurve {
    std::string path;
    AnimatedProperty property = AnimatedProperty::Position;
    std::vector<Keyframe> keys; // in time order

    glm::vec4 Sample(float time) const;
};

struct AnimationClip {
    std::string name;
    float length = 0; // seconds
    bool loop = false;
    std::vector<AnimationCurve> curves;
};

} // namespace Engine
