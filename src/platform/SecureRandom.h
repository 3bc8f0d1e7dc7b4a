#pragma once
// SecureRandom: bytes from the operating system's secure source, for keys' salts and identifiers.
// Contract: false when the system gives none (no entropy source in a bare container), and the bytes are then
// unspecified. Misuse: using them for the game's own randomness, which must repeat under a seed.
#include <cstdint>
#include <span>

namespace Platform::SecureRandom {

bool Fill(std::span<std::uint8_t> bytes);

} // namespace Platform::SecureRandom
