#pragma once
// CanvasSystem: the UI's process-wide state (the shared atlas, the screen, pointers, fonts) dropped at every
// start of the engine, so one process can start the game many times.
namespace Engine::CanvasSystem {

// Adds Reset to the engine's start hooks; the engine calls this once before its first start.
void RegisterStartHooks();
void Reset();

} // namespace Engine::CanvasSystem
