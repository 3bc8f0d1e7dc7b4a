// The levels that ship, judged by the rule book: every stage of the road and the daily lists is built from its
// file, laid out in the tray for a spread of seeds and as the game lays it out, and played to the end by turning
// each pinned room and dragging each room to its place; then every room, judged where it stands with all the
// others around it, fits, so every door meets its counterpart. The lists are checked against the rules a program
// can judge: size, one way in, no floor plan twice, gimmick counts, and where each pattern teaches what.
#include "BoardFixture.h"
#include "StageSolutions.h"
#include "board/BoardView.h"
#include "board/GameLayout.h"
#include "board/StageBuilder.h"
#include "data/master/LevelListMasterJson.h"
#include "data/master/LevelMasterCodec.h"
#include "engine/assets/AssetStore.h"
#include "support/Folders.h"

#include <algorithm>
#include <filesystem>
#include <glm/glm.hpp>
#include <map>
#include <optional>
#include <set>

namespace Testing {
namespace {

const std::filesystem::path AssetFolder = Testing::ShippedAssets();

Game::Master::LevelListMasterJson ListFile(const std::string& file) {
    const auto text = Engine::Assets::LoadText("Assets/_Game/Levels/LevelList/" + file + ".txt");
    EXPECT_TRUE(text) << "no level list " << file;
    return Game::Master::LevelListMasterJson::Parse(text.value_or("{}"));
}

Game::Master::LevelListMasterJson List(const std::string& pattern) { return ListFile("LevelList_" + pattern); }

// Under the sanitizers a stage costs two hundred times as much, so there every twentieth level is played and
// solved and a spread of seeds laid out; the release build does them all.
#if __has_feature(address_sanitizer)
constexpr std::size_t LevelStride = 20;
constexpr int SeedStride = 97;
#else
constexpr std::size_t LevelStride = 1;
constexpr int SeedStride = 1;
#endif

class ShippedLevels : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        Engine::Assets::SetRoot(AssetFolder);
    }

    // Lays the stage out for every seed a player meets, the level numbers 1 to 1,000 (lists loop), each without
    // the finest lattice, which is left as room to spare; then for its own level.
    Game::Stage& BuildAndLayOut(const std::string& stageName, int level, bool tutorial) {
        Game::Stage& stage = Game::StageBuilder::Build(Game::StageLoader::Load(stageName), stageName, true);
        Game::GameLayout& layout = MakeLayout();
        const auto& finest = Game::GameLayout::BlockSizeCandidates().back();
        if (!tutorial)
            for (int seed = 1; seed <= 1000; seed += SeedStride) {
                try {
                    layout.Setup(stage, seed, false);
                } catch (const std::runtime_error& e) {
                    ADD_FAILURE() << "the tray cannot take it for seed " << seed;
                    break;
                }
                EXPECT_NE(layout.LastLayout()->SizeI(), finest.sizeI) << "no room to spare for seed " << seed;
            }
        lines.clear(); // a layout notes its lattice every time
        layout.Setup(stage, level, tutorial);
        return stage;
    }

    // A grid lock keeps the room's own place shut until enough rooms are fixed.
    static bool PlaceIsLocked(Game::Stage& stage, const Game::Block& block) {
        const Game::Coordinate base = stage.GetCorrectBaseCoord(block);
        return std::any_of(block.BlockCells().begin(), block.BlockCells().end(), [&](const Game::BlockCell* cell) {
            const Game::GridCell* square = stage.Grid().GetGridCell(base + cell->LocalCoordinate());
            return square && square->IsLock();
        });
    }

    // Turns every pinned room right, then drags every room that may move to its place until none is left; locks
    // and boxes open as rooms are fixed, a box after its pop.
    void Solve(Game::Stage& stage) {
        for (Game::Block* block : stage.BlockCollection().Blocks())
            if (block->HasRotationAxis() && !block->IsRotationCorrect()) {
                block->PrepareRotate();
                block->Rotate(block->GetClockwiseRotationCountToCorrect());
                block->SwitchFix(true, false);
            }
        for (bool progress = true; progress;) {
            progress = false;
            for (Game::Block* block : stage.BlockCollection().Blocks()) {
                if (block->IsFixed() || block->IsFake() || block->IsLock() || block->IsBox() ||
                    PlaceIsLocked(stage, *block))
                    continue;
                Drag(stage, *block, stage.GetCorrectBaseCoord(*block));
                EXPECT_TRUE(block->IsFixed()) << "a room does not fit its own place";
                Frame();
                progress = progress || block->IsFixed();
            }
        }
    }

