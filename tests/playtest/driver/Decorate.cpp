/*
 * Plays the decorating side of the game by pointer until the houses are open and furnished, then
 * starts the game again on the same data folder and compares the home and the coins with what the
 * first run left. RunUntil drives both runs, one decision and one frame at a time. Within a frame
 * the Decorator reads the game state and the visible buttons, starts at most one gesture on its
 * Hand, and lets that gesture end before deciding again. Its decisions read the game's live
 * objects and savers, so the controller must exist before they are made. Problems gather in the
 * session, and the first one ends the run.
 */
#include "playtest/driver/Decorate.h"

#include "control/CameraSystem.h"
#include "control/InputController.h"
#include "data/Global.h"
#include "data/save/Savers.h"
#include "engine/core/Input.h"
#include "engine/scene/SceneManager.h"
#include "home/MyHouseGroup.h"
#include "home/MyHouseHelper.h"
#include "home/content/RoomShapes.h"
#include "home/rooms/MyHouseRoom.h"
#include "home/rooms/UpgradedProp.h"
#include "playtest/driver/ButtonRules.h"
#include "playtest/driver/Hand.h"
#include "playtest/driver/HomeSnapshot.h"
#include "playtest/driver/ScreenReader.h"
#include "ui/house/PropertyExtensionCell.h"
#include "ui/house/TodoUnlockHouseCell.h"
#include "ui/house/TodoUpgradeCell.h"
#include "ui/house/UIColorMode.h"
#include "ui/house/UIPropertyExtension.h"
#include "ui/house/UITodoList.h"
#include "ui/widgets/UILoading.h"

#include <algorithm>
#include <fmt/format.h>

namespace Playtest {
namespace {

using State = Game::GameController::State;
using Game::Coordinate;

Game::MyHouseHelper& Helper() { return Game::MyHouseHelper::Instance(); }
int Coins() { return Game::SaveData::CoinDataSaver::Instance().Data().Coin; }
const Game::SaveData::MyHouseData& HouseSave() { return Game::SaveData::MyHouseDataSaver::Instance().Data(); }

// Throws on an id the shape table lacks, because it returns a reference and its callers have no
// empty result to test.
const Game::HouseContent::RoomShape& ShapeOf(int blockId) {
    for (const Game::HouseContent::RoomShape& shape : Game::HouseContent::RoomShapes())
        if (shape.BlockId == blockId)
            return shape;
    throw std::runtime_error(fmt::format("room {} has no shape", blockId));
}

// A shape's cells are offsets, so the origin decides the answer: HomeSpot gives the cells a room
// should cover, its present spot the cells it covers now.
std::vector<Coordinate> CellsAt(const Game::HouseContent::RoomShape& shape, Coordinate origin) {
    std::vector<Coordinate> cells;
    for (const Coordinate cell : shape.Cells())
        cells.push_back(origin + cell);
    return cells;
}

// Every room the masters sell, by house.
std::vector<const Game::MyHouseHelper::RoomRow*> RoomsOf(int houseNum) {
    std::vector<const Game::MyHouseHelper::RoomRow*> rooms;
    // A shape with no master row is left out, so callers can use the returned pointers without
    // testing them.
    for (const Game::HouseContent::RoomShape& shape : Game::HouseContent::RoomShapes())
        if (shape.HouseNum == houseNum)
            if (const auto* row = Helper().GetMyHouseBlockMasterByBlockId(shape.BlockId))
                rooms.push_back(row);
    return rooms;
}

bool IsLoading() { return ScreenReader::TopScreen() == Game::UI::UILoading::ScreenName; }

// The house the floor plan edits: the one the pointer drives.
Game::MyHouse* EditedHouse() {
    // Null when there is no input controller, or when what it drives is not a house; the plan step
    // then waits for a later frame.
    const auto* input = Engine::SceneManager::FindObjectOfType<Game::InputController>();
    return input ? dynamic_cast<Game::MyHouse*>(input->BlockControl()) : nullptr;
}

// Decides, frame by frame, what a player set on furnishing everything does next, and has the hand do it.
class Decorator {
public:
    // Measured on the session's own clock, Session::Seconds, like the timestamps it is compared
    // with.
    static constexpr double StallSeconds = 60;

