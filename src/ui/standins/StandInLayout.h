#pragma once
// StandInLayout: the pieces the stand-ins' layouts share over the theme: a progress bar for what plays on a timer,
// and the tag that says what a stand-in stands in for.
// Misuse: setting a bar's progress through its size (the share is its right anchor, so the bar follows its well).
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "ui/Layout.h"

#include <string>

namespace Game::UI::StandInLayout {

// A thin well with a bar in a palette colour growing from its left edge; empty until SetProgress.
Engine::RectTransform& ProgressBar(Engine::GameObject& parent, Layout::Place place, const char* color);
// How much of the well the bar fills, 0 to 1.
void SetProgress(Engine::RectTransform& bar, float share);

// A drawing of the stand-ins' own under assets/UI/StandIns (as "Bell.svg"); it takes no pointers.
Engine::Image& Drawing(Engine::GameObject& parent, const std::string& file, Layout::Place place);
// A round badge in a palette colour, for a drawing to sit on.
Engine::GameObject& Badge(Engine::GameObject& parent, Layout::Place place, const char* color);

// A small soft pill with one line of text in it.
Engine::Label& Tag(Engine::GameObject& parent, const std::string& key, Layout::Place place, const char* fill,
                   const char* ink);

} // namespace Game::UI::StandInLayout
