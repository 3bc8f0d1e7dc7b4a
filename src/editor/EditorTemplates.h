#pragma once
// The editor's templates, under the addresses of Prefabs, drawn with the board's own shapes and colours so a drawing
// looks like the plan it becomes: cells with their 28 side pieces and 9 floors, grid-lock cells with their 16
// outline pieces, the markers, the name and number labels. Needs the board's materials (BoardTemplates::Register).
namespace StageEdit::EditorTemplates {

void Register();

} // namespace StageEdit::EditorTemplates
