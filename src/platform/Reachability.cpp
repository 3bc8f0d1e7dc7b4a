/*
 * Holds one process-wide flag, true at start, that the setter overwrites and the getter returns.
 */
#include "platform/Reachability.h"

namespace Platform::Reachability {

namespace {
bool s_reachable = true;
} // namespace

bool IsInternetReachable() { return s_reachable; }
void SetInternetReachable(bool reachable) { s_reachable = reachable; }

} // namespace Platform::Reachability