    explicit Decorator(Session& session) : _session(session), _hand(session) {}

    // True once every house is open and furnished and the player is back home.
    bool Done() const {
        // The controller test must come first, since Finished uses the controller untested. A busy
        // hand also holds the answer back, so the run never ends in the middle of a gesture.
        const Game::GameController* controller = Session::Controller();
        return controller && controller->CurrentState() == State::Home && !_hand.Busy() && Finished() && HomeAtRest();
    }

    // One frame's action; false once a problem has been recorded.
    bool Tick() {
        // A gesture takes several frames. Deciding again before it ends would start a second one
        // on the same pointer.
        if (_hand.Busy()) {
            _hand.Tick();
            return Watch();
        }
        Game::GameController* controller = Session::Controller();
        // While loading, nothing new is decided, but the hand and the stall watch still run, so a
        // loading screen that never ends is reported too.
        if (controller && !IsLoading())
            Act(controller->CurrentState());
        _hand.Tick();
        return Watch();
    }

    const Hand& HandUsed() const { return _hand; }

private:
    static std::vector<SeenButton> Seen() { return ScreenReader::Buttons(); }

    // Returns a copy of the first match, so the result outlives the list it was found in.
    static std::optional<SeenButton> Named(const std::vector<SeenButton>& seen, std::string_view screen,
                                           std::string_view name) {
        const auto it =
            std::ranges::find_if(seen, [&](const SeenButton& s) { return s.screen == screen && s.name == name; });
        return it == seen.end() ? std::nullopt : std::optional<SeenButton>(*it);
    }

    // "UITodoList/Do, UITodoList/Close": what a stall report names.
    static std::string SeenNames() {
        std::string names;
        for (const SeenButton& button : Seen())
            names += (names.empty() ? "" : ", ") + button.screen + "/" + button.name;
        return names.empty() ? "no button" : names;
    }

    // Play being reachable on the home screen is the sign that nothing covers it.
    static bool HomeAtRest() { return Named(Seen(), "UIHome", "Play").has_value(); }

    // Needs a controller with a house group. The number of open houses is tested first as the
    // cheap way out; after that each shape in the table must have its block in the group, and no
    // upgrade, purchasable property or uncovered home spot may remain.
    static bool Finished() {
        const Game::MyHouseHelper& helper = Helper();
        if (helper.GetUnlockHouseCount() < Game::Global::MaxHouse)
            return false;
        const Game::GameController* controller = Session::Controller();
        for (const Game::HouseContent::RoomShape& shape : Game::HouseContent::RoomShapes())
            if (!controller->MyHouseGroup()->GetBlockFromId(shape.BlockId))
                return false;
        return helper.GetOpenUpgradeList().empty() && !helper.CanUnlockAnyProperties() && AllExtensionsOwned();
    }

    // Judges by the ground itself, not by the extension rows: each cell a room covers at its
    // HomeSpot must be unlocked in that room's house. One missing cell is enough to answer false.
    static bool AllExtensionsOwned() {
        for (int house = 1; house <= Game::Global::MaxHouse; ++house)
            for (const Game::HouseContent::RoomShape& shape : Game::HouseContent::RoomShapes())
                if (shape.HouseNum == house)
                    for (const Coordinate cell : CellsAt(shape, shape.HomeSpot))
                        if (!IsGround(house, cell))
                            return false;
        return true;
    }

    // The list is fetched again on each call, so nothing is kept here that a purchase could make
    // stale.
    static bool IsGround(int houseNum, Coordinate cell) {
        const std::vector<Coordinate> ground = Helper().GetUnlockPropertyCoordList(houseNum);
        return std::ranges::find(ground, cell) != ground.end();
    }

