#pragma once
// DailyBonusClaim: the one way the daily bonus is paid, by the home's daily step and by the debug panel alike. The
// chest dialog opens on the balance, the flow waits for its answer, hides it, and adds what the player took to the
// balance read before it opened; the day is stamped only once coins were paid, so closing with nothing taken keeps
// the bonus due. Whether a bonus is due is the caller's question.
// Misuse: waiting without the loop's token in a flow (the wait would outlive the scene); a dialog gone meanwhile
// pays nothing.
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "ui/hub/UIDailyBonus.h"

namespace Game::DailyBonusClaim {

Engine::Task<> ShowAndPayAsync(Engine::Ref<UI::UIDailyBonus> bonus, Engine::CancellationToken ct);

} // namespace Game::DailyBonusClaim