    // Each room judged in place against all the others: a door without its counterpart is an error.
    void ExpectEveryDoorMet(Game::Stage& stage) {
        for (Game::Block* block : stage.BlockCollection().Blocks()) {
            if (block->IsFake())
                continue;           // a decoy stays in the tray
            block->PrepareRotate(); // lifts the room's own claim on its cells without moving it
            const auto verdict =
                Game::BlockControlHelper::CanPut(*block, stage.Grid(), stage.BlockCollection(), stage.NoDoorMode());
            EXPECT_TRUE(verdict.Fits()) << verdict.errors.size() << " doors unmet in "
                                        << block->BlockNameObject()->OriginalName();
            block->SwitchFix(true, false);
        }
    }
};

TEST_F(ShippedLevels, EveryStageIsSolvedByDraggingEachRoomToItsPlace) {
    // The road holds every stage of the other patterns; the daily lists hold their own.
    for (const char* file : {"LevelList_12", "DailyChallengeLevelList_2", "DailyChallengeLevelList_3"}) {
        const auto list = ListFile(file);
        ASSERT_GE(list.Levels.size(), 3u);
        for (std::size_t level = 0; level < list.Levels.size(); level += LevelStride) {
            const auto& row = list.Levels[level];
            ASSERT_EQ(row.Times.size(), row.Stages.size());
            for (std::size_t k = 0; k < row.Stages.size(); ++k) {
                SCOPED_TRACE("stage " + row.Stages[k]);
                // Only the road's first stage is laid out for the drag tutorial.
                const bool tutorial = file == std::string("LevelList_12") && level == 0 && k == 0;
                Game::Stage& stage = BuildAndLayOut(row.Stages[k], static_cast<int>(level + 1), tutorial);
                EXPECT_GT(row.Times[k], 0);
                for (Game::Block* block : stage.BlockCollection().Blocks())
                    EXPECT_EQ(block->IsFixed(), block->HasRotationAxis())
                        << "every room but a pinned one starts in the tray";
                Solve(stage);
                EXPECT_TRUE(stage.IsAllFixed());
                ExpectEveryDoorMet(stage);
                stage.GameObject().Destroy();
                Frame();
            }
        }
    }
}

TEST_F(ShippedLevels, TheFirstLevelsTeachAndGrow) {
    const auto list = List("12");
    ASSERT_GE(list.Levels.size(), 3u);
    ASSERT_EQ(list.Levels[0].Stages.size(), 1u);
    Game::Stage& first = BuildAndLayOut(list.Levels[0].Stages[0], 1, true);
    EXPECT_EQ(first.BlockCollection().Blocks().size(), 3u) << "the drag tutorial watches exactly three rooms";
    first.GameObject().Destroy();
    Frame();
    for (std::size_t level : {1u, 2u}) {
        const auto& stages = list.Levels[level].Stages;
        ASSERT_EQ(stages.size(), 3u);
        std::size_t previous = 0;
        for (const std::string& name : stages) {
            const auto record = Game::Master::DecodeLevelMaster(Game::StageLoader::Load(name));
            std::size_t cells = 0;
            for (const auto& block : *record.Blocks)
                cells += block.Cells->size();
            EXPECT_GT(cells, previous) << name << " is no larger than the stage before it";
            previous = cells;
        }
    }
}