    // Starts one gesture at most. The states with a return keep the plain rules away even when
    // their own step finds nothing to tap, so a screen still opening is waited for, not dismissed.
    void Act(State state) {
        const std::vector<SeenButton> seen = Seen();
        switch (state) {
        case State::Home:
            // When all is finished this falls through to the plain rules, which can answer
            // whatever covers the home. They do not get to press Play from here, because RunUntil
            // asks Done first, and a finished home with Play in view ends the run.
            if (!Finished())
                if (const auto upgrade = Named(seen, "UIHome", "Upgrade"))
                    return _hand.Tap(*upgrade);
            break;
        case State::Upgrade:
            return ActInTodoList(seen);
        case State::ColorMode:
            return ActInChooser(seen);
        case State::AddRoom:
            return ActInRoomShop(seen);
        case State::FloorPlan:
            return ActInFloorPlan(seen);
        case State::NotEnoughCoin:
            // Running short ends the run instead of being answered by the plain rules.
            Fail(fmt::format("short of coins with {} left", Coins()));
            return;
        default:
            break;
        }
        // Whatever else opens on the way (a daily gift, a notice) is answered as a plain player would.
        if (const auto plain = ButtonRules::Pick(seen, state))
            _hand.Tap(*plain);
    }

    // The next house once it may open; else the first row that can be done now, in the list's order.
    void ActInTodoList(const std::vector<SeenButton>& seen) {
        std::optional<SeenButton> pick;
        // A new house goes before the other rows as soon as the coins reach its price; until then
        // its button is passed over.
        for (const SeenButton& button : seen) {
            if (button.screen != Game::UI::UITodoList::ScreenName || button.name != "Do")
                continue;
            // The button is known by the cell above it in the hierarchy, since its name does not
            // tell a house row from another.
            if (button.button->GameObject().GetComponentInParent<Game::UI::TodoUnlockHouseCell>()) {
                if (Coins() >= Game::Global::UnlockHouseCoin)
                    return _hand.Tap(button);
                continue;
            }
        }
        // Walks the list's own cells, not the seen buttons, to keep the list's order. The list
        // must exist here, which the Upgrade state is relied on for.
        const auto& cells = Game::UI::UITodoList::Instance()->UpgradeCells();
        for (const auto& cell : cells) {
            if (!cell || !cell->Data())
                continue;
            // Ties a cell to a button inside it that the screen reader saw. A cell with no such
            // button cannot be tapped and is passed over.
            const auto it = std::ranges::find_if(seen, [&](const SeenButton& s) {
                return s.button->GameObject().GetComponentInParent<Game::UI::TodoUpgradeCell>() == cell.Get();
            });
            if (it == seen.end())
                continue;
            const Game::UI::TodoUpgradeData& data = *cell->Data();
            // An upgrade needs its room in the house group and enough coins; other row types are
            // taken as they come. With 300 coins, an upgrade at 500 is skipped and the next one at
            // 200 is picked.
            if (data.Type == Game::UI::TodoUpgradeType::Upgrade &&
                (!Session::Controller()->MyHouseGroup()->GetBlockFromId(data.BlockId) || data.Cost > Coins()))
                continue;
            pick = *it;
            // The pattern chooser step has no other record of which prop it is for, so the id is
            // kept here for WantedPattern. It stays until another upgrade row is picked.
            if (data.Type == Game::UI::TodoUpgradeType::Upgrade)
                _pendingUpgrade = data.UpgradeId;
            break;
        }
        if (pick)
            return _hand.Tap(*pick);
        // No row could be tapped. A finished player closes the list, and one who can afford
        // nothing fails at once. If something is still affordable, nothing happens this frame: the
        // row may become tappable, and if it never does the stall watch reports it.
        if (Finished()) {
            if (const auto close = Named(seen, Game::UI::UITodoList::ScreenName, "Close"))
                _hand.Tap(*close);
        } else if (std::ranges::none_of(Helper().GetOpenUpgradeList(),
                                        [](const auto& content) { return content.Cost <= Coins(); }) &&
                   !Helper().CanAddAnyRooms() && !Helper().CanUnlockAnyProperties() &&
                   !Helper().CanUnlockHouse(false)) {
            Fail(fmt::format("{} coins buy nothing that is left", Coins()));
        }
    }

