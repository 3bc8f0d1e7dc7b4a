// The to-do list on its own: every row of the room just done ticks it off before it shows its own entry, the
// footer follows the remote key "storage", and the notification row asks again when the game comes back to the front.
#include "engine/host/Application.h"
#include "kit/BuildFlags.h"
#include "kit/integration/RemoteConfig.h"
#include "kit/integration/SDKProvider.h"
#include "ui/ScreenFixture.h"
#include "ui/Screens.h"
#include "ui/house/TodoAnimations.h"
#include "ui/house/UITodoList.h"
#include "ui/widgets/UICoin.h"

#include <string>

namespace UiTest {
namespace {

using namespace Game::UI;
using Key = VerdiloxTeamQuil::Integration::RemoteConfig::Key;

// Shows the list with chosen entries, an optional entry just done, and the state of the
// notification row, then lets time pass and reads the rows. The remote key, the development flag
// and the application state are global, so TearDown sets them back after each test.
class TodoList : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        VerdiloxTeamQuil::BuildFlags::SetDevelopment(true); // for the remote key's override
        AddScreen<UICoin>(Scene());
        list = &AddScreen<UITodoList>(Scene());
        Frame();
    }
    // The order matters: the override of the remote key needs the development flag, so the key
    // goes back to 0 before the flag is turned off. The application is reset because a test sends
    // it pause notices.
    void TearDown() override {
        SetStorage("0");
        VerdiloxTeamQuil::BuildFlags::SetDevelopment(false);
        Engine::Application::Reset();
        ScreenFixture::TearDown();
    }
    static void SetStorage(const std::string& value) {
        VerdiloxTeamQuil::Integration::SDKProvider::Instance().ByteBrew().SetRemoteDebugValue(Key::storage, value);
    }
    static std::string Title(const TodoUpgradeCell& row) {
        return row.Transform().Find("Body/Title")->GameObject().GetComponent<Engine::Label>()->Text();
    }
    static const Engine::Animator& Animator(const TodoUpgradeCell& row) {
        return *row.GameObject().GetComponent<Engine::Animator>();
    }
    // Compares the argument with plain object names, at whatever depth, and the first match
    // decides. Inactive objects are searched too. A missing name is recorded as a failure, as the
    // false returned would otherwise pass for hidden.
    bool Shown(const std::string& path) const {
        for (auto* rect : list->GameObject().GetComponentsInChildren<Engine::RectTransform>(true))
            if (rect->GameObject().Name() == path)
                return rect->GameObject().ActiveInHierarchy();
        ADD_FAILURE() << "no " << path;
        return false;
    }

    UITodoList* list = nullptr;
};

// Sofa, Rug and Lamp share block 1 and Oven has block 2, so with Sofa as the entry just done, Rug
// and Lamp are the rows of its room.
const TodoUpgradeData Sofa{
    .BgNum = 1, .BlockId = 1, .Cost = 20, .Desc = "Sofa", .Title = "Living Room", .UpgradeId = 101};
const TodoUpgradeData Rug{
    .BgNum = 1, .BlockId = 1, .Cost = 30, .Desc = "Rug", .Title = "Living Room", .UpgradeId = 102};
const TodoUpgradeData Lamp{
    .BgNum = 1, .BlockId = 1, .Cost = 40, .Desc = "Lamp", .Title = "Living Room", .UpgradeId = 103};
const TodoUpgradeData Oven{.BgNum = 1, .BlockId = 2, .Cost = 0, .Desc = "Oven", .Title = "Kitchen", .UpgradeId = 201};