TEST_F(ShippedLevels, TheFallbackListPlaysTheSameRoadAndEachLevelRecordIsItsFirstStage) {
    const auto road = List("12");
    const auto fallback = List("1");
    ASSERT_EQ(road.Levels.size(), fallback.Levels.size());
    for (std::size_t level = 0; level < road.Levels.size(); ++level) {
        EXPECT_EQ(road.Levels[level].Stages, fallback.Levels[level].Stages);
        const auto record =
            Engine::Assets::LoadBytes("Assets/_Game/Levels/Levels/" + std::to_string(level + 1) + ".bytes");
        ASSERT_TRUE(record);
        const auto stage = Game::StageLoader::Load(road.Levels[level].Stages.front());
        EXPECT_TRUE(std::equal(stage.begin(), stage.end(), reinterpret_cast<const std::uint8_t*>(record->data()),
                               reinterpret_cast<const std::uint8_t*>(record->data() + record->size())));
    }
}

} // namespace
} // namespace Testing

namespace Testing {
namespace {

using Game::GimmickType;

// A stage's floor plan with its rooms numbered by first appearance, under each turn and mirror: the smallest is
// the plan's key, so a turned or mirrored copy has the same one.
std::string FloorKey(const Game::Master::LevelMaster& record) {
    std::map<std::pair<int, int>, int> rooms;
    int size = 0;
    for (std::size_t b = 0; b < record.Blocks->size(); ++b)
        for (const auto& cell : *(*record.Blocks)[b].Cells) {
            rooms[{cell.I, cell.J}] = static_cast<int>(b);
            size = std::max({size, cell.I + 1, cell.J + 1});
        }
    std::string best;
    for (int symmetry = 0; symmetry < 8; ++symmetry) {
        std::string key;
        std::map<int, char> names;
        for (int j = 0; j < size; ++j)
            for (int i = 0; i < size; ++i) {
                int si = (symmetry & 2) ? size - 1 - i : i;
                int sj = (symmetry & 4) ? size - 1 - j : j;
                if (symmetry & 1)
                    std::swap(si, sj);
                const auto found = rooms.find({si, sj});
                if (found == rooms.end()) {
                    key += '.';
                    continue;
                }
                names.try_emplace(found->second, static_cast<char>('a' + names.size()));
                key += names[found->second];
            }
        // Trailing empty rows and columns of a turned plan are not part of it.
        while (!key.empty() && key.back() == '.')
            key.pop_back();
        if (best.empty() || key < best)
            best = key;
    }
    return best;
}

int Count(const Game::Master::BlockMaster& block, GimmickType type) {
    return static_cast<int>(std::count_if(block.Gimmicks->begin(), block.Gimmicks->end(),
                                          [&](const auto& g) { return g.Type == static_cast<int>(type); }));
}

struct StageFacts {
    std::string Key;
    int Pins = 0;
    int Bombs = 0;
    int Boxes = 0;
    int Others = 0; // locks, bombs, secret names and pins
};

StageFacts Judge(const std::string& name) {
    SCOPED_TRACE("stage " + name);
    const auto record = Game::Master::DecodeLevelMaster(Game::StageLoader::Load(name));
    StageFacts facts{FloorKey(record)};
    int minI = 99, minJ = 99, maxI = -1, maxJ = -1;
    for (const auto& block : *record.Blocks) {
        for (const auto& cell : *block.Cells) {
            minI = std::min(minI, cell.I);
            minJ = std::min(minJ, cell.J);
            maxI = std::max(maxI, cell.I);
            maxJ = std::max(maxJ, cell.J);
        }
        facts.Pins += Count(block, GimmickType::RotationAxis);
        facts.Bombs += Count(block, GimmickType::Bomb);
        facts.Boxes += Count(block, GimmickType::Box);
        facts.Others += Count(block, GimmickType::Lock) + Count(block, GimmickType::Bomb) +
                        Count(block, GimmickType::SecretName) + Count(block, GimmickType::RotationAxis);
    }
    EXPECT_EQ(glm::ivec2(minI, minJ), glm::ivec2(0, 0)) << "a plan starts at (0, 0)";
    EXPECT_LT(std::max(maxI, maxJ), 8) << "a plan is no larger than 8x8";
    if (facts.Boxes > 0)
        EXPECT_EQ(facts.Others, 0) << "a box goes with no other gimmick";
    // A lock or box opens after rooms that can really be fixed first, more of them than pinned rooms.
    for (const auto& block : *record.Blocks)
        for (const auto& g : *block.Gimmicks)
            if (g.Type == static_cast<int>(GimmickType::Lock) || g.Type == static_cast<int>(GimmickType::Box)) {
                EXPECT_GT(g.Param, facts.Pins);
                EXPECT_LT(g.Param, static_cast<int>(record.Blocks->size()));
            }
    return facts;
}

// Where a pattern's flows expect its lessons, as (level, stage index), 1-based levels.
struct Road {
    const char* Pattern;
    std::pair<int, int> Hint;
    std::pair<int, int> Other;
    std::pair<int, int> FirstPin;
    std::pair<int, int> FirstBomb;
};

const std::string& StageAt(const Game::Master::LevelListMasterJson& list, std::pair<int, int> at) {
    return list.Levels.at(static_cast<std::size_t>(at.first - 1)).Stages.at(static_cast<std::size_t>(at.second));
}

TEST(ShippedRoad, EveryPatternPlaysTwoHundredCompactHomesThatNeverRepeat) {
    Engine::Assets::SetRoot(AssetFolder);
    const auto road = List("12");
    // The lessons' own stages are the road's: the hint on 2-3, the second lesson on 3-3.
    const std::string hint = StageAt(road, {2, 2});
    const std::string other = StageAt(road, {3, 2});
    for (const Road& expected :
         {Road{"1", {2, 2}, {3, 2}, {8, 0}, {66, 0}}, Road{"12", {2, 2}, {3, 2}, {8, 0}, {66, 0}},
          Road{"16", {3, 0}, {5, 0}, {8, 0}, {66, 0}}, Road{"17", {3, 0}, {5, 0}, {8, 0}, {66, 0}},
          Road{"18", {2, 2}, {3, 2}, {3, 0}, {26, 0}}}) {
        SCOPED_TRACE(std::string("pattern ") + expected.Pattern);
        const auto list = List(expected.Pattern);
        ASSERT_EQ(list.Levels.size(), 200u);
        EXPECT_EQ(StageAt(list, expected.Hint), hint);
        EXPECT_EQ(StageAt(list, expected.Other), other);
        std::set<std::string> plans;
        int hard = 0;
        std::optional<std::pair<int, int>> firstPin;
        std::optional<std::pair<int, int>> firstBomb;
        for (int level = 1; level <= 200; ++level) {
            const auto& row = list.Levels[static_cast<std::size_t>(level - 1)];
            hard += row.IsHard && level >= 10;
            ASSERT_EQ(row.Times.size(), row.Stages.size());
            for (std::size_t k = 0; k < row.Stages.size(); ++k) {
                EXPECT_GT(row.Times[k], 0);
                const StageFacts facts = Judge(row.Stages[k]);
                EXPECT_TRUE(plans.insert(facts.Key).second) << row.Stages[k] << ": the floor plan came before";
                if (facts.Pins > 0 && !firstPin)
                    firstPin = {level, static_cast<int>(k)};
                if (facts.Bombs > 0 && !firstBomb)
                    firstBomb = {level, static_cast<int>(k)};
            }
        }
        EXPECT_EQ(firstPin, expected.FirstPin) << "the first pinned room";
        EXPECT_EQ(firstBomb, expected.FirstBomb) << "the first bomb";
        // About one level in seven from level 10 on is hard.
        EXPECT_GE(hard, 191 / 10);
        EXPECT_LE(hard, 191 / 5);
    }
}

TEST(ShippedRoad, TheDailyChallengePlaysItsOwnStagesWithoutBombs) {
    Engine::Assets::SetRoot(AssetFolder);
    std::set<std::string> roadStages;
    for (const char* pattern : {"1", "12", "16", "17", "18"})
        for (const auto& row : List(pattern).Levels)
            roadStages.insert(row.Stages.begin(), row.Stages.end());
    std::set<std::string> roadPlans;
    for (const std::string& name : roadStages)
        roadPlans.insert(FloorKey(Game::Master::DecodeLevelMaster(Game::StageLoader::Load(name))));
    for (const char* pattern : {"1", "2", "3"}) {
        SCOPED_TRACE(std::string("daily pattern ") + pattern);
        const auto list = ListFile(std::string("DailyChallengeLevelList_") + pattern);
        ASSERT_EQ(list.Levels.size(), 62u);
        std::set<std::string> plans;
        for (const auto& row : list.Levels) {
            ASSERT_EQ(row.Stages.size(), 1u);
            ASSERT_EQ(row.Times.size(), 1u);
            EXPECT_GT(row.Times[0], 0);
            EXPECT_FALSE(row.IsHard);
            EXPECT_FALSE(roadStages.contains(row.Stages[0])) << row.Stages[0] << " is a stage of the road";
            const StageFacts facts = Judge(row.Stages[0]);
            EXPECT_EQ(facts.Bombs, 0) << row.Stages[0];
            EXPECT_TRUE(plans.insert(facts.Key).second) << row.Stages[0] << ": the floor plan came before";
            EXPECT_FALSE(roadPlans.contains(facts.Key)) << row.Stages[0] << ": the road has this floor plan";
        }
    }
}

} // namespace
} // namespace Testing

