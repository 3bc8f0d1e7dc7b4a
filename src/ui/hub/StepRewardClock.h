#pragma once
// StepRewardClock: what the home's step-reward button shows at a moment: the count of rewards open and the time to
// the next change. The step day ends at the midnight after the last step claim; a free reward comes an hour after
// the last free claim. All times are local.
#include "engine/core/Ticks.h"

#include <string>
#include <string_view>

namespace Game::UI::StepRewardClock {

struct Display {
    int count = 0;         // rewards that can be claimed now
    std::string remaining; // the shorter of the two waits, as RemainingTimeText writes it
};

Display Compute(Engine::Ticks now, Engine::Ticks lastFreeTicks, Engine::Ticks lastStepTicks, int stepCount);

// "{0}d{1}h", "{0}h{1}m", "{0}m{1}s" or "{0}s" by the largest whole unit of the span, or "0" once it has run out;
// gap goes between the two units (the dialog's roomier " ").
std::string RemainingTimeText(Engine::Ticks span, std::string_view gap = "");

} // namespace Game::UI::StepRewardClock
