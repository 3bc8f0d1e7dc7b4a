#pragma once
// Loading: the boot scene's loading view: a spinner that turns half a turn a second, clockwise, on scaled time,
// the progress line and the version line. The scene wires the three parts in; the view only sets them.
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <string>

namespace Game::Startup {

class Loading final : public Engine::Component {
public:
    // Degrees a second about z; negative turns clockwise as the player sees it.
    static constexpr float SpinDegreesPerSecond = -180.0f;

    void Setup(Engine::RectTransform& loadingImage, Engine::Label& loadingText, Engine::Label& versionText);
    void SetLoadingText(std::string msg);
    void SetVersionText(std::string msg);

    const std::string& VersionText() const;

protected:
    void Update() override;

private:
    Engine::Ref<Engine::RectTransform> _loadingImage;
    Engine::Ref<Engine::Label> _loadingText;
    Engine::Ref<Engine::Label> _versionText;
};

} // namespace Game::Startup