namespace Testing {
namespace {

std::set<std::string> AllStages() {
    std::set<std::string> names;
    for (const char* file : {"LevelList_1", "LevelList_12", "LevelList_16", "LevelList_17", "LevelList_18",
                             "DailyChallengeLevelList_1", "DailyChallengeLevelList_2", "DailyChallengeLevelList_3"})
        for (const auto& row : ListFile(file).Levels)
            names.insert(row.Stages.begin(), row.Stages.end());
    return names;
}

TEST(ShippedRoad, TheSolverFindsEveryStageSolvableMostlyOneWayAndNeverWithADecoy) {
    Engine::Assets::SetRoot(AssetFolder);
    int unique = 0;
    int counted = 0;
    std::size_t k = 0;
    for (const std::string& name : AllStages()) {
        if (k++ % LevelStride != 0)
            continue;
        ++counted;
        const auto count = CountSolutions(Game::Master::DecodeLevelMaster(Game::StageLoader::Load(name)), 4);
        EXPECT_GE(count.Solutions, 1) << name << " cannot be solved";
        EXPECT_EQ(count.WithDecoys, 0) << name << ": a decoy belongs to a solution";
        unique += count.Solutions == 1;
    }
    EXPECT_GE(unique * 5, counted * 4) << "at least four stages in five have one solution";
}

} // namespace
} // namespace Testing

