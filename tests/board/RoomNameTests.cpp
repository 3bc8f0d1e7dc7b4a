// Room names stay on their room's floor at every tray scale, clear of walls, door sockets and badges, in every
// language, and read upright only in a room one square wide. The text is laid out as the label lays it out, so a name
// that would cross a wall or slip under a badge shows here as a rectangle leaving the floor.
#include "BoardFixture.h"
#include "board/gimmicks/BlockBomb.h"
#include "board/gimmicks/BlockCounter.h"
#include "board/templates/OpenFloor.h"
#include "board/templates/RoomNameShortForms.h"
#include "data/localization/LocalizationManager.h"
#include "engine/assets/AssetStore.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/MeshRenderer.h"
#include "support/Folders.h"
#include "support/RoomNameTable.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace Testing {
namespace {

enum class Badge { None, Lock, Bomb };

class RoomNames : public BoardFixture {
protected:
    Game::Block& Room(const std::vector<CellPlan>& cells, const std::string& name, glm::vec3 at, float yaw = 0) {
        MakeGrid(Plot(4, 4));
        Game::Block& block = MakeBlock(cells);
        Engine::GameObject& label = Game::PrefabMap::Create(prefabs.BlockNamePrefab, &block.Transform(), at);
        label.Transform().SetEulerAngles({0, yaw, 0});
        auto& blockName = *label.GetComponent<Game::BlockName>();
        blockName.Set(name);
        blockName.SetSize(1.8f, 0.45f);
        block.SetBlockName(blockName);
        return block;
    }

    void Add(Game::Block& block, Badge badge, glm::vec3 at) {
        if (badge == Badge::Lock) {
            auto& lock =
                *Game::PrefabMap::Create(prefabs.BlockLock, &block.Transform(), at).GetComponent<Game::BlockLock>();
            lock.SetCount(2);
            block.SetLock(2, lock);
        } else if (badge == Badge::Bomb) {
            auto& bomb = *Game::PrefabMap::Create(prefabs.BlockBombPrefab, &block.Transform(), at)
                              .GetComponent<Game::BlockBomb>();
            bomb.SetTime(45, false);
            block.SetBomb(45, bomb);
        }
    }

    // The rectangle the name's letters cover, in world x and z: min and max corners.
    static std::pair<glm::vec2, glm::vec2> Letters(const Game::Block& block) {
        const Game::BlockName& name = *block.BlockNameObject();
        const Engine::Label& label = *name.GameObject().GetComponentInChildren<Engine::Label>();
        const Engine::Transform& box = *label.Transform().Parent();
        const glm::vec2 size = box.GameObject().GetComponent<Engine::RectTransform>()->SizeDelta();
        const glm::vec2 extent = Engine::LayOutText(label.Text(), label.Style(), size, 2).extent;
        const float toWorld = box.LossyScale().x;
        const glm::vec3 centre = box.Position();
        const bool upright = std::abs(name.Transform().EulerAngles().y - 270) < 1;
        const glm::vec2 half = 0.5f * toWorld * (upright ? glm::vec2(extent.y, extent.x) : extent);
        return {glm::vec2(centre.x, centre.z) - half, glm::vec2(centre.x, centre.z) + half};
    }

    // On a full square of the room, at least half a wall's thickness from its edge.
    static bool OnFloor(const Game::Block& block, glm::vec2 p) {
        const float cell = block.Transform().LossyScale().x;
        const float reach = (0.5f - 0.065f) * cell;
        for (const Game::BlockCell* c : block.BlockCells()) {
            const glm::vec2 d = p - glm::vec2(c->Position().x, c->Position().z);
            if (std::abs(d.x) <= 0.5f * cell + 1e-4f && std::abs(d.y) <= 0.5f * cell + 1e-4f) {
                // Inner sides between two squares of the room are open; outer ones are walls.
                const bool nearWall = (std::abs(d.x) > reach && !Neighbour(block, c, d.x > 0 ? 1 : -1, 0)) ||
                                      (std::abs(d.y) > reach && !Neighbour(block, c, 0, d.y > 0 ? 1 : -1));
                if (!nearWall)
                    return true;
            }
        }
        return false;
    }

