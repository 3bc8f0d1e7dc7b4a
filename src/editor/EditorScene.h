#pragma once
// EditorScene: the level editor's scene put together: the camera over the drawing, the three modes under the mode
// switch, the play-test's board and result screen, the caption, and the side panel with its tools. It opens
// file when there is one; a missing file is the name the first save writes.
#include "editor/EditorPanel.h"
#include "engine/scene/Scene.h"

#include <filesystem>

namespace StageEdit::EditorScene {

inline constexpr const char* Name = "StageEdit";

// fontPath: the panel's face; empty keeps ImGui's own.
void Build(Engine::Scene& scene, const std::filesystem::path& file, const std::string& fontPath);
// Registers the scene under Name.
void Register(std::filesystem::path file, std::string fontPath);
// The templates the editor and its play-test draw with; once per engine start, after materials are cleared.
void RegisterTemplates();
// Registers, once per process, the start hooks that reset what the editor uses and register its templates.
void RegisterStartHooks();

} // namespace StageEdit::EditorScene
