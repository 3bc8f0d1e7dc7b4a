#pragma once
// A small level drawn in the editor by mouse and keys: rooms A (0, 0)-(1, 0) and B (0, 1) with a door between
// them, a lock on B, the square (1, 1) split into two half rooms, and A named "Living Room" in the name editor.
#include "editor/EditorFixture.h"

namespace Testing {

inline void DrawSmallLevel(EditorSession& editor) {
    using Engine::Key;
    editor.Drag({EditorSession::Square(0, 0), EditorSession::Square(1, 0)});
    editor.Drag({EditorSession::Square(0, 1)});
    editor.ClickWith({Key::W}, EditorSession::Square(0, 0));
    editor.Hold(Key::Digit5);
    editor.Drag({EditorSession::Square(1, 1)});
    editor.Let(Key::Digit5);
    editor.ClickWith({Key::T}, EditorSession::Square(0, 1));
    editor.Press("Name Edit");
    editor.ClickWith({Key::Shift}, EditorSession::Screen({0.5f, 0, 0}));
    editor.Frames(2);
    editor.Press("name");
    editor.Hold(Key::Control);
    editor.host->PressKey(Key::A);
    editor.Frames(2);
    editor.Let(Key::Control);
    editor.host->Type("Living Room");
    editor.Frames(2);
    editor.Press("Stage Edit");
}

} // namespace Testing