    static bool Neighbour(const Game::Block& block, const Game::BlockCell* c, int dx, int dz) {
        const float cell = block.Transform().LossyScale().x;
        const glm::vec3 want = c->Position() + cell * glm::vec3(dx, 0, dz);
        for (const Game::BlockCell* other : block.BlockCells())
            if (glm::distance(other->Position(), want) < 0.1f * cell)
                return true;
        return false;
    }

    // The world x-z box of everything a badge draws.
    static std::pair<glm::vec2, glm::vec2> Drawn(const Engine::GameObject& badge) {
        Engine::Bounds all{glm::vec3(1e9f), glm::vec3(-1e9f)};
        for (const Engine::MeshRenderer* r : badge.GetComponentsInChildren<Engine::MeshRenderer>())
            all.Encapsulate(r->Mesh()->LocalBounds().Transformed(r->Transform().LocalToWorld()));
        return {{all.min.x, all.min.z}, {all.max.x, all.max.z}};
    }

    // Inside the dashed quarter disc of an inside door's socket: hinged 0.3 left of the side's middle, sweeping
    // into the room. Sides turn a quarter clockwise from Up (+z) seen from above.
    static bool OnSocket(const Game::Block& block, glm::vec2 p) {
        const float cell = block.Transform().LossyScale().x;
        const auto turned = [](glm::vec2 v, Game::Direction side) {
            for (int k = 0; k < static_cast<int>(side); ++k)
                v = {v.y, -v.x};
            return v;
        };
        for (const Game::BlockCell* c : block.BlockCells())
            for (Game::Direction side : Game::DirectionUtils::Directions) {
                if (!c->HasDoorInside(side))
                    continue;
                const glm::vec2 hinge = glm::vec2(c->Position().x, c->Position().z) + cell * turned({0.3f, 0.5f}, side);
                const glm::vec2 d = p - hinge;
                if (glm::length(d) < 0.6f * cell && glm::dot(d, turned({-1, 0}, side)) > 0 &&
                    glm::dot(d, turned({0, -1}, side)) > 0)
                    return true;
            }
        return false;
    }

    // Whether p lies on a square of the room or of any other room, its outside doors' leaves included.
    bool OnARoom(glm::vec2 p, const Game::Block& self) const {
        for (const Game::Block* block : blocks) {
            const float cell = block->Transform().LossyScale().x;
            const float reach = (block == &self ? 0.5f : 1.0f) * cell;
            for (const Game::BlockCell* c : block->BlockCells())
                if (std::abs(p.x - c->Position().x) <= reach && std::abs(p.y - c->Position().z) <= reach)
                    return true;
        }
        return false;
    }

    // Whether p lies where one of the room's outside doors swings out: half a cell beyond its wall.
    static bool OnDoorLeaf(const Game::Block& block, glm::vec2 p) {
        const float cell = block.Transform().LossyScale().x;
        for (const Game::BlockCell* c : block.BlockCells())
            for (Game::Direction side : Game::DirectionUtils::Directions) {
                if (!c->HasDoorOutside(side))
                    continue;
                const glm::vec2 out = Game::OpenFloor::Turned({0, 1}, side);
                const glm::vec2 d = p - glm::vec2(c->Position().x, c->Position().z) - 0.5f * cell * out;
                const float beyond = glm::dot(d, out);
                if (beyond >= 0 && beyond <= 0.5f * cell &&
                    std::abs(glm::dot(d, glm::vec2(out.y, -out.x))) <= 0.5f * cell)
                    return true;
            }
        return false;
    }

