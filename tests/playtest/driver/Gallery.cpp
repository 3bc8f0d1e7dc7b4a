/*
 * Builds a table of named show and hide closures and walks it in order: show a screen, let frames
 * run, shoot it, hide it, let frames run again. The closures look their screen up through its
 * Instance when they run, so the table can be built before any of them is needed. The session
 * carries the shared state: its clock paces the waits, and its list of problems both cuts them
 * short and decides the result.
 */
#include "playtest/driver/Gallery.h"

#include "data/save/Savers.h"
#include "engine/core/Input.h"
#include "kit/BuildFlags.h"
#include "ui/failure/UIBombExploded.h"
#include "ui/failure/UILifeConsume.h"
#include "ui/failure/UITimeUp.h"
#include "ui/house/UIColorMode.h"
#include "ui/house/UIHold.h"
#include "ui/house/UIStorage.h"
#include "ui/level/UIDebugFramerate.h"
#include "ui/level/UIDebugMistakeState.h"
#include "ui/level/UIGameBlockScroll.h"
#include "ui/level/UIHardLevelDialog.h"
#include "ui/level/UIHint.h"
#include "ui/level/UIHintDialog.h"
#include "ui/level/UIQuitDialog.h"
#include "ui/setting/UISetting.h"

#include <fmt/format.h>
#include <functional>
#include <string>

