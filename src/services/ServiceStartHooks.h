#pragma once
// Resets the facades' process-wide state at each start of the engine, so one process can start the game many times,
// then joins them to the runtime kit's providers before the first scene (ConnectServices).
// The app calls this once, next to SaveData::RegisterStartHooks.
namespace Game {

void RegisterServiceStartHooks();

} // namespace Game
