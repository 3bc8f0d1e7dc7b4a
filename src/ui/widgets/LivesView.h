#pragma once
// LivesView: the lives count and the time to the next life ("FULL" when full; the unlimited time left, with the
// infinite mark, while lives are unlimited), refreshed every frame between Show and Hide. The view owns its
// button's click and raises OnClick instead.
#include "engine/canvas/Label.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "ui/widgets/UIAppButton.h"

#include <string>

namespace Game::UI {

class LivesView : public Engine::Component {
public:
    struct Parts {
        Engine::Ref<Engine::Label> lifeText;
        Engine::Ref<Engine::Label> timeText;
        Engine::Ref<Engine::GameObject> addImage;
        Engine::Ref<Engine::GameObject> infiniteMark;
        Engine::Ref<UIAppButton> button;
    };
    explicit LivesView(Parts parts) : _parts(std::move(parts)) {}

    void Show(bool bAddButton);
    void Hide();
    Engine::Event<>& OnClick() { return _onClick; }

    // 29:59 below an hour, 1:05:09 from an hour on; a day or more shows its total hours (26:00:00).
    static std::string FormatTime(double seconds);
    // The word shown in place of the wait once the lives are full, in the player's language.
    static std::string FullText();

protected:
    void Awake() override;
    void Update() override;

private:
    void Refresh();

    Parts _parts;
    bool _bShow = false;
    Engine::Event<> _onClick;
};

} // namespace Game::UI
