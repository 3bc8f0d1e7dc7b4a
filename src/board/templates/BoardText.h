#pragma once
// BoardText: the board's world-space text (room names, counters) drawn as one list. Every label is a small
// world-space canvas of its own, so that it moves with its block; drawn one by one they would cost a draw each.
// Their lists share the text atlas, so appended together they go out in one draw. Misuse: calling it before
// Engine::Canvas::BuildAll in the frame (the lists would be a frame old).
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace Game::BoardText {

// Appends every live world-space canvas's list, far ones first, merging runs of one texture.
void Collect(Engine::DrawList& into, const Engine::Camera& camera);
void Draw(Engine::Renderer& renderer, const Engine::Camera& camera);

} // namespace Game::BoardText
