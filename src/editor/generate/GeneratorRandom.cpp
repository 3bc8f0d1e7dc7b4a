#include "editor/generate/GeneratorRandom.h"

namespace StageEdit {

int GeneratorRandom::Below(int n) {
    if (n <= 0)
        return 0;
    // Rejects the top remainder of the 32-bit range so that every value is equally likely.
    const std::uint64_t bound = static_cast<std::uint64_t>(n);
    const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % bound);
    std::uint64_t value = _engine();
    while (value >= limit)
        value = _engine();
    return static_cast<int>(value % bound);
}

} // namespace StageEdit