    // The name reads: at no less than 0.7 of a full-size name on a room at full scale (capitals of about nine
    // pixels at 540 by 960), on the room's floor or, in the tray, wholly beside it and every other room, and clear
    // of its sockets and badges.
    void ExpectFits(const Game::Block& block, const std::string& what) {
        const auto [low, high] = Letters(block);
        const Engine::Label& label = *block.BlockNameObject()->GameObject().GetComponentInChildren<Engine::Label>();
        Engine::TextStyle natural = label.Style();
        natural.shrinkToFit = false;
        const float full = Engine::LayOutText(label.Text(), natural, glm::vec2(10000), 2).extent.y * 0.01f;
        const bool upright = std::abs(block.BlockNameObject()->Transform().EulerAngles().y - 270) < 1;
        const float shown = upright ? high.x - low.x : high.y - low.y;
        const auto lines = static_cast<float>(std::count(label.Text().begin(), label.Text().end(), '\n') + 1);
        // Characters fill their line higher than capitals, so they reach that height at a smaller share.
        const float least = (Game::InCharacters(label.Text()) ? 0.85f : 1.0f) * 0.7f;
        EXPECT_GE(shown / lines, 0.99f * least * full) << what << ": " << label.Text() << " is too small to read";

        for (float u = 0; u <= 1.001f; u += 0.1f)
            for (float v = 0; v <= 1.001f; v += 0.25f) {
                const glm::vec2 p = glm::mix(low, high, glm::vec2(u, v));
                EXPECT_FALSE(OnSocket(block, p)) << what << ": letters cross a door's socket at " << p.x << ", " << p.y;
            }
        const bool beside = !OnARoom(0.5f * (low + high), block);
        if (beside)
            EXPECT_LT(block.Transform().LossyScale().x, 1) << what << ": a name leaves its room on the board";
        for (float u : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f})
            for (float v : {0.0f, 0.5f, 1.0f}) {
                const glm::vec2 p = glm::mix(low, high, glm::vec2(u, v));
                if (beside)
                    EXPECT_FALSE(OnARoom(p, block))
                        << what << ": the name beside its room runs onto one at " << p.x << ", " << p.y;
                else
                    EXPECT_TRUE(OnFloor(block, p)) << what << ": letters leave the floor at " << p.x << ", " << p.y;
            }
        for (const Engine::Transform* child : block.Transform().Children()) {
            const Engine::GameObject& object = child->GameObject();
            if (!object.GetComponent<Game::BlockLock>() && !object.GetComponent<Game::BlockBomb>())
                continue;
            const auto [bl, bh] = Drawn(object);
            const bool apart = high.x <= bl.x || bh.x <= low.x || high.y <= bl.y || bh.y <= low.y;
            EXPECT_TRUE(apart) << what << ": the name runs under its badge";
        }
        // One character at the least size is a fifth of a square wide.
        EXPECT_GT(high.x - low.x, 0.15f * block.Transform().LossyScale().x) << what << ": no name to read";
    }
};

TEST_F(RoomNames, StayOnTheFloorAndClearOfBadgesAtEveryTrayScale) {
    const auto W = S::Wall;
    const auto N = S::None;
    const std::vector<CellPlan> square = {Testing::Room(0, 0, N, N, W, W), Testing::Room(1, 0, N, W, W, N),
                                          Testing::Room(0, 1, W, N, N, W), Testing::Room(1, 1, W, S::DoorInside, N, N)};
    const std::vector<CellPlan> row = {Testing::Room(0, 0, W, N, W, W), Testing::Room(1, 0, W, N, W, N),
                                       Testing::Room(2, 0, W, W, W, N)};
    const struct {
        const char* name;
        const std::vector<CellPlan>* cells;
        glm::vec3 label;
        Badge badge;
        glm::vec3 badgeAt;
    } rooms[] = {
        {"Bedroom", &square, {1, 0, 1}, Badge::None, {}},                      // a socket in the upper right
        {"Bath", &square, {1, 0, 0.7f}, Badge::Lock, {0.5f, 0, 0.9f}},         // the lock just above the name
        {"Study", &square, {1, 0, 0.7f}, Badge::Bomb, {0.75f, 0, 1.0f}},       // the bomb over the name's middle
        {"Living Room", &row, {1.5f, 0, 0.5f}, Badge::None, {}},               // two words in one long row
        {"Conservatory", &row, {1.5f, 0, 0.5f}, Badge::Lock, {1.5f, 0, 0.5f}}, // a long word round a badge
    };
    for (const auto& room : rooms)
        for (float scale : {1.0f, 0.78f, 0.52f}) {
            SetUp();
            Game::Block& block = Room(*room.cells, room.name, room.label);
            Add(block, room.badge, block.Position() + room.badgeAt);
            block.Transform().SetLocalScale(glm::vec3(scale));
            Frames(2);
            ExpectFits(block, std::string(room.name) + " at " + std::to_string(scale));
            TearDown();
        }
}

