// The game registers the board's templates before the engine starts, and every start forgets the materials; the
// board must still be drawn with its own (flat ink, unlit tray, see-through lift shadow), not the plain default.
#include "BoardFixture.h"

namespace Testing {
namespace {

using BoardMaterials = BoardFixture;

TEST_F(BoardMaterials, ComeBackWhenAStartOfTheEngineForgotThem) {
    Engine::Materials::Clear();
    MakeGrid(Plot(2, 1));
    MakeBlock({Room(0, 0)});
    for (const char* name : {"BlockEdge", "Floor", "GridBase", "TrayCard", "LiftShadow"})
        EXPECT_TRUE(Engine::Materials::Exists(name)) << name;
    EXPECT_TRUE(Engine::Materials::Get("LiftShadow").transparent);
    EXPECT_FALSE(Engine::Materials::Get("BlockEdge").castsShadows);
}

} // namespace
} // namespace Testing
