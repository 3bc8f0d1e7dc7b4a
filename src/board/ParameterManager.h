#pragma once
// ParameterManager: the game scene's colour tables, loaded once when the component wakes.
// Board pieces read them at each use through Colors(): the awake manager's tables, or the defaults when none is
// awake (tools and tests that build boards alone).
#include "board/Parameters.h"
#include "data/singleton/SingletonComponent.h"

namespace Game {

class ParameterManager : public SingletonComponent<ParameterManager> {
public:
    const Parameters::Color& Color() const { return _color; }
    const Parameters::BlockColor& BlockColor() const { return _blockColor; }

    static const Parameters::Color& Colors();
    static const Parameters::BlockColor& BlockColors();

protected:
    void Awake() override;

private:
    Parameters::Color _color;
    Parameters::BlockColor _blockColor;
};

} // namespace Game
