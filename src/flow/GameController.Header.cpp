/*
 * Puts up the header that matches the level's variant and turns its buttons into flags for
 * GameAsync. ShowHeader runs once as the level loads and calls SetupHeaderForStage, which fills in
 * the parts that depend on the stage: counts, locks and time. The button handlers change no state
 * themselves. GameAsync clears the flags on entry and checks them once a frame, so a click left
 * over from before is dropped.
 */
#include "flow/GameController.h"

#include "data/save/Savers.h"

namespace Game {
namespace {

SaveData::PlayerData& Player() { return SaveData::PlayerDataSaver::Instance().Data(); }

UI::UIPaintButton::BadgeType PaintBadge(bool bUnlocked) {
    return bUnlocked ? UI::UIPaintButton::BadgeType::Count : UI::UIPaintButton::BadgeType::Lock;
}

UI::UITimeBoosterButton::BadgeType TimeBoosterBadge(bool bUnlocked) {
    return bUnlocked ? UI::UITimeBoosterButton::BadgeType::Count : UI::UITimeBoosterButton::BadgeType::Lock;
}

} // namespace

// The header the level is played under, shown as the level loads, with its gauge at the first stage.
void GameController::ShowHeader() {
    const GameMode mode = PlayingLevel().GameMode;
    const int level = PlayingLevel().DisplayLevel;
    const bool bHard = PlayingLevel().IsHard;
    // A level with a single stage has no progress to show, so the gauge appears from two stages
    // up.
    const bool bGauge = StageCount() > 1;
    switch (_headerVariant) {
    case HeaderVariant::Paint:
        if (UI::UIHeaderV2* header = UI::UIHeaderV2::Instance())
            header->Show(mode, level, bHard, bGauge, false, false, true);
        break;
    case HeaderVariant::TimeLimit:
        if (UI::UIHeaderV2* header = UI::UIHeaderV2::Instance())
            header->Show(mode, level, bHard, bGauge, true, true, false);
        break;
    case HeaderVariant::Plain:
        if (UI::UIHeader* header = UI::UIHeader::Instance())
            header->Show(mode, level, bHard);
        break;
    }
    SetupHeaderForStage();
    WithHeader([this](auto& header) { header.GaugeView().Setup(StageCount()); });
}

// The badges and buttons of the header for the stage that starts.
void GameController::SetupHeaderForStage() {
    WithHeader([](auto& header) { header.SetupHint(Player().HintNum, false); });
    // Under the plain variant the V2 header is treated as absent, even if it exists, and only the
    // hint is set up.
    UI::UIHeaderV2* v2 = _headerVariant == HeaderVariant::Plain ? nullptr : UI::UIHeaderV2::Instance();
    if (!v2)
        return;
    if (_headerVariant == HeaderVariant::Paint) {
        v2->SetupPaint(Player().PaintNum, PaintBadge(IsPaintUnlocked()));
        v2->SetInteractablePaint(IsPaintUnlocked());
    } else {
        // A level without a limit shows 0 here.
        v2->SetTime(_timeLimit.value_or(0), false);
        v2->SetupTimeBoosterBadge(Player().TimeBoosterNum, TimeBoosterBadge(IsTimeBoosterUnlocked()));
        // The first block move makes it usable.
        v2->SetInteractableTimeBooster(false);
    }
}

void GameController::HideHeaders() {
    // Both are hidden whatever the variant, so the caller need not know which one was up.
    if (UI::UIHeader* header = UI::UIHeader::Instance())
        header->Hide();
    if (UI::UIHeaderV2* header = UI::UIHeaderV2::Instance())
        header->Hide();
}

// The header buttons only leave a note; the in-level loop acts on it.
void GameController::SubscribeHeaders() {
    // Both headers are subscribed whichever variant is in play, so a later level may use the other
    // without new subscriptions. If two buttons are clicked before the loop looks, GameAsync takes
    // the hint first and the other flag is cleared when it is next entered.
    if (UI::UIHeader* header = UI::UIHeader::Instance()) {
        header->OnHintButtonClick().Subscribe(*this, [this] { _bHintClick = true; });
        header->OnSettingButtonClick().Subscribe(*this, [this] { _bSettingClick = true; });
    }
    if (UI::UIHeaderV2* header = UI::UIHeaderV2::Instance()) {
        header->OnHintButtonClick().Subscribe(*this, [this] { _bHintClick = true; });
        header->OnSettingButtonClick().Subscribe(*this, [this] { _bSettingClick = true; });
        header->OnTimeBoosterButtonClick().Subscribe(*this, [this] { _bTimeBoosterClick = true; });
        header->OnPaintButtonClick().Subscribe(*this, [this] { _bPaintClick = true; });
    }
}

} // namespace Game
