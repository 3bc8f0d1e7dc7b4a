#pragma once
// PrototypeSettings: which art prototype to run and its fields: the block mover's grid, threshold and held colours,
// the child shown first (from 1), the floor build-up's timing; and, for a picture instead of a window, how many
// seconds of play to wait before the one picture is taken.
#include "debug/prototype/BlockMover.h"
#include "debug/prototype/FloorManager.h"

#include <optional>

namespace Game::Dev {

enum class PrototypeKind { Blocks, Children, Floors };

struct PrototypeSettings {
    PrototypeKind Kind = PrototypeKind::Blocks;
    BlockMover::Settings Block;
    int Child = 1;
    FloorManager::Settings Floors;
    std::optional<double> PictureAfter;
};

// The held colours and curves the prototypes open with.
PrototypeSettings DefaultPrototypeSettings(PrototypeKind kind);

} // namespace Game::Dev
