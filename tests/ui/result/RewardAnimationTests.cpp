/*
 * Checks how rewards are turned into text and places on the screen, then plays one complete reward
 * show. The plain tests call static helpers for the time text and the slots and need no scene. The
 * fixture test starts Play, reads the icons while they are held, and then steps time to just
 * before and just after the end, where the task completes and the overlay hides.
 */
#include "ui/ScreenFixture.h"
#include "ui/Screens.h"
#include "ui/result/UIRewardAnimation.h"

#include <vector>

namespace UiTest {
namespace {

using namespace Game::UI;
using Game::RewardItem;
using Game::RewardType;

// Minutes are left out at a whole hour and hours below one, so 180 gives "3h", 45 gives "45m" and
// 90 needs both parts.
TEST(RewardItemTime, UnlimitedLivesShowHoursAndMinutes) {
    for (const auto& [minutes, text] :
         {std::pair{60, "1h"}, std::pair{180, "3h"}, std::pair{90, "1h30m"}, std::pair{45, "45m"}})
        EXPECT_EQ(UIRewardItem::FormatTime(minutes), text) << minutes;
}

// Four kinds use slots 0 to 3 and five use 4 to 8, so the two counts have separate places. Begin
// and end come from two separate calls, which works only if Slots returns views of the same
// storage. Counts of 0 and 10 give an empty list.
TEST(RewardSlots, KindsTakeTheirSlotsByCount) {
    EXPECT_EQ(std::vector<int>(UIRewardAnimation::Slots(4).begin(), UIRewardAnimation::Slots(4).end()),
              (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(std::vector<int>(UIRewardAnimation::Slots(5).begin(), UIRewardAnimation::Slots(5).end()),
              (std::vector<int>{4, 5, 6, 7, 8}));
    EXPECT_TRUE(UIRewardAnimation::Slots(0).empty());
    EXPECT_TRUE(UIRewardAnimation::Slots(10).empty());
}

class RewardAnimationTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        animation = &AddScreen<UIRewardAnimation>(Scene());
        Frame();
    }
    // An icon's object carries the name of its picture file, so the file name is enough to find
    // it.
    Engine::GameObject& Icon(const char* file) const {
        return animation->GameObject().Transform().Find(std::string("Overlay/Items/") + file)->GameObject();
    }
    std::string Amount(const char* file) const {
        return Icon(file).Transform().Find("Count/Text")->GameObject().GetComponent<Engine::Label>()->Text();
    }
    bool OverlayShown() const { return animation->GameObject().Transform().Find("Overlay")->GameObject().ActiveSelf(); }

    UIRewardAnimation* animation = nullptr;
};

TEST_F(RewardAnimationTest, KindsAreMergedShownWithTheirAmountsAndFlownHomeInTime) {
    EXPECT_FALSE(OverlayShown());
    // Gem comes twice, so five entries become four icons and the gems show 1000 + 500 = 1500.
    // Merging must not write the sum back into this vector.
    std::vector<RewardItem> rewards = {{RewardType::Gem, 1000},
                                       {RewardType::Hint, 1},
                                       {RewardType::Gem, 500},
                                       {RewardType::UnlimitedLife, 90},
                                       {RewardType::Paint, 3}};
    Engine::Task<> play = animation->Play(rewards, {540, 960, 0});
    EXPECT_TRUE(OverlayShown());
    EXPECT_EQ(Amount("Gem.svg"), "1500");
    EXPECT_EQ(Amount("Hint.svg"), "") << "one of a kind shows no number";
    EXPECT_EQ(Amount("Brush.svg"), "x3");
    EXPECT_EQ(
        Icon("Infinite.svg").Transform().Find("Unlimited/Text")->GameObject().GetComponent<Engine::Label>()->Text(),
        "1h30m");
    EXPECT_FALSE(Icon("Coin.svg").ActiveSelf()) << "kinds not given stay hidden";
    EXPECT_EQ(rewards[0].Amount, 1000) << "the caller's items are left as they were";

    // Four kinds: a second's hold, then flights staggered by 0.2 s of half a second each, cut at 97 %.
    Seconds(1.0 + 0.2 * 3 + 0.4);
    // At 2.0 s the last flight, begun at 1.6 s, is still under way: 97 % of half a second ends it
    // at about 2.085 s. The next 0.3 s goes past that point.
    EXPECT_FALSE(play.IsCompleted());
    Seconds(0.3);
    EXPECT_TRUE(play.IsCompleted());
    EXPECT_FALSE(OverlayShown());
    EXPECT_FALSE(Icon("Gem.svg").ActiveSelf());
}

} // namespace
} // namespace UiTest
