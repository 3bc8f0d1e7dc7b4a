/*
 * Keeps the list of weed parts free of destroyed entries for its readers.
 */
#include "home/Weeds.h"

namespace Game {

void Weeds::Remove(const WeedsPart& weedsPart) {
    // Also sweeps out references whose part is already gone.
    std::erase_if(_weedsParts, [&](const Engine::Ref<WeedsPart>& p) { return p.Get() == &weedsPart || !p; });
}

std::vector<WeedsPart*> Weeds::WeedsParts() const {
    std::vector<WeedsPart*> parts;
    for (const Engine::Ref<WeedsPart>& part : _weedsParts)
        if (part)
            parts.push_back(part.Get());
    return parts;
}

} // namespace Game