TEST_F(TodoList, EveryRowOfTheRoomJustDoneTicksItOffAndThenShowsItsOwnEntry) {
    // The rows follow the entries: 0 is Rug, 1 is Oven, 2 is Lamp, and row 3 is the spare. Oven
    // stands in the middle so that the two matching rows are not neighbours.
    list->Show({Rug, Oven, Lamp}, Sofa, {});
    const auto& rows = list->UpgradeCells();
    Frame();
    // While ticking, both rows show the finished Sofa and not yet their own entry.
    for (std::size_t i : {0u, 2u}) {
        EXPECT_TRUE(Animator(*rows[i]).IsInState(TodoAnimations::Check)) << "row " << i;
        EXPECT_EQ(rows[i]->Transform().Find("Body/Desc")->GameObject().GetComponent<Engine::Label>()->Text(), "Sofa");
    }
    // Long enough for the tick to end and the row to change over to its own entry.
    Seconds(2);
    // Row 0 has to end with id 102 and row 2 with id 103.
    for (auto [i, next] : {std::pair{0u, &Rug}, std::pair{2u, &Lamp}}) {
        const TodoUpgradeCell& row = *rows[i];
        EXPECT_TRUE(Animator(row).IsInState(TodoAnimations::Appear)) << "row " << i;
        EXPECT_EQ(row.Transform().Find("Body/Desc")->GameObject().GetComponent<Engine::Label>()->Text(), next->Desc);
        EXPECT_EQ(row.Data()->UpgradeId, next->UpgradeId);
        EXPECT_TRUE(row.GameObject().ActiveSelf());
    }
    const TodoUpgradeCell& other = *rows[1];
    EXPECT_FALSE(Animator(other).IsInState(TodoAnimations::Check)) << "another room's row only shows its entry";
    EXPECT_EQ(Title(other), "Kitchen");
    EXPECT_FALSE(rows[3]->GameObject().ActiveSelf()) << "the spare row stays hidden once a row has matched";
}

TEST_F(TodoList, AnEntryWhoseRoomHasNothingLeftIsTickedOffOnTheSpareRowWhichThenHides) {
    // With a single entry the spare row is the one at index 1. Oven is in another room, so no
    // listed row can tick the Sofa off.
    list->Show({Oven}, Sofa, {});
    const TodoUpgradeCell& spare = *list->UpgradeCells()[1];
    Frame();
    EXPECT_TRUE(spare.GameObject().ActiveSelf());
    EXPECT_TRUE(Animator(spare).IsInState(TodoAnimations::Check));
    EXPECT_EQ(Title(spare), "Living Room");
    Seconds(2);
    EXPECT_FALSE(spare.GameObject().ActiveSelf());
}

TEST_F(TodoList, TheFooterFollowsTheRemoteKeyStorage) {
    struct Case {
        const char* storage;
        bool floorPlan1;
        bool footer; // the second floor-plan button and the storage, side by side
    };
    // With 0 only the first floor-plan button shows, with 1 only the footer with its two buttons,
    // and with 2 neither of them.
    for (const Case& c : {Case{"0", true, false}, Case{"1", false, true}, Case{"2", false, false}}) {
        SCOPED_TRACE(c.storage);
        // Set before Show, and the list is not hidden between rounds, so each Show has to bring
        // the footer in line with the new value.
        SetStorage(c.storage);
        list->Show({Oven}, std::nullopt, {});
        Frames(10);
        EXPECT_EQ(Shown("FloorPlan1"), c.floorPlan1);
        EXPECT_EQ(Shown("Footer"), c.footer);
        EXPECT_EQ(Shown("FloorPlan2"), c.footer);
        EXPECT_EQ(Shown("Storage"), c.footer);
    }
}

TEST_F(TodoList, BackInTheFrontTheNotificationRowAsksAgainAndOffersTheCoinsOnceAllowed) {
    bool allowed = false;
    // The function captures allowed by reference, so a later change reaches the list without
    // another Show. It is the list that has to ask again.
    list->Show({}, std::nullopt, {.bAllowNotification = true, .checkAllowNotificationFunc = [&] { return allowed; }});
    Frames(10);
    const Engine::Transform& row = list->GameObject().GetComponentInChildren<TodoReceivableCell>(true)->Transform();
    const auto shown = [&](const char* button) {
        return row.Find(std::string("Body/") + button)->GameObject().ActiveInHierarchy();
    };
    EXPECT_TRUE(shown("Do"));
    EXPECT_FALSE(shown("Receive"));
    allowed = true; // granted in the system's settings while the game is away
    Frames(3);
    EXPECT_FALSE(shown("Receive")) << "asked again only on the way back";
    // Going away and coming back each get a frame of their own. The permission was already granted
    // before the pause, so the return is what makes the row ask.
    Engine::Application::NotifyPaused(true);
    Frame();
    Engine::Application::NotifyPaused(false);
    Frame();
    EXPECT_TRUE(shown("Receive"));
    EXPECT_FALSE(shown("Do"));
    EXPECT_EQ(list->Result(), UITodoList::ResultType::None) << "the list stays open";
}

} // namespace
} // namespace UiTest
