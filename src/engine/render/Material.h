#pragma once
// Materials by name: how a surface is shaded (lit or unlit), its base colour, emission and transparency.
// Renderers name a material and carry their own colour and emission on top of it, so thousands of differently
// coloured pieces still share one material and go out in one draw per mesh.
// Misuse: registering a material per colour; give the renderer the colour instead.
#include <glm/glm.hpp>
#include <string>

namespace Engine {

struct Material {
    std::string name;
    bool lit = true;
    glm::vec4 baseColor{1};
    glm::vec3 emission{0};
    // Drawn after opaque surfaces, blended and without writing depth.
    bool transparent = false;
    bool castsShadows = true;
    bool receivesShadows = true;
};

namespace Materials {

// Adds or replaces a material under its name.
void Register(Material material);
bool Exists(const std::string& name);
// The material of a name; an unknown name logs a warning once and gives the default lit white material.
const Material& Get(const std::string& name);
// Grows whenever a material is registered or forgotten; renderers re-read their material when it changes.
unsigned Generation();
// Forgets every material but the default; run at each start of the engine.
void Clear();

} // namespace Materials

} // namespace Engine
