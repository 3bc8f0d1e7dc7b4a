// Every stage the game ships opens in the editor and saves again as the same puzzle, and four quarter turns give
// it back.
#include "editor/EditorFixture.h"
#include "editor/Transformer.h"

#include <algorithm>
#include <tuple>

namespace Testing {
namespace {

namespace M = Game::Master;

// A puzzle as a comparable whole: the order in which rooms, cells and entrances are listed is the editor's to
// choose, so every list is sorted; names and markers sit where they sit, to a hair.
struct Puzzle {
    std::vector<std::vector<std::tuple<int, int, int, int, int, int, int, int>>> rooms, decoys;
    std::vector<std::tuple<std::string, int, int, int, float, float>> names;
    std::vector<std::tuple<int, int, int, int>> gimmicks;
    std::vector<std::tuple<int, int, int>> entrances;
    std::vector<std::tuple<int, int, int>> locks;
    bool operator==(const Puzzle&) const = default;
};

int Hair(float v) { return static_cast<int>(std::lround(v * 100)); }

void Add(const M::BlockMaster& block, decltype(Puzzle::rooms)& rooms, Puzzle& puzzle) {
    auto& cells = rooms.emplace_back();
    for (const M::BlockCellMaster& c : *block.Cells)
        cells.emplace_back(c.I, c.J, c.Up, c.Right, c.Down, c.Left, c.Diagonal, c.Round);
    std::sort(cells.begin(), cells.end());
    if (block.BlockName)
        puzzle.names.emplace_back(block.BlockName->Name.value_or(""), Hair(block.BlockName->Position.x),
                                  Hair(block.BlockName->Position.z), ((block.BlockName->Rotation % 360) + 360) % 360,
                                  block.BlockName->Width, block.BlockName->Height);
    if (block.Gimmicks)
        for (const M::GimmickMaster& g : *block.Gimmicks) {
            // The board places boxes and secret names by their room, not by their stored place.
            const bool placed = g.Type == 2 || g.Type == 3;
            puzzle.gimmicks.emplace_back(g.Type, g.Param, placed ? 0 : Hair(g.Position.x),
                                         placed ? 0 : Hair(g.Position.z));
        }
}

Puzzle Of(const M::LevelMaster& level) {
    Puzzle puzzle;
    for (const M::BlockMaster& block : *level.Blocks)
        Add(block, puzzle.rooms, puzzle);
    for (const M::BlockMaster& block : *level.FakeBlocks)
        Add(block, puzzle.decoys, puzzle);
    int kind = 0;
    for (const auto* list : {&level.Entrances, &level.EntranceInsideLs, &level.EntranceInsideRs}) {
        for (const M::EntranceMaster& e : **list)
            puzzle.entrances.emplace_back(kind * 1000 + e.I, e.J, static_cast<int>(e.Direction));
        ++kind;
    }
    for (const M::GridLockMaster& lock : *level.GridLocks)
        for (const M::GridLockCellMaster& c : *lock.Cells)
            puzzle.locks.emplace_back(lock.Count, c.I, c.J);
    for (auto* list : {&puzzle.rooms, &puzzle.decoys})
        std::sort(list->begin(), list->end());
    std::sort(puzzle.names.begin(), puzzle.names.end());
    std::sort(puzzle.gimmicks.begin(), puzzle.gimmicks.end());
    std::sort(puzzle.entrances.begin(), puzzle.entrances.end());
    std::sort(puzzle.locks.begin(), puzzle.locks.end());
    return puzzle;
}

std::vector<fs::path> StageFiles() {
    std::vector<fs::path> stages;
    for (const auto& entry : fs::directory_iterator(SourceAssets() / "Levels" / "Stages"))
        if (entry.path().extension() == ".bytes")
            stages.push_back(entry.path());
    std::sort(stages.begin(), stages.end());
    return stages;
}

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PLIMVOKE_SANITIZED 1
#endif
#endif
// The sanitizers take every twentieth stage; the release build all of them.
#ifdef PLIMVOKE_SANITIZED
constexpr std::size_t Stride = 20;
#else
constexpr std::size_t Stride = 1;
#endif

class ShippedStages : public EditorFixture {};

TEST_F(ShippedStages, OpenAndSaveAsTheSamePuzzleAndComeBackAfterFourQuarterTurns) {
    Start();
    auto& transformer = *Engine::SceneManager::FindObjectOfType<StageEdit::Transformer>();
    const std::vector<fs::path> stages = StageFiles();
    ASSERT_GT(stages.size(), 100u);
    for (std::size_t k = 0; k < stages.size(); k += Stride) {
        SCOPED_TRACE(stages[k].filename().string());
        const M::LevelMaster shipped = M::DecodeLevelMaster(ReadBytes(stages[k]));
        ASSERT_TRUE(Panel().Open(stages[k])) << Panel().Message();
        const std::optional<M::LevelMaster> saved = Modes().ConvertToMaster();
        ASSERT_TRUE(saved);
        EXPECT_EQ(Of(*saved), Of(shipped));
        for (int turn = 0; turn < 4; ++turn)
            ASSERT_TRUE(transformer.Rotate90());
        EXPECT_EQ(Of(*Modes().ConvertToMaster()), Of(shipped));
        Frames(1);
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace
} // namespace Testing
