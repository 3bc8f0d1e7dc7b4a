#include "ui/standins/SystemPause.h"

#include "engine/core/Time.h"
#include "engine/host/Application.h"
#include "ui/widgets/UISimpleDialog.h"

#include <utility>

namespace Game::UI {
namespace {

int s_holders = 0;
float s_timeScale = 1;

} // namespace

void SystemPause::Hold() {
    if (std::exchange(_held, true))
        return;
    if (s_holders++ > 0)
        return;
    s_timeScale = Engine::Time::TimeScale();
    Engine::Time::SetTimeScale(0);
    // The prompt stands in for the operating system here, so it reports the focus change a phone would.
    Engine::Application::NotifyPaused(true);
}

void SystemPause::Release() {
    if (!std::exchange(_held, false))
        return;
    if (--s_holders > 0)
        return;
    Engine::Time::SetTimeScale(s_timeScale);
    Engine::Application::NotifyPaused(false);
}

void ShowPausing(SystemPause& pause, UISimpleDialog& dialog, bool shown) {
    if (shown) {
        pause.Hold();
        dialog.Show();
    } else {
        pause.Release();
        dialog.Hide();
    }
}

} // namespace Game::UI
