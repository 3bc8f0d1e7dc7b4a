#include "editor/Transformer.h"

#include "editor/LevelTurn.h"
#include "editor/generate/LevelOrigin.h"

namespace StageEdit {

void Transformer::FitIJ() { _convertable->ConvertFromMaster(_convertable->ConvertToMaster()); }

bool Transformer::Rotate90() {
    std::optional<Game::Master::LevelMaster> level = _convertable->ConvertToMaster();
    if (!level)
        return false;
    LevelTurn::Rotate90(*level);
    // Turned about (3, 3), a level smaller than the play area leaves (0, 0), where the board's grid must start.
    ShiftToOrigin(*level);
    _convertable->ConvertFromMaster(std::move(level));
    return true;
}

} // namespace StageEdit
