#pragma once
// SpareScreens: the dialogs that no road of the game opens yet (the shop's offers, the lives refill seen from the
// home, the coin shortage), shown one after another at home for the tour's pictures. This is the one place where
// the test player opens a screen itself; each is closed again by a press on its close button, as a player would.
// Misuse: calling it away from the home at rest (a flow may be waiting on one of these dialogs).
#include "playtest/driver/Session.h"

#include <functional>

namespace Playtest {

// `picture` is the tour's: false while it waits for a new sight to settle or takes its shot, true once pictured.
// False, with a problem on the session, when a dialog does not show or does not close.
bool VisitSpareScreens(Session& session, const std::function<bool()>& picture);

} // namespace Playtest
