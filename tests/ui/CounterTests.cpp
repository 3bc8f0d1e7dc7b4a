/*
 * Checks the coin, gem and lives counters by the text of their labels and by which of their child
 * objects are active. Balances and times go in through the widgets' own calls or the economy
 * utilities, and the tests find the labels by their path below the widget. The coin counter has
 * two headers, and the time limit setting decides which one it writes to. That setting and the
 * development flag are global, so SetUp and TearDown put them in a known state around each test.
 */
#include "kit/BuildFlags.h"
#include "kit/integration/SDKProvider.h"
#include "services/economy/CoinUtils.h"
#include "services/economy/LivesUtils.h"
#include "ui/ScreenFixture.h"
#include "ui/Screens.h"
#include "ui/SortingOrder.h"
#include "ui/WidgetLayout.h"
#include "ui/widgets/GemView.h"
#include "ui/widgets/LivesView.h"
#include "ui/widgets/UICoin.h"

namespace UiTest {
namespace {

using namespace Game::UI;
using Key = VerdiloxTeamQuil::Integration::ByteBrewSDKProvider::RemoteConfigKey;

class CounterTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        VerdiloxTeamQuil::BuildFlags::SetDevelopment(true);
        SetTimeLimit(false);
        screen = &Layout::Screen(Scene(), "Dialog", SortingOrder::Dialog);
    }
    // Undoes SetUp from the inside out: the time limit goes off while the development flag is
    // still on, then the flag, then the fixture's own state. Left on, either would leak into later
    // tests in the same process.
    void TearDown() override {
        SetTimeLimit(false);
        VerdiloxTeamQuil::BuildFlags::SetDevelopment(false);
        ScreenFixture::TearDown();
    }
    static void SetTimeLimit(bool on) {
        VerdiloxTeamQuil::Integration::SDKProvider::Instance().ByteBrew().SetRemoteDebugValue(Key::timelimit,
                                                                                              on ? "1" : "0");
    }
    // The path starts below the widget and names each level, as in "Safe area/Header/Text". It
    // must exist and end at an object with a label, as nothing is checked on the way.
    static const std::string& Shown(const Engine::Component& widget, std::string_view label) {
        return widget.GameObject().Transform().Find(label)->GameObject().GetComponent<Engine::Label>()->Text();
    }
    static bool Active(const Engine::Component& widget, std::string_view child) {
        return widget.GameObject().Transform().Find(child)->GameObject().ActiveSelf();
    }
    Engine::GameObject* screen = nullptr;
};

TEST_F(CounterTest, TheCoinCounterWritesToTheLayoutOfTheMomentAndKeepsCoinWithTheLabel) {
    UICoin& coin = AddScreen<UICoin>(Scene());
    EXPECT_EQ(UICoin::Instance(), &coin);
    coin.Show(248);
    EXPECT_EQ(Shown(coin, "Safe area/Header/Text"), "248");
    EXPECT_TRUE(Active(coin, "Safe area/Header"));
    EXPECT_FALSE(Active(coin, "Safe area/HeaderV2"));

    // Switches the layout after Show has already written 248 to the first header. The 300 must
    // land in HeaderV2 while the old header keeps 248, which a layout remembered from Show would
    // get wrong.
    SetTimeLimit(true);
    coin.SetCoin(300);
    EXPECT_EQ(Shown(coin, "Safe area/HeaderV2/Text"), "300") << "the layout is chosen at the write";
    EXPECT_EQ(Shown(coin, "Safe area/Header/Text"), "248");
    // Compares addresses: the counter must hand out the very label it now writes to, not one with
    // equal text.
    EXPECT_EQ(
        &coin.HeaderCoinText(),
        coin.GameObject().Transform().Find("Safe area/HeaderV2/Text")->GameObject().GetComponent<Engine::Label>());
    EXPECT_EQ(coin.Coin(), 300);
    coin.Hide();
    EXPECT_FALSE(coin.GameObject().ActiveSelf());
}

