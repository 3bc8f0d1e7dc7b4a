// The house to-do list in the real game, by pointer on the virtual clock: buying a prop, opening the next house
// for its price and the reward for allowing notifications, each checked again after a restart.
#include "../home/FullHome.h"
#include "GameRunFixture.h"
#include "home/MyHouseHelper.h"
#include "ui/house/UIColorMode.h"
#include "ui/house/UIHomeTutorial.h"
#include "ui/house/UITodoList.h"
#include "ui/hub/UIHome.h"

namespace Testing {
namespace {

// The name this screen goes by in Find and FindIn, kept in one place because the lookups match by
// text.
const std::string TodoList = "UITodoList";

// Screens are searched by object name and pressed with the pointer, so a row or button that goes
// by another name makes the lookup come back empty.
class Todo : public GameRun {
protected:
    // The active object of that name below the named object of a screen.
    static Engine::GameObject* FindIn(const std::string& screen, const std::string& parent, const std::string& name) {
        // The button name "Do" serves the unlock, upgrade and notification rows alike, so the
        // search has to begin at the row and not at the screen. A row that isn't there gives null,
        // which TapIn takes as "not yet".
        Engine::GameObject* root = Find(screen, parent);
        if (!root)
            return nullptr;
        // Only objects with a RectTransform are looked at, and the first match wins.
        for (auto* rect : root->GetComponentsInChildren<Engine::RectTransform>())
            if (rect->GameObject().Name() == name)
                return &rect->GameObject();
        return nullptr;
    }
    // Waits for the button, lets the screen settle and then looks it up again, so that no pointer
    // is held over those 20 frames. A failed ASSERT returns from this helper alone; the calling
    // test goes on to its next line.
    void TapIn(const std::string& parent, const std::string& name) {
        ASSERT_TRUE(RunUntil([&] { return FindIn(TodoList, parent, name) != nullptr; }, 600)) << parent << "/" << name;
        runtime->RunFrames(20);
        Tap(*FindIn(TodoList, parent, name));
    }
    // Drags the list's rows up by a finger's swipe, to what lies below the fold.
    void ScrollToEnd() {
        // The corners read below must come from a finished layout, so every canvas is built first.
        Engine::Canvas::BuildAll();
        const Engine::GameObject& rows = *Find(TodoList, "Rows");
        const auto corners = rows.GetComponent<Engine::RectTransform>()->WorldCorners();
        const Engine::Canvas& canvas = rows.GetComponentInParent<Engine::Canvas>()->RootCanvas();
        // Corners 0 and 2 are opposite ones, so the weights 0.8 and 0.2 give a point a fifth of
        // the way along the diagonal. For rows from (0, 0) to (100, 200) the swipe runs from (20,
        // 40) to (80, 160) and keeps inside the rows at both ends.
        const glm::vec2 low = canvas.CanvasToScreen(canvas.WorldToCanvas(corners[0] * 0.8f + corners[2] * 0.2f));
        const glm::vec2 high = canvas.CanvasToScreen(canvas.WorldToCanvas(corners[0] * 0.2f + corners[2] * 0.8f));
        host->Press(low);
        // One move a frame, each a tenth of the way, so the drag is seen as a motion and not as a
        // single jump.
        for (int step = 1; step <= 10; ++step) {
            runtime->RunFrames(1);
            host->Move(low + (high - low) * (static_cast<float>(step) / 10));
        }
        runtime->RunFrames(1);
        host->Release(high);
        // Gives the rows time to come to rest before a test looks for a button in them.
        runtime->RunFrames(60);
    }
    // Leaves the game in the Upgrade state with the list open. The frames after each state change
    // let the screen settle before the next press.
    void OpenTodoList() {
        ASSERT_TRUE(RunUntilState(State::Home));
        runtime->RunFrames(20);
        TapWhenShown("UIHome", "Upgrade");
        ASSERT_TRUE(RunUntilState(State::Upgrade));
        runtime->RunFrames(20);
    }
    static Game::UI::UITodoList& List() { return *Game::UI::UITodoList::Instance(); }
    // Sets the balance, whatever it was before, and saves it at once.
    static void SaveCoins(int coins) {
        auto& saver = Game::SaveData::CoinDataSaver::Instance();
        saver.Data().Coin = coins;
        saver.Save();
    }
};

// House 1 with every room at its place and every prop bought: the next house may open.
void FurnishHouseOne() {
    // The helper gets its masters before it is asked below which blocks are owned and which props
    // are bought.
    const HomeTest::ShippedMasters masters = HomeTest::LoadShippedMasters();
    Game::MyHouseHelper& helper = Game::MyHouseHelper::Instance();
    helper.Setup(masters.rooms, masters.upgrades, masters.properties);
    Game::SaveData::MyHouseData& data = Game::SaveData::MyHouseDataSaver::Instance().Data();
    Game::MyHouseHelper::BlockDataList layout;
    for (const Game::HouseContent::RoomShape& shape : Game::HouseContent::RoomShapes()) {
        if (shape.HouseNum != 1)
            continue;
        // A room already owned isn't added a second time, but it still gets its place in the
        // layout below.
        if (!helper.IsOwnedBlock(shape.BlockId))
            data.UnlockBlockIDs.push_back(shape.BlockId);
        layout.push_back({shape.BlockId, shape.HomeSpot.I(), shape.HomeSpot.J()});
    }
    helper.SaveBlockData(1, layout);
    // The integer division keeps the block ids below 100: 99 / 100 is 0, while 100 / 100 is 1 and
    // is passed over. Props already bought are skipped, the others are bought with pattern 1.
    for (const auto& row : masters.upgrades.Blocks)
        if (row.BlockId / 100 == 0)
            for (const auto& content : row.Contents)
                if (!helper.IsUpgraded(content.UpgradeId))
                    helper.Upgrade(content.UpgradeId, 1);
}

// Three runs on the same saves: one coin short, the exact price, and a plain restart that reads
// back what the second run left.
TEST_F(Todo, The600CoinsOfTheNextHouseAreRefusedAt599AndPaidAt600ForGood) {
    Start("", State::LoadHome, [] {
        FurnishHouseOne();
        SaveCoins(599);
    });
    OpenTodoList();
    TapIn("UnlockHouse", "Do");
    runtime->RunFrames(30);
    // A refusal must cost nothing: the balance and the number of open houses are both as before.
    EXPECT_EQ(Controller()->CurrentState(), State::NotEnoughCoin);
    EXPECT_EQ(Coins(), 599);
    EXPECT_EQ(Game::MyHouseHelper::Instance().GetUnlockHouseCount(), 1);
    Stop();

    Use();
    // Only the coins are set anew; the furnished house is still in the saves of the first run.
    Start("", State::LoadHome, [] { SaveCoins(600); });
    OpenTodoList();
    TapIn("UnlockHouse", "Do");
    ASSERT_TRUE(RunUntilState(State::UnlockHouseAnimation));
    // The longer limit leaves room for the unlock animation, which plays before the list comes
    // back.
    ASSERT_TRUE(RunUntilState(State::Upgrade, 3000)) << "the list opens again on the new house";
    EXPECT_EQ(Coins(), 0);
    runtime->RunFrames(60);
    EXPECT_FALSE(Find(TodoList, "UnlockHouse")) << "the row ticks the house off and hides";
    Stop();

    Use();
    // Started with no preparation, so the two houses and the empty purse can come only from the
    // saves.
    Start();
    ASSERT_TRUE(RunUntilState(State::Home));
    EXPECT_EQ(Game::MyHouseHelper::Instance().GetUnlockHouseCount(), 2);
    EXPECT_EQ(Coins(), 0);
    // The message after an EXPECT is evaluated only when it fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(Todo, ThePressOnAFirstPropBuysItWithItsFirstPatternAndGoesOnToTheChooser) {
    Start("", State::LoadHome, [] { SaveCoins(1000); });
    OpenTodoList();
    ASSERT_FALSE(List().UpgradeCells().empty());
    // A copy, since the entry is still needed after the restart, when the cell it came from is
    // gone.
    const Game::UI::TodoUpgradeData entry = *List().UpgradeCells().front()->Data();
    EXPECT_TRUE(Game::UI::UIHomeTutorial::Instance()->IsShowing(Game::UI::UIHomeTutorial::UpgradeListState));
    Engine::GameObject* button = nullptr;
    // Searched below the first cell only, as the button must belong to the same row as the entry
    // copied above.
    for (auto* rect : List().UpgradeCells().front()->GameObject().GetComponentsInChildren<Engine::RectTransform>())
        if (rect->GameObject().Name() == "Do")
            button = &rect->GameObject();
    ASSERT_NE(button, nullptr);
    Tap(*button);
    runtime->RunFrames(30);
    EXPECT_EQ(Controller()->CurrentState(), State::ColorMode);
    EXPECT_EQ(Coins(), 1000 - entry.Cost);
    EXPECT_TRUE(Game::MyHouseHelper::Instance().IsUpgraded(entry.UpgradeId));
    // The purchase itself has to choose pattern 1, because nothing has been pressed in the chooser
    // yet.
    EXPECT_EQ(Game::MyHouseHelper::Instance().GetSelectedPattern(entry.UpgradeId), 1);
    // This step of the tutorial was showing before the press, and the purchase must end it.
    EXPECT_FALSE(Game::UI::UIHomeTutorial::Instance()->IsShowing(Game::UI::UIHomeTutorial::UpgradeListState));
    Stop();

    Use();
    Start();
    ASSERT_TRUE(RunUntilState(State::Home));
    EXPECT_TRUE(Game::MyHouseHelper::Instance().IsUpgraded(entry.UpgradeId));
    EXPECT_EQ(Coins(), 1000 - entry.Cost);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(Todo, AllowingNotificationsPays30CoinsOnceAndTheRowIsGoneAfterARestart) {
    Start("", State::LoadHome, [] {
        Player().Level = 11;
        Game::SaveData::PlayerDataSaver::Instance().Save();
        SaveCoins(100);
    });
    OpenTodoList();
    // The row lies below the fold, so the list is scrolled before the press, and once more after
    // the prompt has been answered.
    ScrollToEnd();
    TapIn("AllowNotification", "Do");
    TapWhenShown("UINotificationPrompt", "Allow");
    ScrollToEnd();
    // The row is the same, but once notifications are allowed its button is "Receive" and no
    // longer "Do".
    TapIn("AllowNotification", "Receive");
    runtime->RunFrames(2);
    EXPECT_EQ(List().Result(), Game::UI::UITodoList::ResultType::None) << "handled, the list waits again";
    EXPECT_EQ(Coins(), 130);
    // A second press, if the button can still be found, must not pay again: 100 + 30 stays 130 and
    // doesn't become 160. If the row has already gone, there is nothing to press and the test goes
    // on.
    if (Engine::GameObject* again = FindIn(TodoList, "AllowNotification", "Receive"))
        Tap(*again);
    ASSERT_TRUE(RunUntil([] { return Find(TodoList, "AllowNotification") == nullptr; }, 600));
    EXPECT_EQ(Coins(), 130);
    EXPECT_TRUE(Game::SaveData::TodoRewardDataSaver::Instance().Data().ReceivedAllowNotification);
    Stop();

    Use();
    Start();
    OpenTodoList();
    runtime->RunFrames(20);
    // Asked only after the list has opened and settled, so a row that was merely late would be
    // found here.
    EXPECT_EQ(Find(TodoList, "AllowNotification"), nullptr);
    EXPECT_EQ(Coins(), 130);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// From level 1's coins: the home holds its upgrade button above a dim until it is pressed, the list points at the
// sofa, the sofa is bought, and the chooser, pointed at too, takes its pattern; each step leaves the way on open.
TEST_F(Todo, TheTutorialsLeadANewPlayerFromTheHomeToTheFirstProp) {
    Start("", State::LoadHome, [] {
        Player().Level = 2;
        Game::SaveData::PlayerDataSaver::Instance().Save();
        SaveCoins(20);
    });
    ASSERT_TRUE(RunUntilState(State::Home));
    runtime->RunFrames(30);
    Game::UI::UIHomeTutorial& tutorial = *Game::UI::UIHomeTutorial::Instance();
    ASSERT_TRUE(tutorial.IsShowing(Game::UI::UIHomeTutorial::HomeUpgradeState));
    // While the tutorial holds it, the home's button sits under another parent, and the press
    // below must put it back under "Bar".
    EXPECT_TRUE(tutorial.HoldsUpgradeButton());
    TapWhenShown("UIHomeTutorial", "Upgrade");
    ASSERT_TRUE(RunUntilState(State::Upgrade));
    EXPECT_FALSE(tutorial.HoldsUpgradeButton()) << "the press hands the button back";
    EXPECT_EQ(Game::UI::UIHome::Instance()->UpgradeButton().GameObject().Transform().Parent()->GameObject().Name(),
              "Bar");
    runtime->RunFrames(20);
    EXPECT_TRUE(tutorial.IsShowing(Game::UI::UIHomeTutorial::UpgradeListState));
    TapIn("Upgrade", "Do");
    runtime->RunFrames(30);
    EXPECT_TRUE(Game::MyHouseHelper::Instance().IsUpgraded(104));
    // The prop with upgrade id 104 costs 2 of the 20 coins.
    EXPECT_EQ(Coins(), 18);
    ASSERT_TRUE(RunUntilState(State::ColorMode));
    // The state changes before the chooser is necessarily on screen, so both are waited for.
    ASSERT_TRUE(RunUntil([] { return Game::UI::UIColorMode::Instance()->IsShow(); }));
    runtime->RunFrames(20);
    EXPECT_TRUE(tutorial.IsShowing(Game::UI::UIHomeTutorial::ColorModeState));
    TapWhenShown("UIColorMode", "Confirm");
    ASSERT_TRUE(RunUntilState(State::Upgrade));
    EXPECT_TRUE(tutorial.IsShowing(Game::UI::UIHomeTutorial::IdleState));
    EXPECT_EQ(Game::MyHouseHelper::Instance().GetSelectedPattern(104), 1);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The first home after a start shows its tutorial in the frame the home canvas first shows: the button it holds
// must still stand over its old place in the bar, where the finger points, and not at a place never laid out.
TEST_F(Todo, TheHeldUpgradeButtonStaysOverItsPlaceInTheFirstHomeAfterAStart) {
    Start("", State::LoadHome, [] {
        Player().Level = 2;
        Game::SaveData::PlayerDataSaver::Instance().Save();
    });
    ASSERT_TRUE(RunUntilState(State::Home));
    runtime->RunFrames(30);
    ASSERT_TRUE(Game::UI::UIHomeTutorial::Instance()->HoldsUpgradeButton());
    // Positions are compared only after a full layout, as in ScrollToEnd.
    Engine::Canvas::BuildAll();
    const Engine::GameObject* placeholder = Find("UIHome", "Upgrade placeholder");
    ASSERT_NE(placeholder, nullptr);
    // The middle of two opposite corners: (0, 0) and (10, 4) give (5, 2).
    const auto centre = [](const Engine::GameObject& object) {
        const auto corners = object.GetComponent<Engine::RectTransform>()->WorldCorners();
        return (corners[0] + corners[2]) * 0.5f;
    };
    const glm::vec3 button = centre(Game::UI::UIHome::Instance()->UpgradeButton().GameObject());
    // A small tolerance, since the two centres are worked out under different parents and may
    // differ by rounding.
    EXPECT_LT(glm::distance(button, centre(*placeholder)), 0.01f);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace
} // namespace Testing
