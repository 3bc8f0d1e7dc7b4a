#include "home/blocks/MyHouseBlockCellPart.h"

namespace Game {

void MyHouseBlockCellPart::SetPieces(Engine::GameObject& line, Engine::GameObject& separator) {
    _line = line;
    _separator = separator;
}

void MyHouseBlockCellPart::Setup(bool bLine) {
    if (_line)
        _line->SetActive(bLine);
    if (_separator)
        _separator->SetActive(!bLine);
}

} // namespace Game
