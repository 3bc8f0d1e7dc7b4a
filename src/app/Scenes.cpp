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
    BoardTemplates::Register();
    VerdiloxTeamQuil::ConsentDialog::RegisterTemplate();
    StageBuilder::SetBlockColorSetting([] {
        using Key = VerdiloxTeamQuil::Integration::ByteBrewSDKProvider::RemoteConfigKey;
        return VerdiloxTeamQuil::Integration::SDKProvider::Instance().ByteBrew().GetRemoteValueInt(Key::blockcolor);
    });
}

} // namespace Game::Scenes