TEST_F(CounterTest, TheCoinCounterCountsToTheNewBalanceInASecond) {
    UICoin& coin = AddScreen<UICoin>(Scene());
    coin.Show(100);
    coin.PlaySetCoin(200);
    // Halfway through the count only strict bounds are checked, so the test does not depend on the
    // easing.
    Seconds(0.5);
    EXPECT_GT(coin.Coin(), 100);
    EXPECT_LT(coin.Coin(), 200);
    EXPECT_EQ(Shown(coin, "Safe area/Header/Text"), std::to_string(coin.Coin())) << "Coin follows the label";
    // Starts while the count to 200 is still running. If that one went on as well, the value could
    // end at 200 instead of 150.
    coin.PlaySetCoin(150);
    Seconds(1.1);
    EXPECT_EQ(coin.Coin(), 150) << "a new count replaces the running one";
    // Counting to the balance already shown must leave it as it is.
    coin.PlaySetCoin(150);
    Seconds(1.1);
    EXPECT_EQ(Shown(coin, "Safe area/Header/Text"), "150");
}

TEST_F(CounterTest, TheGemViewShowsTheBalanceAndOffersGemsOnlyWhenAsked) {
    Game::GemUtils::SaveGem(35, "test");
    GemView& gems = Layout::Gems(*screen, Layout::Center({300, 104}));
    int clicks = 0;
    gems.OnClick().Subscribe(gems, [&] { ++clicks; });
    gems.Show(false);
    Frame();
    EXPECT_EQ(Shown(gems, "Text"), "35");
    EXPECT_FALSE(Active(gems, "Plus.svg"));
    Tap(gems.GameObject());
    EXPECT_EQ(clicks, 0) << "without the plus mark it cannot be pressed";

    gems.Show(true);
    Frames(8);
    Tap(gems.GameObject());
    EXPECT_EQ(clicks, 1);
    Game::GemUtils::SaveGem(5, "test");
    // The label is read with no frame in between, so the refresh has to write it within the call.
    gems.RefreshGemText();
    EXPECT_EQ(Shown(gems, "Text"), "5");
}

TEST_F(CounterTest, TheLivesViewShowsTheCountAndTheTimeToTheNextLife) {
    LivesView& lives = Layout::Lives(*screen, Layout::Center({320, 104}));
    // In ticks, hence the offsets times TicksPerSecond. It is read when a case is arranged, not
    // when the table is built.
    const auto now = [] { return Engine::Clock::Current().UtcNow(); };
    struct Case {
        const char* name;
        std::function<void()> arrange;
        const char* count;
        const char* time;
        bool infinite;
    };
    // The cases build on each other's saved state, in this order. 1799 s to full recovery leaves
    // one of five lives missing and reads 29 * 60 + 59, so "29:59". The unlimited time comes on
    // top of full lives and must still blank the count; its 7384 s read "2:03:04".
    const Case cases[] = {
        {"four lives", [&] { Game::LivesUtils::SaveFullRecoveryTime(now() + 1799 * Engine::TicksPerSecond); }, "4",
         "29:59", false},
        {"full", [] { Game::LivesUtils::Fill(); }, "5", "FULL", false},
        {"unlimited",
         [&] { Game::LivesUtils::SaveUnlimitedEndTime(now() + (2 * 3600 + 3 * 60 + 4) * Engine::TicksPerSecond); }, "",
         "2:03:04", true},
    };
    lives.Show(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        // A frame of no length updates the view without moving the frame clock, so the countdown
        // is read at the moment it was arranged for.
        Frame(0);
        EXPECT_EQ(Shown(lives, "Heart.svg/Count"), c.count);
        EXPECT_EQ(Shown(lives, "Text"), c.time);
        EXPECT_EQ(Active(lives, "Heart.svg/Infinite.svg"), c.infinite);
    }
    lives.Hide();
    EXPECT_FALSE(lives.GameObject().ActiveSelf());
}

TEST_F(CounterTest, DurationsReadAsMinutesBelowAnHourAndAsTotalHoursBeyond) {
    // Fractions are cut off, not rounded: 3599.9 stays "59:59", where rounding would give an hour.
    // 3909 is 3600 + 5 * 60 + 9, so "1:05:09", and 93600 is 26 hours, which do not wrap into a
    // day.
    const std::pair<double, const char*> cases[] = {{0, "00:00"},        {59, "00:59"},      {1799, "29:59"},
                                                    {3599.9, "59:59"},   {3600, "1:00:00"},  {3909, "1:05:09"},
                                                    {86399, "23:59:59"}, {93600, "26:00:00"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(LivesView::FormatTime(seconds), text) << seconds;
}

} // namespace
} // namespace UiTest
