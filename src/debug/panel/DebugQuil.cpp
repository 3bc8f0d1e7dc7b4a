/*
 * Connects six panel buttons to the game's own notices, toast, tutorial overlays and lives record.
 * Awake pairs button k with handler k, and a press then runs that one handler; the two notices
 * share Notice and differ only in their text key. The overlays are looked up through Instance at
 * each press, so one that is absent makes the press do nothing.
 */
#include "debug/panel/DebugQuil.h"

#include "data/localization/LocalizationManager.h"
#include "services/economy/LivesUtils.h"
#include "ui/tutorial/UITutorial.h"
#include "ui/tutorial/UITutorialDialog.h"
#include "ui/tutorial/UITutorialFinger.h"
#include "ui/widgets/UIAppButton.h"
#include "ui/widgets/UIGlobalToast.h"

namespace Game::Dev {
namespace {

std::string Text(const std::string& key) { return VerdiloxTeamQuil::LocalizationManager::Instance().Get(key); }

} // namespace

// The boot has already started the store and the texts; starting the store again would drop its adapter.
void DebugQuil::Awake() {
    VerdiloxTeamQuil::LocalizationManager::Instance().Initialize();
    // Ordered like the Buttons table of the layout: position 3 is Tutorial in both, so a swap in
    // one list alone puts a caption on the wrong action.
    const std::array<void (DebugQuil::*)(), ButtonCount> handlers{&DebugQuil::FakeNotice, &DebugQuil::BombNotice,
                                                                  &DebugQuil::LockToast,  &DebugQuil::Tutorial,
                                                                  &DebugQuil::Finger,     &DebugQuil::TakeLife};
    // Each lambda copies its handler pointer, since the array is local to Awake and gone by the
    // time a press arrives.
    for (std::size_t k = 0; k < ButtonCount; ++k)
        _parts.buttons[k]->OnClickWithInterval().Subscribe(*this,
                                                           [this, handler = handlers[k]] { (this->*handler)(); });
}

void DebugQuil::Notice(const std::string& key) {
    if (UI::UITutorialDialog* notice = UI::UITutorialDialog::Instance())
        notice->ShowAndHide(Text(key), DestroyToken()).Forget();
}

void DebugQuil::FakeNotice() { Notice("FAKE_NOTICE"); }
void DebugQuil::BombNotice() { Notice("BOMB_NOTICE"); }

void DebugQuil::LockToast() {
    if (UI::UIGlobalToast* toast = UI::UIGlobalToast::Instance())
        toast->Show(Text("LOCK_GIMMICK_TOAST"), UI::UIGlobalToast::Position::Header, ToastSeconds);
}

void DebugQuil::Tutorial() {
    if (UI::UITutorial* tutorial = UI::UITutorial::Instance()) {
        tutorial->Show();
        tutorial->ShowMessage(TutorialText);
    }
}

void DebugQuil::Finger() {
    if (UI::UITutorialFinger* finger = UI::UITutorialFinger::Instance())
        finger->Show(FingerPoint);
}

// One life, unless unlimited lives run; the lives record is saved.
void DebugQuil::TakeLife() { LivesUtils::Decrement(); }

} // namespace Game::Dev
