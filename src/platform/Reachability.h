#pragma once
// Reachability: whether the internet can be reached. Every desktop stand-in is local, so it reads true unless a test
// (or a developer switch) takes it away; the answer is asked afresh each time, never pushed.
namespace Platform::Reachability {

bool IsInternetReachable();
void SetInternetReachable(bool reachable);

} // namespace Platform::Reachability
