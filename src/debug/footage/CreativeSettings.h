#pragma once
// CreativeSettings: how the footage scene plays its stage: the level record to build (MessagePack bytes), the tray's
// seed, the builder's mouse offset, whether clearing leads to the result, what to mute, and the palette to recolour
// the blocks from (none: the builder's colours), and the area the camera frames for every stage alike.
#include "data/localization/LocalizationManager.h"
#include "debug/footage/CreativeCameraFraming.h"
#include "debug/footage/CreativeColors.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Game::Dev {

struct CreativeSettings {
    VerdiloxTeamQuil::SystemLanguage Language = VerdiloxTeamQuil::SystemLanguage::English;
    int Seed = 0;
    bool MouseOffsetEnabled = false;
    bool ResultEnabled = false;
    bool MuteMusic = false;
    bool MuteSe = false;
    std::optional<CreativeColors> Colors; // the colour override, when set
    std::vector<std::uint8_t> StageAsset;
    CreativeCameraFraming::Settings Framing;
};

} // namespace Game::Dev
