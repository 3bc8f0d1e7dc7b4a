#pragma once
// StandInViews: what the player sees of the desktop stand-ins for the phone's own surfaces: the full-screen ad, the
// banner, the audio ad card, the store's confirmation sheet and the notification and review prompts. They live in
// the persistent scene for the whole run of the engine, above every game screen, and each follows its stand-in's
// events alone. Adding them again while they live does nothing, so a scene that is built anew may ask each time.
namespace Game::UI {

void AddStandInViews();

} // namespace Game::UI
