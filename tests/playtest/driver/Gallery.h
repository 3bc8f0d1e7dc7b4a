#pragma once
// Gallery: the in-level screens the tour's road never meets (failures, the pause dialog in both its forms, the
// life question in its three kinds, the spare in-level screens, the development readouts), shown one at a time over
// the home after the spare dialogs (SpareScreens) and pictured once each under their own names. Unlike those, several
// have no close button or lie under the home screen, so they are opened and closed through their own Show and Hide;
// no save is touched.
// Misuse: running it while a flow waits on one of these screens (it would answer for the player).
#include "playtest/driver/Session.h"

#include <filesystem>
#include <vector>

namespace Playtest::Gallery {

// Pictures every gallery screen into the folder, numbering on from the shots already taken; false on a problem.
bool Picture(Session& session, const std::filesystem::path& folder, std::vector<std::filesystem::path>& shots);

} // namespace Playtest::Gallery