    // Each prop gets a look of its own: its id picks one of the free patterns, reached by the next button.
    void ActInChooser(const std::vector<SeenButton>& seen) {
        // The state can be ColorMode while the chooser is not showing; nothing is tapped then.
        const Game::UI::UIColorMode* chooser = Game::UI::UIColorMode::Instance();
        if (!chooser || !chooser->IsShow())
            return;
        const int wanted = WantedPattern();
        // One step per decision: the pattern is read again after each tap, and Confirm is pressed
        // only once it matches.
        if (chooser->ResultPattern() != wanted) {
            if (const auto next = Named(seen, "UIColorMode", "Next"))
                _hand.Tap(*next);
            return;
        }
        if (const auto confirm = Named(seen, "UIColorMode", "Confirm"))
            _hand.Tap(*confirm);
    }

    // Gives the pattern to stop at. If the pending upgrade leads to no master row, block or room,
    // it answers with the pattern already shown, so the chooser confirms it unchanged.
    int WantedPattern() const {
        const Game::GameController* controller = Session::Controller();
        const int id = _pendingUpgrade.value_or(0);
        const auto* row = Helper().GetUpgradeBlockMasterByUpgradeId(id);
        Game::MyHouseBlock* block = row ? controller->MyHouseGroup()->GetBlockFromId(row->BlockId) : nullptr;
        if (!block || !block->Room())
            return Game::UI::UIColorMode::Instance()->ResultPattern();
        const Game::UpgradedProp& prop = block->Room()->GetUpgradedProp(id);
        const std::vector<int> locked = Helper().GetLockedRewardPatterns(id, prop.GetRequestRewardPatterns());
        // Tries the patterns 1 to PatternMax once each, starting at a place set by the id. With id
        // 7 and three patterns the order is 2, 3, 1, so if 2 is locked the answer is 3. A
        // PatternMax of 0 skips the loop, which also keeps the modulo from dividing by zero.
        for (int k = 0; k < prop.PatternMax(); ++k) {
            const int pattern = 1 + (id + k) % prop.PatternMax();
            if (std::ranges::find(locked, pattern) == locked.end())
                return pattern;
        }
        return 1;
    }

    // Every room of the house the player can pay for, then back to the plan.
    void ActInRoomShop(const std::vector<SeenButton>& seen) {
        // Buys one room per call, the first affordable one in the order seen. Close is reached
        // only when no visible Buy button passes the tests.
        for (const SeenButton& button : seen) {
            if (button.screen != "UIAddRoom" || button.name != "Buy")
                continue;
            // The button's parent object carries the room's prefab name, the only link used here
            // from a button to its price.
            const Engine::Transform* row = button.button->Transform().Parent();
            const auto* room = row ? FindRoom(row->GameObject().Name()) : nullptr;
            if (!room || room->Cost > Coins())
                continue;
            return _hand.Tap(button);
        }
        if (const auto close = Named(seen, "UIAddRoom", "Close"))
            _hand.Tap(*close);
    }

    // Searches all houses, not just the edited one. An unknown name gives null, and the caller
    // skips that button.
    static const Game::MyHouseHelper::RoomRow* FindRoom(const std::string& prefabName) {
        for (int house = 1; house <= Game::Global::MaxHouse; ++house)
            for (const auto* row : RoomsOf(house))
                if (row->PrefabName == prefabName)
                    return row;
        return nullptr;
    }

    // On the plan: all the ground first, then every room to its spot, then the shop for more rooms, then home.
    void ActInFloorPlan(const std::vector<SeenButton>& seen) {
        Game::MyHouse* house = EditedHouse();
        if (!house)
            return;
        // Ground comes before rooms because PlaceRoom accepts a spot only when all its cells are
        // bought. Each helper answers true once it has started a gesture, which ends the decision
        // for this frame.
        if (BuyGround(*house))
            return;
        if (PlaceRoom(*house))
            return;
        const bool moreRooms = std::ranges::any_of(RoomsOf(house->HouseNum()), [](const auto* row) {
            return !Helper().IsOwnedBlock(row->BlockId) && row->Cost <= Coins();
        });
        // With a room still to buy, the plan is not left even if AddRoom is out of reach for the
        // moment; Back is only for when this house has nothing more to sell at the present coins.
        if (moreRooms) {
            if (const auto add = Named(seen, "UIFloorPlan", "AddRoom"))
                _hand.Tap(*add);
            return;
        }
        if (const auto back = Named(seen, "UIFloorPlan", "Back"))
            _hand.Tap(*back);
    }

