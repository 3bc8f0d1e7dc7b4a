#include "ui/Theme.h"

#include "engine/canvas/Graphic.h"

namespace Game::UI::Theme {

namespace {
// How much of its light a button face keeps in the lip below it.
constexpr float LipShade = 0.78f;
constexpr float DimAlpha = 0.55f;
} // namespace

glm::vec4 Color(const char* hex) { return Engine::ParseColor(hex); }

glm::vec4 Lip(const char* hex) {
    const glm::vec4 face = Color(hex);
    return {glm::vec3(face) * LipShade, face.a};
}

glm::vec4 Dim() { return {0.11f, 0.10f, 0.15f, DimAlpha}; }

glm::vec4 Veil() { return {0.11f, 0.10f, 0.15f, 0.35f}; }

glm::vec4 ToastColor() { return {glm::vec3(Color(Palette::Ink)), 0.92f}; }

} // namespace Game::UI::Theme
