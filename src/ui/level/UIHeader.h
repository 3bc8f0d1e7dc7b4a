#pragma once
// UIHeader: the header of the basic game, the level's name with the stage gauge between the settings and hint
// buttons. The level flow shows it when "timelimit" is not 1 and "lvptn" is neither 17 nor 18 (LevelHeader.h
// tells what it shares with the timed and paint header).
#include "ui/SortingOrder.h"
#include "ui/level/LevelHeader.h"

namespace Game::UI {

class UIHeader : public LevelHeader<UIHeader> {
public:
    static constexpr const char* ScreenName = "UIHeader";
    static constexpr int ScreenOrder = SortingOrder::Hud;

    using Layout = HeaderParts;
    static Layout Build(Engine::GameObject& screen);

    explicit UIHeader(const Layout& layout) : LevelHeader(layout) {}

    void Show(GameMode mode, int level, bool bHard) { ShowLevel(mode, level, bHard); }
};

} // namespace Game::UI

namespace Game::UI {
extern template class LevelHeader<UIHeader>;
} // namespace Game::UI
