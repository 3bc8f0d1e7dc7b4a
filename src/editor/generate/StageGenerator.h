#pragma once
// StageGenerator: the first random generator. Fills an iSize x jSize rectangle with walled rooms grown from random
// free squares; no doors, entrances, shapes, names or gimmicks. Rooms that stay below blockSizeMin are dropped and
// leave holes, so the result need not cover the rectangle nor start at (0, 0): ShiftToOrigin (LevelOrigin.h) it
// before it is played or saved.
// The source is the caller's and is neither created nor seeded here; whatever else draws from it changes the stage.
// Misuse: blockSizeMax below blockSizeMin throws std::invalid_argument.
#include "data/master/LevelMaster.h"
#include "editor/generate/GeneratorRandom.h"

namespace StageEdit {

class StageGenerator {
public:
    explicit StageGenerator(GeneratorRandom& random) : _random(random) {}

    Game::Master::LevelMaster Generate(int iSize, int jSize, int blockSizeMin, int blockSizeMax);

private:
    GeneratorRandom& _random;
};

} // namespace StageEdit
