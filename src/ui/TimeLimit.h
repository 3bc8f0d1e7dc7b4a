#pragma once
// Whether the remote switch "timelimit" puts levels against the clock (and the header into its second layout).
// Read afresh at each call, since the remote configuration may arrive or change at any time.
namespace Game::UI {

bool IsTimeLimitOn();

} // namespace Game::UI