// The names of the block-name table: language code to English name to name.
Testing::RoomNames NameTable() {
    std::ifstream file(Testing::ShippedAssets() / "Localization/BlockNameText.txt");
    return Testing::ReadRoomNameTable(file);
}

VerdiloxTeamQuil::SystemLanguage LanguageOfCode(const std::string& code) {
    using VerdiloxTeamQuil::SystemLanguage;
    for (int k = 0; k < static_cast<int>(SystemLanguage::Unknown); ++k)
        if (VerdiloxTeamQuil::LocalizationManager::Code(static_cast<SystemLanguage>(k)) == code)
            return static_cast<SystemLanguage>(k);
    return SystemLanguage::Unknown;
}

// The game's own tables, in one language at a time, for as long as it lives; then English and the assets before.
class ShippedTables {
public:
    ShippedTables() : _root(Engine::Assets::Root()) { Engine::Assets::SetRoot(Testing::ShippedAssets()); }
    ~ShippedTables() {
        VerdiloxTeamQuil::LocalizationManager::ResetInstance();
        VerdiloxTeamQuil::LocalizationManager::SetDeviceLanguage(VerdiloxTeamQuil::SystemLanguage::English);
        Engine::Assets::SetRoot(_root);
    }
    ShippedTables(const ShippedTables&) = delete;
    ShippedTables& operator=(const ShippedTables&) = delete;

    void Use(VerdiloxTeamQuil::SystemLanguage language) {
        VerdiloxTeamQuil::LocalizationManager::ResetInstance();
        VerdiloxTeamQuil::LocalizationManager::SetDeviceLanguage(language);
        VerdiloxTeamQuil::LocalizationManager::Instance().Initialize();
    }

private:
    std::filesystem::path _root;
};

TEST_F(RoomNames, NamesBesideADoorKeepOffItsSocketInEveryLanguage) {
    const auto W = S::Wall;
    const auto I = S::DoorInside;
    const auto N = S::None;
    // Columns of three squares, read upright, with a socket at an end and at a side of where the name would sit.
    const struct {
        const char* name;
        std::vector<CellPlan> cells;
        glm::vec3 label;
        float yaw;
    } rooms[] = {
        {"Bathroom",
         {Testing::Room(0, 0, N, W, I, W), Testing::Room(0, 1, N, W, N, W), Testing::Room(0, 2, W, W, N, W)},
         {0.5f, 0, 1.5f},
         270},
        {"Kitchen",
         {Testing::Room(0, 0, N, W, W, W), Testing::Room(0, 1, N, I, N, W), Testing::Room(0, 2, W, W, N, W)},
         {0.5f, 0, 1.5f},
         270},
    };
    const auto table = NameTable();
    ASSERT_EQ(table.size(), 11u);
    for (const auto& room : rooms)
        for (const auto& [language, names] : table)
            for (float scale : {1.0f, 0.78f}) {
                SetUp();
                Game::Block& block = Room(room.cells, names.at(room.name), room.label, room.yaw);
                block.BlockNameObject()->GameObject().GetComponentInChildren<Engine::Label>()->SetLanguage(language);
                block.Transform().SetLocalScale(glm::vec3(scale));
                Frames(2);
                ExpectFits(block, names.at(room.name) + " (" + language + ") at " + std::to_string(scale));
                TearDown();
            }
}

