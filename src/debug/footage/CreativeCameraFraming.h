#pragma once
// CreativeCameraFraming: fixes what the footage camera frames, whatever the size of the stage: the four targets of
// the camera's target group are put at the corners of a MaxWidth by MaxHeight area centred at (0, 0, Offset), and
// the camera keeps the group in view. A group without exactly four targets is left as it is, with the warning
// "Invalid target count". Set up before the object's Awake, which places the targets once.
#include "engine/core/Ref.h"
#include "engine/render/TargetGroup.h"
#include "engine/scene/Component.h"

namespace Game::Dev {

class CreativeCameraFraming : public Engine::Component {
public:
    static constexpr int TargetCount = 4;

    struct Settings {
        float maxWidth = 11;
        float maxHeight = 11;
        float offset = 0;
    };

    void Setup(Engine::TargetGroup& targetGroup, Settings settings);

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::TargetGroup> _targetGroup;
    Settings _settings;
};

} // namespace Game::Dev