namespace Playtest::Gallery {
namespace {

using namespace Game::UI;

// A screen is pictured once its opening animation is over.
constexpr double SettleSeconds = 0.4;

// One picture to take. The hide closure has to undo what show did, because the next sight is shown
// over the same scene. The name becomes part of the file name.
struct Sight {
    const char* name;
    std::function<void()> show;
    std::function<void()> hide;
};

int Level() { return Game::SaveData::PlayerDataSaver::Instance().Data().Level; }

// Calls f on the screen when the scene has it.
template <typename Screen, typename F>
std::function<void()> On(F f) {
    // Captures f by value, since the closure is stored and outlives the argument. When Instance
    // gives null the call does nothing.
    return [f] {
        if (Screen* screen = Screen::Instance())
            f(*screen);
    };
}

// Screen must be named by the caller, as it cannot be deduced from a lambda. It also needs a Hide
// that takes no arguments.
template <typename Screen>
Sight Dialog(const char* name, std::function<void(Screen&)> show) {
    return {name, On<Screen>(show), On<Screen>([](Screen& s) { s.Hide(); })};
}

// The trailing parentheses run each closure at once instead of storing it. The sample figures are
// set on both calls; only the active flag follows shown.
void Readouts(bool shown) {
    On<UIDebugFramerate>([shown](UIDebugFramerate& s) { s.GameObject().SetActive(shown); })();
    On<UIDebugMistakeState>([shown](UIDebugMistakeState& s) {
        s.SetMistake(3, 5);
        s.SetStalemate(2);
        s.SetProbability(40);
        s.GameObject().SetActive(shown);
    })();
}

std::vector<Sight> Sights() {
    using Type = UILifeConsume::Type;
    // Makes the show closure for one kind of the question. Level() is read when the dialog opens,
    // not when the table is built.
    const auto life = [](Type type, bool unlimited) {
        return [type, unlimited](UILifeConsume& s) { s.Show(Game::GameMode::Level, Level(), type, unlimited); };
    };
    return {
        Dialog<UITimeUp>("time-up", [](UITimeUp& s) { s.Show(); }),
        Dialog<UIBombExploded>("bomb-exploded", [](UIBombExploded& s) { s.Show(); }),
        Dialog<UILifeConsume>("life-consume-failed", life(Type::Failed, false)),
        Dialog<UILifeConsume>("life-consume-retry", life(Type::Retry, false)),
        Dialog<UILifeConsume>("life-consume-leave-unlimited", life(Type::Leave, true)),
        Dialog<UISetting>("setting-level", [](UISetting& s) { s.Show(true, true, true); }),
        Dialog<UISetting>("setting-home", [](UISetting& s) { s.Show(false, false, false); }),
        Dialog<UIHardLevelDialog>("hard-level-dialog", [](UIHardLevelDialog& s) { s.Show(90); }),
        Dialog<UIQuitDialog>("quit-dialog", [](UIQuitDialog& s) { s.Show(); }),
        Dialog<UIHintDialog>("hint-dialog", [](UIHintDialog& s) { s.Show(); }),
        // The chooser over whatever stands behind it; in play it comes with the room in focus.
        Dialog<UIColorMode>("color-mode", [](UIColorMode& s) { s.Show(2, 0, 5, {4}, true); }),
        Dialog<UIStorage>("storage",
                          [](UIStorage& s) {
                              s.Show({{.Desc = "Sofa", .Title = "Living Room", .UpgradeId = 104},
                                      {.Desc = "Rug", .Title = "Living Room", .UpgradeId = 105},
                                      {.Desc = "Bed", .Title = "Bedroom", .UpgradeId = 201}});
                          }),
        Dialog<UIStorage>("storage-empty", [](UIStorage& s) { s.Show({}); }),
        // The ring a held prop fills, caught part way round (in play a hold fills it in half a second).
        Dialog<UIHold>("hold-ring",
                       [](UIHold& s) { s.Show(glm::vec2(Engine::Input::ScreenSize()) * glm::vec2(0.55f, 0.45f), 1); }),
        {"hint-and-block-scroll",
         [] {
             On<UIHint>([](UIHint& s) { s.Show(Game::SaveData::PlayerDataSaver::Instance().Data().HintNum); })();
             On<UIGameBlockScroll>([](UIGameBlockScroll& s) {
                 s.Show(false);
                 s.PrepareTraceUI(5);
                 // Fills the five slots prepared just above, indices 0 to 4, so the two counts
                 // must change together. The second argument alternates 1, 2, 1, 2, 1.
                 for (int k = 0; k < 5; ++k)
                     s.SetupAndGetTraceUI(k, 1.0f + static_cast<float>(k % 2), 150);
             })();
         },
         [] {
             On<UIHint>([](UIHint& s) { s.Hide(); })();
             On<UIGameBlockScroll>([](UIGameBlockScroll& s) { s.Hide(); })();
         }},
        // The readouts stand only in development builds; elsewhere they are switched on just for the picture.
        {"debug-readouts", [] { Readouts(true); }, [] { Readouts(VerdiloxTeamQuil::BuildFlags::IsDevelopment()); }},
    };
}

void Wait(Session& session, double seconds) {
    const double until = session.Seconds() + seconds;
    // Runs whole frames until the session clock has moved on by the given seconds, about 24 frames
    // for 0.4 s at sixty a second. With a problem already recorded it runs none.
    while (session.Seconds() < until && session.Problems().empty())
        session.Frame();
}

} // namespace

bool Picture(Session& session, const std::filesystem::path& folder, std::vector<std::filesystem::path>& shots) {
    // A problem does not end the loop: the remaining sights are still shown and hidden, but with
    // both waits returning at once each gets a single frame.
    for (const Sight& sight : Sights()) {
        sight.show();
        Wait(session, SettleSeconds);
        // Numbers follow the shots already in the list: with seven taken, the first file here is
        // 08-gallery-time-up.png. A shot that is refused adds nothing, so its number goes to the
        // next sight.
        const std::filesystem::path file = folder / fmt::format("{:02}-gallery-{}.png", shots.size() + 1, sight.name);
        if (session.ShootNextFrame(file))
            shots.push_back(file);
        // This is the frame the request above was made for, so the screen must stay shown until it
        // has run.
        session.Frame();
        sight.hide();
        Wait(session, SettleSeconds);
    }
    return session.Problems().empty();
}

} // namespace Playtest::Gallery
