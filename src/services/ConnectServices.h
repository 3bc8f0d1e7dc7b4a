#pragma once
// ConnectServices: joins the game's facades to the runtime kit for this start of the engine: analytics sends through
// the kit's providers, AdManager gets the kit's ad and audio-ad providers (and with them the kit's SDK events),
// IAPManager makes the kit's store adapter when it initializes, and local notifications post through the device's
// service. RegisterServiceStartHooks runs it before the first scene of every start, after every facade and the
// kit's registry were reset. Misuse: calling it before those resets (it would join the facades to the previous
// start's providers).
namespace Game {

void ConnectServices();

} // namespace Game
