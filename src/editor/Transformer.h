#pragma once
// Transformer: whole-level changes through the editor's IConvertable. FitIJ re-lays the drawing as its record
// places it; Rotate90 turns the level a quarter turn clockwise (LevelTurn) and moves its rooms back to (0, 0), so
// the play-test can build it and the drawing stays in view. Without a level there is nothing to do.
#include "editor/IConvertable.h"
#include "engine/scene/Component.h"

namespace StageEdit {

class Transformer : public Engine::Component {
public:
    explicit Transformer(IConvertable& convertable) : _convertable(&convertable) {}

    IConvertable& Convertable() const { return *_convertable; }
    void FitIJ();
    // False when there was no level to turn.
    bool Rotate90();

private:
    // The mode switch that owns this component lives as long as it does.
    IConvertable* _convertable;
};

// The same transforms under the name the editor scene has always given its second copy.
class GimmickRemover : public Transformer {
public:
    using Transformer::Transformer;
};

} // namespace StageEdit
