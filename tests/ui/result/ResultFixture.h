#pragma once
// The result screens as the game puts them in: the coin counter, the coin fly, both result screens and the gift
// dialog, with the remote layout switch in reach.
#include "kit/BuildFlags.h"
#include "kit/integration/SDKProvider.h"
#include "services/ads/AdManager.h"
#include "ui/ScreenFixture.h"
#include "ui/Screens.h"
#include "ui/TestMediation.h"
#include "ui/result/UICoinAnimation.h"
#include "ui/result/UIResult.h"
#include "ui/result/UIResultGift.h"
#include "ui/result/UIResultV2.h"
#include "ui/widgets/UICoin.h"

namespace UiTest {

// A rewarded ad that is always ready and is watched to the end, or closed early, as the test says.
class TestAds : public TestMediation {
public:
    TestAds() { ready = true; }
    void ShowReward(const std::string& placement, std::function<void()> closed, std::function<void()> rewarded,
                    std::function<void()>) override {
        placements.push_back(placement);
        if (watched)
            rewarded();
        closed();
    }

    bool watched = true;
    std::vector<std::string> placements;
};

class ResultFixture : public ScreenFixture {
protected:
    using Key = VerdiloxTeamQuil::Integration::ByteBrewSDKProvider::RemoteConfigKey;

    void SetUp() override {
        ScreenFixture::SetUp();
        VerdiloxTeamQuil::BuildFlags::SetDevelopment(true);
        SetRemote(Key::rsltreward1, "0");
        Game::AdManager::Instance().SetProviders(ads, nullptr);
        coin = &Game::UI::AddScreen<Game::UI::UICoin>(Scene());
        fly = &Game::UI::AddScreen<Game::UI::UICoinAnimation>(Scene());
        result = &Game::UI::AddScreen<Game::UI::UIResult>(Scene());
        resultV2 = &Game::UI::AddScreen<Game::UI::UIResultV2>(Scene());
        gift = &Game::UI::AddScreen<Game::UI::UIResultGift>(Scene());
        Frame();
    }
    void TearDown() override {
        Game::AdManager::ResetInstance();
        SetRemote(Key::rsltreward1, "0");
        VerdiloxTeamQuil::BuildFlags::SetDevelopment(false);
        ScreenFixture::TearDown();
    }
    static void SetRemote(Key key, const char* value) {
        VerdiloxTeamQuil::Integration::SDKProvider::Instance().ByteBrew().SetRemoteDebugValue(key, value);
    }
    static Engine::GameObject& Child(const Engine::Component& screen, std::string_view path) {
        Engine::Transform* found = screen.GameObject().Transform().Find(path);
        if (!found)
            throw std::runtime_error(std::string("no ") + std::string(path));
        return found->GameObject();
    }
    static const std::string& TextOf(const Engine::Component& screen, std::string_view path) {
        return Child(screen, path).GetComponent<Engine::Label>()->Text();
    }
    // Waits, frame by frame, until the condition holds or the seconds run out.
    template <typename Condition>
    bool Within(double seconds, Condition condition) {
        for (int frame = 0; frame < seconds * 30; ++frame) {
            if (condition())
                return true;
            Frame();
        }
        return condition();
    }

    std::shared_ptr<TestAds> ads = std::make_shared<TestAds>();
    Game::UI::UICoin* coin = nullptr;
    Game::UI::UICoinAnimation* fly = nullptr;
    Game::UI::UIResult* result = nullptr;
    Game::UI::UIResultV2* resultV2 = nullptr;
    Game::UI::UIResultGift* gift = nullptr;
};

} // namespace UiTest
