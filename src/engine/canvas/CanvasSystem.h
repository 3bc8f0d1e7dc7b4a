#pragma once
// CanvasSystem: the UI's process-wide state (the shared atlas, the screen, pointers, fonts) dropped at every
// start of the engine, so one process can start the game many times.
namespace Engine::CanvasSystem {

// The frame loop calls this at every start, before the start hooks.
void Reset();

} // namespace Engine::CanvasSystem
