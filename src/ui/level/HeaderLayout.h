#pragma once
// HeaderLayout: the shared layout of the in-level headers, and the area their buttons stand in. Places are fixed
// in that area, never packed by a layout group, so a button lifted into a copy of the area (by a tutorial) keeps
// its place on screen. The header stays within the top 265 canvas units, which the board leaves free.
#include "engine/scene/GameObject.h"
#include "ui/Layout.h"
#include "ui/level/LevelHeader.h"

namespace Game::UI::HeaderLayout {

// The area over the screen's safe part that the header's buttons stand in.
Engine::GameObject& Area(Engine::GameObject& screen);

// Where the booster buttons stand: the hint at the top right, the time booster beside it, the paint aid beside
// the settings at the top left.
Layout::Place HintPlace();
Layout::Place TimeBoosterPlace();
Layout::Place PaintPlace();
Layout::Place TimerPlace();

HeaderParts BuildHeader(Engine::GameObject& screen);

} // namespace Game::UI::HeaderLayout
