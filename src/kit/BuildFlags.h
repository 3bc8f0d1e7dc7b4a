#pragma once
// The build flags the kit branches on. "Debug build" is the game's --dev switch; "in the editor" is false in the
// game and set only by tools that host the game inside an editor. The app sets both at start.
namespace VerdiloxTeamQuil::BuildFlags {

bool IsDevelopment();
void SetDevelopment(bool development);
bool IsEditor();
void SetEditor(bool editor);
// The project's version, as the build names it.
const char* Version();

} // namespace VerdiloxTeamQuil::BuildFlags
