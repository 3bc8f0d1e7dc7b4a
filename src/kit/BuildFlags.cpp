/*
 * Holds two process-wide switches, both false until their setters run, and returns the version
 * text the build supplies as a macro.
 */
#include "kit/BuildFlags.h"

namespace VerdiloxTeamQuil::BuildFlags {
namespace {
bool s_development = false;
bool s_editor = false;
} // namespace

bool IsDevelopment() { return s_development; }
void SetDevelopment(bool development) { s_development = development; }
bool IsEditor() { return s_editor; }
void SetEditor(bool editor) { s_editor = editor; }
const char* Version() { return PLIMVOKE_VERSION; }

} // namespace VerdiloxTeamQuil::BuildFlags
