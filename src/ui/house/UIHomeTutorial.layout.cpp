// The home tutorials: a hand tapping at what to press next. The upgrade step dims the home, holds its button above
// the dim and explains in a message box under the top; the to-do and chooser steps point into those dialogs; the
// placing step drags from the tray up onto the plot. Everything but the upgrade step's dim lets presses through.
#include "ui/house/UIHomeTutorial.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "ui/Layout.h"
#include "ui/tutorial/TutorialAnimations.h"
#include "ui/tutorial/TutorialLayout.h"

#include <memory>
#include <vector>

namespace Game::UI {

namespace {

using namespace Layout;
using Engine::AnimatedProperty;

// Where the hand taps, from the screen's centre: the home's bar, the first row's button of the to-do list, the
// chooser's patterns, and the tray's first room with how far it drags it.
constexpr glm::vec2 PlayAt{0, -690};
constexpr glm::vec2 UpgradeAt{-405, -720};
constexpr glm::vec2 FirstRowAt{280, 510};
constexpr glm::vec2 PatternsAt{0, -640};
constexpr glm::vec2 TrayAt{-250, -560};
constexpr glm::vec2 DragBy{250, 700};

const char* const Steps[] = {UIHomeTutorial::PlayButtonState, UIHomeTutorial::HomeUpgradeState,
                             UIHomeTutorial::UpgradeListState, UIHomeTutorial::ColorModeState,
                             UIHomeTutorial::PlaceBlockState};

// Each step shows its own child alone; "Idle" shows none.
std::shared_ptr<const Engine::AnimatorController> Controller() {
    const auto showing = [](const char* shown, float length) {
        std::vector<Engine::AnimationCurve> curves;
        for (const char* step : Steps)
            curves.push_back({step, AnimatedProperty::Active, {{0, glm::vec4(step == shown ? 1.0f : 0.0f)}}});
        if (shown)
            curves.push_back({shown, AnimatedProperty::Alpha, {{0, glm::vec4(0)}, {length, glm::vec4(1)}}});
        return Engine::AnimatorState{shown ? shown : UIHomeTutorial::IdleState,
                                     std::make_shared<const Engine::AnimationClip>(Engine::AnimationClip{
                                         shown ? shown : UIHomeTutorial::IdleState, length, false, curves})};
    };
    Engine::AnimatorLayer layer;
    layer.defaultState = UIHomeTutorial::IdleState;
    layer.states.push_back(showing(nullptr, 0.1f));
    for (const char* step : Steps)
        layer.states.push_back(showing(step, 0.25f));
    return std::make_shared<const Engine::AnimatorController>(Engine::AnimatorController{{std::move(layer)}});
}

Engine::GameObject& Step(Engine::GameObject& screen, const char* name) {
    Engine::GameObject& step = Fill(screen, name);
    step.AddComponent<Engine::CanvasGroup>();
    return step;
}

Engine::GameObject& Pointing(Engine::GameObject& screen, const char* name, glm::vec2 at) {
    Engine::GameObject& step = Step(screen, name);
    TutorialLayout::Finger(step, Center(glm::vec2(0), at));
    PassPointers(step);
    return step;
}

} // namespace

UIHomeTutorial::Parts UIHomeTutorial::Build(Engine::GameObject& screen) {
    Pointing(screen, PlayButtonState, PlayAt);
    Pointing(screen, UpgradeListState, FirstRowAt);
    Pointing(screen, ColorModeState, PatternsAt);
    Engine::GameObject& place = Pointing(screen, PlaceBlockState, TrayAt);
    if (auto* hand = place.GetComponentInChildren<Engine::Animator>(true)) {
        hand->SetController(TutorialAnimations::Finger(DragBy));
        hand->Play("Move");
    }

    // The dim takes every pointer: only the held upgrade button can be pressed.
    Engine::GameObject& upgrade = Step(screen, HomeUpgradeState);
    Fill(upgrade, "Dim").AddComponent<Engine::Image>().SetColor(Theme::Dim());
    const TutorialLayout::MessageParts message =
        TutorialLayout::MessageBox(upgrade, "Message", Top({920, 210}, {0, -300}));
    Engine::Label& text = TutorialLayout::Message(message, "Text");
    PassPointers(message.root);
    message.animator.Play("Show");
    Engine::GameObject& contentRoot = Node(upgrade, "Content", Center(glm::vec2(0)));
    Engine::GameObject& finger = TutorialLayout::Finger(upgrade, Center(glm::vec2(0), UpgradeAt));
    (void)finger;

    auto& animator = screen.AddComponent<Engine::Animator>();
    animator.SetController(Controller());
    animator.SetUnscaledTime(true);
    animator.Advance(0);
    return {&animator, &contentRoot, &text};
}

} // namespace Game::UI
