#pragma once
// IConvertable: the level being edited, as a record. The mode switch implements it; the editor's tools read the
// level through it and hand a changed one back. None stands for an empty drawing.
#include "data/master/LevelMaster.h"

#include <optional>

namespace StageEdit {

class IConvertable {
public:
    virtual ~IConvertable() = default;
    virtual std::optional<Game::Master::LevelMaster> ConvertToMaster() = 0;
    virtual void ConvertFromMaster(std::optional<Game::Master::LevelMaster> levelMaster) = 0;
};

} // namespace StageEdit
