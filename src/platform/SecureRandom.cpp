#include "platform/SecureRandom.h"

#include <algorithm>
#include <unistd.h>

namespace Platform::SecureRandom {

// getentropy gives at most 256 bytes a call.
constexpr std::size_t MaxPerCall = 256;

bool Fill(std::span<std::uint8_t> bytes) {
    for (std::size_t done = 0; done < bytes.size(); done += MaxPerCall)
        if (getentropy(bytes.data() + done, std::min(MaxPerCall, bytes.size() - done)) != 0)
            return false;
    return true;
}

} // namespace Platform::SecureRandom
