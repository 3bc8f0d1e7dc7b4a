#pragma once
// Installs the build's save passphrase in the store. Throws std::logic_error when the build carries none, so a
// misconfigured build fails at once instead of writing files nobody can read.
namespace Game::SaveData::SavaDataInitializer {

void Initialize();

} // namespace Game::SaveData::SavaDataInitializer