namespace Testing {
namespace {

std::size_t Rooms(const std::string& name) {
    return Game::Master::DecodeLevelMaster(Game::StageLoader::Load(name)).Blocks->size();
}

// A level's stages never shrink towards its last, and nearly always its last is larger than its first; the
// breathers of the first levels may stay at four rooms throughout.
TEST(ShippedRoad, EveryLevelRisesToItsLastStage) {
    Engine::Assets::SetRoot(AssetFolder);
    for (const char* pattern : {"1", "12", "16", "17", "18"}) {
        const auto list = List(pattern);
        int rising = 0;
        int multi = 0;
        for (std::size_t level = 0; level < list.Levels.size(); ++level) {
            const auto& stages = list.Levels[level].Stages;
            for (std::size_t k = 0; k + 1 < stages.size(); ++k)
                EXPECT_LE(Rooms(stages[k]), Rooms(stages[k + 1]))
                    << "pattern " << pattern << ", level " << level + 1 << ": " << stages[k + 1] << " shrinks";
            multi += stages.size() > 1;
            rising += stages.size() > 1 && Rooms(stages.front()) < Rooms(stages.back());
        }
        EXPECT_GE(rising * 10, multi * 9) << "pattern " << pattern;
    }
}

} // namespace
} // namespace Testing