    // The house's open extensions, each where a finger can reach its buy button.
    bool BuyGround(const Game::MyHouse& house) {
        for (const auto& cell : Game::UI::UIPropertyExtension::Instance()->Cells()) {
            if (!cell || !cell->GameObject().ActiveInHierarchy() || cell->IsLocked())
                continue;
            // The cells may belong to another house or cost too much, so both are checked against
            // the master row before anything is tapped.
            const auto* row = Helper().GetPropertyExtensionMasterByPropertyId(cell->Id());
            if (!row || row->HouseNum != house.HouseNum() || row->Cost > Coins())
                continue;
            // Of several buttons under the cell, the last one found is used.
            Game::UI::UIAppButton* buy = nullptr;
            for (auto* button : cell->GameObject().GetComponentsInChildren<Game::UI::UIAppButton>())
                buy = button;
            if (!buy || !buy->IsInteractable())
                continue;
            // The target is put together by hand from the cell's button instead of being looked up
            // among the seen ones. If no point of it can be reached, the next cell is tried.
            if (const std::optional<glm::vec2> point = ScreenReader::ReachablePoint(buy->GameObject())) {
                _hand.Tap({Engine::Ref<Game::UI::UIAppButton>(*buy), "Buy", "UIPropertyExtension", *point});
                return true;
            }
        }
        return false;
    }

    // A room placed elsewhere moves to its spot first (the first room stands where the home starts it); then the
    // rooms waiting in the tray, the ones in view first.
    bool PlaceRoom(Game::MyHouse& house) {
        // Holds the present cells of all placed rooms, including the one that may be moved next;
        // the test below makes the exception for it.
        std::vector<Coordinate> taken;
        for (Game::MyHouseBlock* placed : house.BlockCollection().Blocks())
            for (const Coordinate cell : CellsAt(ShapeOf(placed->BlockId()), Spot(house, *placed)))
                taken.push_back(cell);
        // The spot is bought ground that no other room covers.
        const auto free = [&](const Game::HouseContent::RoomShape& shape, const Game::MyHouseBlock* self) {
            // A room may overlap its own old place. One covering (0,0) and (1,0) that has to move
            // to (1,0) and (2,0) finds (1,0) taken, but by itself, so the move is allowed. A room
            // from the tray has no such cells and passes null.
            const std::vector<Coordinate> own = self ? CellsAt(shape, Spot(house, *self)) : std::vector<Coordinate>{};
            return std::ranges::all_of(CellsAt(shape, shape.HomeSpot), [&](Coordinate cell) {
                return IsGround(house.HouseNum(), cell) &&
                       (std::ranges::find(own, cell) != own.end() || std::ranges::find(taken, cell) == taken.end());
            });
        };
        for (Game::MyHouseBlock* placed : house.BlockCollection().Blocks()) {
            const auto& shape = ShapeOf(placed->BlockId());
            // A room whose spot is still covered by another is passed over, and gets its turn on a
            // later frame, once the other has moved away.
            if (!(Spot(house, *placed) == shape.HomeSpot) && free(shape, placed)) {
                _hand.Drag(*placed, house, shape.HomeSpot);
                return true;
            }
        }
        const glm::vec2 screen(Engine::Input::ScreenSize());
        for (Game::MyHouseBlock* waiting : Engine::SceneManager::FindObjectsOfType<Game::MyHouseBlock>()) {
            // The tray's blocks are told from placed ones by IsForUI. That test comes first, so
            // ShapeOf, which throws on an unknown id, is not asked about other blocks here.
            if (!waiting->IsForUI() || !waiting->GameObject().ActiveInHierarchy() ||
                Game::HouseContent::RoomShapes().empty() || ShapeOf(waiting->BlockId()).HouseNum != house.HouseNum())
                continue;
            const glm::vec2 at = glm::vec2(Game::CameraSystem::Instance()->Camera().WorldToScreenPoint(
                waiting->Position() + glm::vec3(0.3f, 0, 0.3f)));
            // Keeps 20 pixels clear of the left and right edges. On a screen 1080 wide, a block at
            // x 1065 is skipped and one at 1050 is taken.
            if (at.x < 20 || at.x > screen.x - 20 || at.y < 0 || at.y > screen.y)
                continue;
            if (free(ShapeOf(waiting->BlockId()), nullptr)) {
                _hand.Drag(*waiting, house, ShapeOf(waiting->BlockId()).HomeSpot);
                return true;
            }
        }
        return false;
    }