// A room too small for its name at a readable size shows it shortened, and one that holds no form of it at that
// size (a square behind a socket, a half square) shows it beside the room in the tray, never at a few pixels and
// never over a socket: in letters and, with the game's own tables, in characters, and with a neighbour or a door
// of its own where the name would go.
TEST_F(RoomNames, SmallRoomsShortenOrMoveTheirNameRatherThanShrinkItPastReading) {
    using VerdiloxTeamQuil::LocalizationManager;
    using VerdiloxTeamQuil::SystemLanguage;
    const auto W = S::Wall;
    const auto N = S::None;
    const std::vector<CellPlan> pair = {Testing::Room(0, 0, W, N, W, S::DoorInside), Testing::Room(1, 0, W, W, W, N)};
    const std::vector<CellPlan> one = {Testing::Room(0, 0, W, W, W, S::DoorInside)};
    const std::vector<CellPlan> half = {Testing::Room(0, 0, N, N, W, W, Game::Diagonal::DL)};
    const std::vector<CellPlan> halfWithDoor = {Testing::Room(0, 0, N, N, S::DoorOutside, W, Game::Diagonal::DL)};
    const struct {
        const char* key;
        SystemLanguage language;
        const std::vector<CellPlan>* cells;
        bool neighbourBelow;
    } rooms[] = {
        {"Bathroom", SystemLanguage::English, &pair, false},
        {"Living Room", SystemLanguage::English, &one, false},
        {"Closet", SystemLanguage::Japanese, &one, false},
        {"Kids Room", SystemLanguage::Japanese, &one, false},
        {"Toilet", SystemLanguage::ChineseSimplified, &one, false},
        {"Toilet", SystemLanguage::Korean, &one, false},
        {"Storage", SystemLanguage::English, &half, false},
        {"Storage", SystemLanguage::English, &half, true},
        {"Storage", SystemLanguage::English, &halfWithDoor, false},
    };
    ShippedTables tables;
    const auto table = NameTable();
    for (const auto& room : rooms)
        for (float scale : {1.0f, 0.78f, 0.52f}) {
            SetUp();
            tables.Use(room.language);
            const std::string language(LocalizationManager::Code(room.language));
            const glm::vec3 middle = room.cells == &pair ? glm::vec3(1, 0, 0.5f) : glm::vec3(0.4f, 0, 0.4f);
            Game::Block& block = Room(*room.cells, room.key, middle);
            auto& label = *block.BlockNameObject()->GameObject().GetComponentInChildren<Engine::Label>();
            label.SetLanguage(language);
            block.Transform().SetLocalScale(glm::vec3(scale));
            if (room.neighbourBelow) {
                // The next room of the tray, one slot away.
                Game::Block& next = MakeBlock({Testing::Room(0, 0), Testing::Room(1, 0)});
                next.Transform().SetLocalScale(glm::vec3(scale));
                next.SetPosition(block.Position() - glm::vec3(0, 0, 2 * scale));
            }
            Frames(2);
            const std::string name = table.at(language).at(room.key);
            const std::string what = name + " (" + language + ") at " + std::to_string(scale);
            ExpectFits(block, what);
            // The name itself, its short name from the table, or the name cut short.
            const std::string shown = label.Text();
            const std::string stem = shown.ends_with(".") ? shown.substr(0, shown.size() - 1) : shown;
            EXPECT_TRUE(name.starts_with(stem) || shown == block.BlockNameObject()->ShortText())
                << what << ": " << shown;
            TearDown();
        }
}

// The hardest room there is, one square with a door's socket in it, holds every name of the table in every
// language, shortened where it must be, on the board and in the tray.
TEST_F(RoomNames, EveryNameReadsInOneSquareWithASocketInEveryLanguage) {
    const std::vector<CellPlan> one = {Testing::Room(0, 0, S::Wall, S::Wall, S::Wall, S::DoorInside)};
    ShippedTables tables;
    for (const auto& [language, names] : NameTable()) {
        tables.Use(LanguageOfCode(language));
        for (const auto& [key, name] : names)
            for (float scale : {1.0f, 0.78f, 0.52f}) {
                SetUp();
                Game::Block& block = Room(one, key, glm::vec3(0.4f, 0, 0.4f));
                block.BlockNameObject()->GameObject().GetComponentInChildren<Engine::Label>()->SetLanguage(language);
                block.Transform().SetLocalScale(glm::vec3(scale));
                Frames(2);
                ExpectFits(block, name + " (" + language + ") at " + std::to_string(scale));
                TearDown();
            }
    }
}

