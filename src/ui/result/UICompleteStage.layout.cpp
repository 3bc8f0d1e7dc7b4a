// The stage-clear ribbon across the middle of the board.
#include "ui/result/UICompleteStage.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/animation/Animator.h"
#include "ui/result/ResultAnimations.h"
#include "ui/result/ResultLayout.h"

namespace Game::UI {

UICompleteStage::Parts UICompleteStage::Build(Engine::GameObject& screen) {
    using namespace Layout;
    auto& animator = screen.AddComponent<Engine::Animator>();
    animator.SetController(ResultAnimations::StageClear());
    // The name comes from ResultAnimations, as the controller does, so the node the clip animates
    // and the one built here stay in step.
    Engine::GameObject& banner = Node(screen, ResultAnimations::StageBanner, Center({900, 250}, {0, 260}));
    banner.AddComponent<Engine::CanvasGroup>();
    Ribbon(banner, Center({900, 250}), "STAGE_CLEAR");
    PassPointers(screen);
    // A step of zero seconds, taken only once the banner and its canvas group exist.
    animator.Advance(0);
    return {&animator};
}

} // namespace Game::UI
