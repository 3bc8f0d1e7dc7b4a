#include "app/Scenes.h"

#include "app/BootScene.h"
#include "app/GameScene.h"
#include "board/StageBuilder.h"
#include "board/templates/BoardTemplates.h"
#include "kit/ConsentDialog.h"
#include "kit/integration/SDKProvider.h"

namespace Game::Scenes {

void Register() {
    VerdiloxTeamQuil::Integration::SDKProvider::SetApplicationVersion(PLIMVOKE_VERSION);
    BootScene::Register();
    GameScene::Register();
    StageBuilder::SetBlockColorSetting([] {
        using Key = VerdiloxTeamQuil::Integration::ByteBrewSDKProvider::RemoteConfigKey;
        return VerdiloxTeamQuil::Integration::SDKProvider::Instance().ByteBrew().GetRemoteValueInt(Key::blockcolor);
    });
}

void RegisterTemplates() {
    BoardTemplates::Register();
    VerdiloxTeamQuil::ConsentDialog::RegisterTemplate();
}

} // namespace Game::Scenes