    // Derived from where the block stands now, not from the saved layout.
    static Coordinate Spot(const Game::MyHouse& house, const Game::MyHouseBlock& block) {
        return house.Grid().ConvertToCoordinate(block.Position());
    }

    // Only the first failure is recorded, with the place it happened, so later consequences do not
    // bury the cause.
    void Fail(std::string problem) {
        if (_failed)
            return;
        _failed = true;
        _session.AddProblem(std::move(problem) + " (" + Session::Where() + ")");
    }

    // Progress is anything bought or placed, a new state or screen, or a tap.
    bool Watch() {
        const Game::GameController* controller = Session::Controller();
        // Packs all that counts as progress into one text, so a single comparison notices any
        // change. A purchase changes the coins, for example, and a drag the last number.
        const std::string progress =
            controller ? fmt::format("{} {} {} {} {} {}", Game::GameController::StateName(controller->CurrentState()),
                                     ScreenReader::TopScreen().value_or(""), Coins(), HouseSave().BlockData.size(),
                                     _hand.Taps(), _hand.Drags())
                       : "boot";
        // The stored text starts empty, so the first call always differs and starts the timer. The
        // limit is exceeded only after more than 60 seconds without a change.
        if (progress != _lastProgress) {
            _lastProgress = progress;
            _lastProgressAt = _session.Seconds();
        } else if (_session.Seconds() - _lastProgressAt > StallSeconds) {
            Fail(fmt::format("stalled for {:.0f} s of game time, seeing {}", StallSeconds, SeenNames()));
        }
        // Also false for problems the session recorded on its own, not just for a stall or a
        // failed step.
        return !_failed && _session.Problems().empty();
    }

