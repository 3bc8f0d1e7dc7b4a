#include "app/Scenes.h"

#include "app/BootScene.h"
#include "app/GameScene.h"
#include "board/StageBuilder.h"
#include "board/templates/BoardTemplates.h"
#include "engine/scene/Templates.h"
#include "home/blocks/MyHouseBlockTemplates.h"
#include "home/content/HouseTemplates.h"
#include "kit/ConsentDialog.h"
#include "kit/integration/RemoteConfig.h"

namespace Game::Scenes {

void Register() {
    BootScene::Register();
    GameScene::Register();
    StageBuilder::SetBlockColorSetting([] {
        using VerdiloxTeamQuil::Integration::RemoteConfig::Key;
        return VerdiloxTeamQuil::Integration::RemoteConfig::Int(Key::blockcolor);
    });
}

void RegisterTemplates() {
    BoardTemplates::Register();
    VerdiloxTeamQuil::ConsentDialog::RegisterTemplate();
    // The houses' templates read the room and furniture files: listed on their first use, not before the boot
    // scene's first picture.
    Engine::Templates::RegisterLater([] {
        MyHouseBlockTemplates::Register();
        HouseContent::RegisterHouseTemplates();
    });
}

} // namespace Game::Scenes
