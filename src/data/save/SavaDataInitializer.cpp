/*
 * Hands the passphrase compiled into the build to SaveData; this has to run after
 * SaveData::RuntimeInitializeOnLoad, which clears the passphrase, and before the first load, save
 * or delete.
 */
#include "data/save/SavaDataInitializer.h"

#include "data/save/SaveData.h"

#include <string_view>

#ifndef PLIMVOKE_SAVE_PASSPHRASE
#error "PLIMVOKE_SAVE_PASSPHRASE must be defined for this file"
#endif

namespace Game::SaveData::SavaDataInitializer {

void Initialize() {
    constexpr std::string_view passphrase = PLIMVOKE_SAVE_PASSPHRASE;
    if (passphrase.empty())
        throw std::logic_error("This build has no save passphrase: set PLIMVOKE_SAVE_PASSPHRASE");
    SaveData::SetEncryption(std::string(passphrase));
}

} // namespace Game::SaveData::SavaDataInitializer