    // Held by reference, so the session must outlive the Decorator.
    Session& _session;
    Hand _hand;
    std::optional<int> _pendingUpgrade;
    bool _failed = false;
    std::string _lastProgress;
    double _lastProgressAt = 0;
};

// Frames until `done`, the game's end, or a problem.
bool RunUntil(Session& session, const std::function<bool()>& done, const std::function<bool()>& act) {
    // The order matters. A problem outweighs a goal reached in the same frame; the goal is tested
    // before GoesOn, so a game that stops just as it is reached still counts; and the act comes
    // before Frame, so its input is there for that frame.
    while (session.Problems().empty()) {
        if (done())
            return true;
        if (!session.GoesOn())
            return false;
        if (!act())
            return false;
        session.Frame();
    }
    return false;
}

// Also asks for the house group, which the snapshots and the Decorator use without testing.
bool HomeShown() {
    const Game::GameController* controller = Session::Controller();
    return controller && controller->CurrentState() == State::Home && controller->MyHouseGroup() &&
           std::ranges::any_of(ScreenReader::Buttons(), [](const SeenButton& s) { return s.name == "Play"; });
}

// The masters' price of everything the home holds now beyond the start, and of the houses opened.
int PriceOfEverything() {
    // A total of what is owned at this moment, things held from the start included; the caller
    // takes the difference of two totals to cancel those. The first house is free of charge, so
    // three open houses count as two prices.
    const Game::MyHouseHelper& helper = Helper();
    int price = (helper.GetUnlockHouseCount() - 1) * Game::Global::UnlockHouseCoin;
    for (int house = 1; house <= Game::Global::MaxHouse; ++house)
        for (const auto* room : RoomsOf(house))
            if (helper.IsOwnedBlock(room->BlockId))
                price += room->Cost;
    for (const auto& upgrade : HouseSave().UpgradeDataList)
        if (const auto* content = helper.GetUpgradeContentMasterByUpgradeId(upgrade.Id))
            price += content->Cost;
    for (int id : HouseSave().UnlockPropertyIDs)
        if (const auto* row = helper.GetPropertyExtensionMasterByPropertyId(id))
            price += row->Cost;
    return price;
}

} // namespace

// Runs the game twice: once to buy and place, once only to look. The outcome is good only if the
// second start shows the same home and the same coins.
DecorateOutcome Decorate(const SessionOptions& options, const DecorateOptions& decorate) {
    DecorateOutcome outcome;
    // The hook goes on a copy, so the second session, made from the untouched options, does not
    // write the starting level and coins over what the first run saved.
    SessionOptions first = options;
    first.onGameScene = [decorate] {
        auto& player = Game::SaveData::PlayerDataSaver::Instance();
        player.Data().Level = decorate.level;
        player.Save();
        auto& coins = Game::SaveData::CoinDataSaver::Instance();
        coins.Data().Coin = decorate.coins;
        coins.Save();
    };
    // Kept outside the first session's block, because they are compared after it is gone.
    std::string before;
    int startCoins = 0;
    {
        // The block ends the first session before the second one is made on the same folder.
        Session session(first);
        if (session.Start()) {
            Decorator decorator(session);
            if (RunUntil(session, HomeShown, [] { return true; })) {
                // Read only once the home is shown, after the starting coins have been set.
                startCoins = Coins();
                const int startPrice = PriceOfEverything();
                if (RunUntil(session, [&] { return decorator.Done(); }, [&] { return decorator.Tick(); })) {
                    // This is the net fall in coins, compared with the rise in the masters'
                    // prices. Going from 5000 to 3800 must match 1200 of new possessions; coins
                    // gained on the way would show as a difference.
                    outcome.spent = startCoins - Coins();
                    const int bought = PriceOfEverything() - startPrice;
                    if (outcome.spent != bought)
                        session.AddProblem(
                            fmt::format("spent {} coins on what the masters price at {}", outcome.spent, bought));
                    // Taken while the session still runs, since it reads the live house group.
                    before = HomeSnapshot::Take(*Session::Controller()->MyHouseGroup());
                }
            }
            // Filled in for a failed run as well, so the outcome tells how far the player got.
            outcome.taps = decorator.HandUsed().Taps();
            outcome.drags = decorator.HandUsed().Drags();
            outcome.gameSeconds = session.Seconds();
            outcome.houses = Helper().GetUnlockHouseCount();
            outcome.props = static_cast<int>(HouseSave().UpgradeDataList.size());
            outcome.extensions = static_cast<int>(HouseSave().UnlockPropertyIDs.size());
            if (const Game::GameController* controller = Session::Controller();
                controller && controller->MyHouseGroup())
                for (Game::MyHouse* house : controller->MyHouseGroup()->MyHouses())
                    outcome.rooms += house->BlockCount();
        }
        // Stopped before its problems are read, so one recorded while stopping is included.
        session.Stop();
        outcome.problems = session.Problems();
    }
    // Returning here keeps the first run's problems, which the second session's list would
    // replace.
    if (!outcome.problems.empty())
        return outcome;
    // The same data folder, started anew.
    Session again(options);
    // The second run never touches the game: its act does nothing and only lets frames pass until
    // the home is shown.
    if (again.Start() && RunUntil(again, HomeShown, [] { return true; })) {
        const std::string after = HomeSnapshot::Take(*Session::Controller()->MyHouseGroup());
        // An empty difference means the two snapshots agree.
        if (const std::string difference = HomeSnapshot::FirstDifference(before, after); !difference.empty())
            again.AddProblem("after a restart the home is not as it was: " + difference);
        // The saved coins must carry over exactly: 5000 at the start with 1200 spent has to show
        // 3800 again.
        if (Coins() != startCoins - outcome.spent)
            again.AddProblem(fmt::format("after a restart {} coins, not {}", Coins(), startCoins - outcome.spent));
    }
    again.Stop();
    outcome.problems = again.Problems();
    outcome.ok = outcome.problems.empty();
    return outcome;
}

} // namespace Playtest