// Every short name belongs to a room of the name table, in one of its languages, and is shorter than the name.
TEST(RoomNameShortForms, TheShortNameTableShortensRoomsOfTheNameTable) {
    std::ifstream file(Testing::ShippedAssets() / "Localization/BlockNameShortText.txt");
    const Testing::RoomNames shortNames = Testing::ReadRoomNameTable(file);
    const Testing::RoomNames names = NameTable();
    ASSERT_FALSE(shortNames.empty());
    for (const auto& [language, rooms] : shortNames) {
        ASSERT_TRUE(names.contains(language)) << language;
        for (const auto& [key, shortName] : rooms) {
            ASSERT_TRUE(names.at(language).contains(key)) << key << " (" << language << ")";
            if (!shortName.empty())
                EXPECT_LT(shortName.size(), names.at(language).at(key).size()) << shortName << " (" << language << ")";
        }
    }
}

// Short forms drop words from the end, then give the table's short name; a word in letters is abbreviated with
// a full stop, while a name in characters is never cut at an arbitrary character, only by whole runs of one script.
TEST(RoomNameShortForms, AbbreviateLettersAndShortenCharactersOnlyByWholeUnits) {
    const struct {
        const char* name;
        const char* shortName;
        std::vector<std::string> forms;
    } cases[] = {
        {"Living Room", "", {"Living Room", "Living", "Livi.", "Liv."}},
        {"Bath", "", {"Bath"}},
        {"Toilet", "WC", {"Toilet", "WC", "Toil.", "Toi."}},
        {"Гостиная", "", {"Гостиная", "Гостин.", "Гости.", "Гост.", "Гос."}},
        {"卫生间", "卫", {"卫生间", "卫"}},
        {"화장실", "", {"화장실"}},
        {"아이 방", "", {"아이 방", "아이"}},
        {"クローゼット", "CL", {"クローゼット", "CL"}},
        {"子ども部屋", "子供", {"子ども部屋", "子ども", "子供"}},
        {"庭", "", {"庭"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Game::RoomNameShortForms(c.name, c.shortName), c.forms) << c.name;
}

TEST_F(RoomNames, ReadUprightOnlyInARoomOneSquareWide) {
    const auto W = S::Wall;
    const auto N = S::None;
    // A square room and an upright column, each pinned and turned a quarter about its marker.
    const struct {
        const char* name;
        std::vector<CellPlan> cells;
        float labelYaw;
        glm::vec3 pin;
        float expectedYaw;
    } cases[] = {
        {"Porch",
         {Testing::Room(0, 0, N, N, W, W), Testing::Room(1, 0, N, W, W, N), Testing::Room(0, 1, W, N, N, W),
          Testing::Room(1, 1, W, W, N, N)},
         0,
         {1, 0, 1},
         0},
        {"Pantry",
         {Testing::Room(0, 0, N, W, W, W), Testing::Room(0, 1, N, W, N, W), Testing::Room(0, 2, W, W, N, W)},
         270,
         {0.5f, 0, 1.5f},
         0},
        {"Hall", {Testing::Room(0, 0, W, N, W, W), Testing::Room(1, 0, W, W, W, N)}, 0, {1, 0, 0.5f}, 270},
    };
    for (const auto& c : cases) {
        SetUp();
        Game::Block& block = Room(c.cells, c.name, glm::vec3(0.5f, 0, 0.5f), c.labelYaw);
        Game::PrefabMap::Create(prefabs.BlockRotationAxis, &block.Transform(), block.Position() + c.pin)
            .GetComponent<Game::BlockRotationAxis>()
            ->Setup(1);
        block.SetRotationAxis();
        block.Rotate(1);
        const float yaw = std::fmod(block.BlockNameObject()->Transform().EulerAngles().y + 360.0f, 360.0f);
        EXPECT_NEAR(yaw, c.expectedYaw, 0.01f) << c.name;
        TearDown();
    }
}

} // namespace
} // namespace Testing
