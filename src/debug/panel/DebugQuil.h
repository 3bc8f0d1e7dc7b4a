#pragma once
// DebugQuil: the button panel: six of the game's buttons that try the notices, the tutorial overlays and the lives
// counter on their own, over whatever the game shows. Each press runs on its own; a notice still waiting ends
// when the panel goes. The overlays it shows stay until their own timers or other code hide them.
// Misuse: adding it to a scene without the game's screens (the presses then do nothing but the last).
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <array>
#include <glm/glm.hpp>
#include <string>

namespace Game::UI {
class UIAppButton;
}

namespace Game::Dev {

class DebugQuil : public Engine::Component {
public:
    static constexpr const char* ScreenName = "DebugQuil";
    // Over the loading blocker and every dialog, so it answers while one is open.
    static constexpr int ScreenOrder = 110;
    static constexpr int ButtonCount = 6;
    // The finger points at this world point.
    static constexpr glm::vec3 FingerPoint{0, 0, 5};
    // Fixed, and looked up nowhere: the overlay shows it as it stands in every language.
    static constexpr const char* TutorialText = "GGGG";
    static constexpr float ToastSeconds = 5;

    struct Parts {
        std::array<Engine::Ref<UI::UIAppButton>, ButtonCount> buttons;
    };
    static Parts Build(Engine::GameObject& screen);

    explicit DebugQuil(Parts parts) : _parts(std::move(parts)) {}

    // What each button does, in their order.
    void FakeNotice();
    void BombNotice();
    void LockToast();
    void Tutorial();
    void Finger();
    void TakeLife();

protected:
    void Awake() override;

private:
    void Notice(const std::string& key);

    Parts _parts;
};

} // namespace Game::Dev
