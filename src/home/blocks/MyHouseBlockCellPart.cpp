/*
 * Shows one of a side's two renderers and hides the other from a single flag; a renderer not set
 * is skipped.
 */
#include "home/blocks/MyHouseBlockCellPart.h"

namespace Game {

void MyHouseBlockCellPart::SetPieces(Engine::MeshRenderer& line, Engine::MeshRenderer& separator) {
    _line = line;
    _separator = separator;
}

void MyHouseBlockCellPart::Setup(bool bLine) {
    if (_line)
        _line->SetEnabled(bLine);
    if (_separator)
        _separator->SetEnabled(!bLine);
}

} // namespace Game