namespace Testing {
namespace {

using Game::Master::BlockMaster;
using Game::Master::LevelMaster;

// The level editor hands a marker (a name, a gimmick, a grid lock's counter) to every whole cell whose square
// reaches within three quarters of a square of it, so a marker a stage keeps must be claimed by its own room's
// cells and no other's, or the editor would read the stage back changed.
std::set<std::size_t> Claimers(const std::vector<const BlockMaster*>& blocks, glm::vec3 at) {
    std::set<std::size_t> found;
    for (std::size_t b = 0; b < blocks.size(); ++b)
        for (const auto& c : *blocks[b]->Cells)
            if (c.Diagonal == 0 && c.Round == 0 && std::abs(at.x - static_cast<float>(c.I)) <= 0.75f &&
                std::abs(at.z - static_cast<float>(c.J)) <= 0.75f && std::abs(at.y) <= 1.75f)
                found.insert(b);
    return found;
}

bool IsDecoyPlaced(const LevelMaster& record) {
    // Where the editor stores decoys: from the corner of their quarter, a square further out where the home
    // reaches column or row 7.
    if (record.FakeBlocks->empty())
        return true;
    glm::ivec2 lo(99), homeHi(-1);
    for (const auto& block : *record.FakeBlocks)
        for (const auto& c : *block.Cells)
            lo = glm::min(lo, glm::ivec2(c.I, c.J));
    for (const auto& block : *record.Blocks)
        for (const auto& c : *block.Cells)
            homeHi = glm::max(homeHi, glm::ivec2(c.I, c.J));
    const glm::ivec2 base(lo.x >= 8 ? 8 : 0, lo.y >= 8 ? 8 : 0);
    return (lo.x >= 8 || lo.y >= 8) && lo == base + glm::ivec2(homeHi.x >= 7, homeHi.y >= 7);
}

int GimmickCount(const BlockMaster& block, GimmickType type) {
    for (const auto& g : *block.Gimmicks)
        if (g.Type == static_cast<int>(type))
            return g.Param;
    return -1;
}

// Fixes rooms one by one as the counters allow, from the pinned ones: every room is reached when no counter asks
// for more rooms than can be fixed before it opens.
bool EveryCounterOpens(const LevelMaster& record) {
    const auto& blocks = *record.Blocks;
    std::vector<bool> fixed(blocks.size());
    int count = 0;
    for (std::size_t b = 0; b < blocks.size(); ++b)
        if (GimmickCount(blocks[b], GimmickType::RotationAxis) >= 0) {
            fixed[b] = true;
            ++count;
        }
    for (bool progress = true; progress;) {
        progress = false;
        for (std::size_t b = 0; b < blocks.size(); ++b) {
            if (fixed[b] || GimmickCount(blocks[b], GimmickType::Lock) > count ||
                GimmickCount(blocks[b], GimmickType::Box) > count)
                continue;
            const bool underLock =
                std::any_of(record.GridLocks->begin(), record.GridLocks->end(), [&](const auto& lock) {
                    return lock.Count > count &&
                           std::any_of(blocks[b].Cells->begin(), blocks[b].Cells->end(), [&](const auto& c) {
                               return std::any_of(lock.Cells->begin(), lock.Cells->end(),
                                                  [&](const auto& l) { return l.I == c.I && l.J == c.J; });
                           });
                });
            if (underLock)
                continue;
            fixed[b] = true;
            ++count;
            progress = true;
        }
    }
    return count == static_cast<int>(blocks.size());
}

void ExpectMarkersAtHome(const LevelMaster& record) {
    std::vector<const BlockMaster*> all;
    for (const auto* list : {&*record.Blocks, &*record.FakeBlocks})
        for (const auto& block : *list)
            all.push_back(&block);
    for (std::size_t b = 0; b < all.size(); ++b) {
        std::vector<glm::vec3> markers;
        if (all[b]->BlockName)
            markers.push_back(all[b]->BlockName->Position);
        else
            ADD_FAILURE() << "room " << b << " has no name";
        for (const auto& g : *all[b]->Gimmicks)
            markers.push_back(g.Position);
        for (glm::vec3 at : markers)
            EXPECT_EQ(Claimers(all, at), std::set<std::size_t>{b})
                << "the marker at " << at.x << "," << at.z << " of room " << b << " is not its own room's alone";
    }
}

void ExpectGridLocksWhole(const LevelMaster& record) {
    for (const auto& lock : *record.GridLocks) {
        const auto& cells = *lock.Cells;
        ASSERT_FALSE(cells.empty());
        auto in = [&](int i, int j) {
            return std::any_of(cells.begin(), cells.end(), [&](const auto& c) { return c.I == i && c.J == j; });
        };
        bool counterOnArea = false;
        for (const auto& c : cells) {
            EXPECT_EQ(c.Up, in(c.I, c.J + 1));
            EXPECT_EQ(c.Right, in(c.I + 1, c.J));
            EXPECT_EQ(c.Down, in(c.I, c.J - 1));
            EXPECT_EQ(c.Left, in(c.I - 1, c.J));
            counterOnArea |= std::abs(lock.Position.x - static_cast<float>(c.I)) <= 0.75f &&
                             std::abs(lock.Position.z - static_cast<float>(c.J)) <= 0.75f;
        }
        EXPECT_TRUE(counterOnArea) << "a grid lock's counter stands off its area";
        for (const auto& other : *record.GridLocks)
            if (&other != &lock)
                for (const auto& c : *other.Cells)
                    EXPECT_FALSE(std::abs(lock.Position.x - static_cast<float>(c.I)) <= 0.75f &&
                                 std::abs(lock.Position.z - static_cast<float>(c.J)) <= 0.75f)
                        << "a grid lock's counter reaches another lock";
    }
}

void ExpectOneWayInOffSharedSquares(const LevelMaster& record) {
    ASSERT_EQ(record.EntranceInsideLs->size(), record.EntranceInsideRs->size());
    EXPECT_EQ(record.Entrances->size() + record.EntranceInsideLs->size(), 1u) << "one way in";
    std::map<std::pair<int, int>, int> cellsOn;
    for (const auto& block : *record.Blocks)
        for (const auto& c : *block.Cells)
            ++cellsOn[{c.I, c.J}];
    for (const auto* list : {&*record.Entrances, &*record.EntranceInsideLs, &*record.EntranceInsideRs})
        for (const auto& e : *list)
            EXPECT_EQ(cellsOn[std::pair(e.I, e.J)], 1)
                << "a front door on a shared or empty square " << e.I << "," << e.J;
    for (std::size_t k = 0; k < record.EntranceInsideLs->size(); ++k) {
        const auto& l = (*record.EntranceInsideLs)[k];
        const auto& r = (*record.EntranceInsideRs)[k];
        EXPECT_EQ(l.Direction, r.Direction);
        EXPECT_EQ(Game::Coordinate(l.I, l.J).GetRightNeighbor(l.Direction), Game::Coordinate(r.I, r.J))
            << "the two halves of a wide front door stand side by side, the left one first";
    }
}

// A room never wraps round a court: along every row and column of the plan its squares run without a gap.
bool WrapsACourt(const BlockMaster& block) {
    std::map<int, std::set<int>> rows, columns;
    for (const auto& c : *block.Cells) {
        rows[c.J].insert(c.I);
        columns[c.I].insert(c.J);
    }
    for (const auto* lines : {&rows, &columns})
        for (const auto& [line, at] : *lines)
            if (*at.rbegin() - *at.begin() + 1 != static_cast<int>(at.size()))
                return true;
    return false;
}

TEST(ShippedRoad, EveryStageReadsBackInTheEditorAndItsCountersOpen) {
    Engine::Assets::SetRoot(AssetFolder);
    for (const std::string& name : AllStages()) {
        SCOPED_TRACE("stage " + name);
        const auto record = Game::Master::DecodeLevelMaster(Game::StageLoader::Load(name));
        ExpectMarkersAtHome(record);
        for (const auto& block : *record.Blocks)
            EXPECT_FALSE(WrapsACourt(block)) << block.BlockName->Name.value_or("") << " wraps round a court";
        ExpectGridLocksWhole(record);
        ExpectOneWayInOffSharedSquares(record);
        EXPECT_TRUE(IsDecoyPlaced(record)) << "decoys stand where the editor would not store them";
        EXPECT_TRUE(EveryCounterOpens(record)) << "a lock, box or grid lock waits for rooms that cannot be fixed";
        int pins = 0;
        for (const auto& block : *record.Blocks)
            pins += GimmickCount(block, GimmickType::RotationAxis) >= 0;
        for (const auto& lock : *record.GridLocks)
            EXPECT_GT(lock.Count, pins);
    }
}

} // namespace
} // namespace Testing
