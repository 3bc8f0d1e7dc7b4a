/*
 * Lays the paper out once, in Awake, as flat coloured sheets just below height 0, and afterwards
 * only switches it with the camera's view. Each area and line is an object under Paper, so one
 * SetActive hides or shows them together.
 */
#include "editor/GridBackdrop.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/Scene.h"
#include "ui/Theme.h"

namespace StageEdit {
namespace {

namespace Palette = Game::UI::Theme::Palette;

// Squares drawn on: the play area 0 to 7, decoys up to 15, and a margin below and left for the odd stray cell.
constexpr int From = -3;
constexpr int To = 16;
constexpr float LineWidth = 0.025f;

void Sheet(Engine::GameObject& parent, glm::vec2 size, glm::vec3 centre, glm::vec4 color, const char* name) {
    Engine::GameObject& object = parent.Scene().CreateObject(name, &parent.Transform());
    object.Transform().SetLocalPosition(centre);
    auto& renderer = object.AddComponent<Engine::MeshRenderer>();
    renderer.SetMesh(std::make_shared<const Engine::MeshData>(Engine::Primitives::Plane(size)));
    renderer.SetMaterialName("EditorPaper");
    renderer.SetColor(color);
}

} // namespace

void GridBackdrop::Awake() {
    // Registered before the first Sheet, which asks for it by name. Being unlit, it shows the
    // palette's colours whatever the sun's angle.
    Engine::Materials::Register({.name = "EditorPaper", .lit = false, .castsShadows = false});
    Engine::GameObject& paper = GameObject().Scene().CreateObject("Paper", &Transform());
    _paper = paper;
    const glm::vec4 plot = Game::UI::Theme::Color(Palette::Plot);
    const glm::vec4 wash = Game::UI::Theme::Color(Palette::Well);
    // Square (I, J) is centred on (I, J), so the play area runs from -0.5 to 7.5.
    Sheet(paper, {8, 8}, {3.5f, -0.06f, 3.5f}, plot, "PlayArea");
    // The washes lie at -0.07, the play area at -0.06 and the lines at -0.05, so the lines stay on
    // top of both.
    Sheet(paper, {8, 8}, {11.5f, -0.07f, 3.5f}, wash, "DecoysRight");
    Sheet(paper, {8, 8}, {3.5f, -0.07f, 11.5f}, wash, "DecoysAbove");
    Sheet(paper, {8, 8}, {11.5f, -0.07f, 11.5f}, wash, "DecoysBoth");
    const glm::vec4 line{glm::vec3(Game::UI::Theme::Color(Palette::Ink)), 1};
    const glm::vec4 faint = glm::mix(Game::UI::Theme::Color(Palette::Paper), line, 0.12f);
    const glm::vec4 border = glm::mix(Game::UI::Theme::Color(Palette::Paper), line, 0.45f);
    const float span = static_cast<float>(To - From);
    const float middle = static_cast<float>(From + To) / 2;
    for (int k = From; k <= To; ++k) {
        // Lines fall between squares: k = 0 gives -0.5 and k = 8 gives 7.5, the play area's edges,
        // which are drawn 2.5 times as wide. Each line is 19 long and centred on 6, so it reaches
        // from -3.5 to 15.5, where the outermost lines lie.
        const float at = static_cast<float>(k) - 0.5f;
        const bool edge = k == 0 || k == 8;
        const float width = edge ? LineWidth * 2.5f : LineWidth;
        Sheet(paper, {width, span}, {at, -0.05f, middle - 0.5f}, edge ? border : faint, "Column");
        Sheet(paper, {span, width}, {middle - 0.5f, -0.05f, at}, edge ? border : faint, "Row");
    }
}

void GridBackdrop::LateUpdate() {
    if (_paper && _camera)
        _paper->SetActive(_camera->Current() == EditorCamera::View::Drawing);
}

} // namespace StageEdit
