/*
 * Passes text on to the labels and turns the spinner a little each frame. Setup has to come before
 * the text calls, which use the labels without a test; Update alone copes with an unset part.
 */
#include "flow/Loading.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

#include <glm/gtc/quaternion.hpp>

namespace Game::Startup {

void Loading::Setup(Engine::RectTransform& loadingImage, Engine::Label& loadingText, Engine::Label& versionText) {
    _loadingImage = loadingImage;
    _loadingText = loadingText;
    _versionText = versionText;
}

void Loading::SetLoadingText(std::string msg) { _loadingText->SetText(std::move(msg)); }

void Loading::SetVersionText(std::string msg) { _versionText->SetText(std::move(msg)); }

const std::string& Loading::VersionText() const { return _versionText->Text(); }

void Loading::Update() {
    if (!_loadingImage)
        return;
    Engine::Transform& spinner = _loadingImage->Transform();
    // A frame of 0.1 seconds gives a step of -18 degrees, turned into radians because angleAxis
    // expects them.
    const float step = glm::radians(SpinDegreesPerSecond * Engine::Time::DeltaTime());
    spinner.SetLocalRotation(spinner.LocalRotation() * glm::angleAxis(step, glm::vec3(0, 0, 1)));
}

} // namespace Game::Startup
