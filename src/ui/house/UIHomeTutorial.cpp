/*
 * Switches the overlay between animator states, and for the upgrade step borrows the real button
 * instead of drawing a copy. ShowHomeUpgrade moves that button under the content root and leaves a
 * placeholder in its row; HandBackUpgradeButton reverses this on a press or through Hide. The
 * placing step follows block moves through two subscriptions, which last until Hide cancels them.
 */
#include "ui/house/UIHomeTutorial.h"

#include "control/InputController.h"
#include "data/localization/LocalizationManager.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/GameObject.h"
#include "home/MyHouse.h"
#include "home/MyHouseHelper.h"
#include "ui/Layout.h"

namespace Game::UI {

namespace {

// Goes from the bottom-left corner along the diagonal by the pivot's share, which holds for a
// rectangle that is not rotated. Corners (0, 0) and (200, 100) with pivot (0.5, 0.5) give (100,
// 50).
glm::vec3 PivotPoint(const Engine::RectTransform& rect) {
    const auto corners = rect.WorldCorners();
    const glm::vec2 pivot = rect.Pivot();
    return corners[0] + (corners[2] - corners[0]) * glm::vec3(pivot, 0);
}

// World units per canvas unit along x, from the rectangle's own width.
float WorldPerUnit(const Engine::RectTransform& rect) {
    // A rectangle 540 units wide that spans 1080 in the world gives 2; one without width gives 1
    // instead of dividing by zero.
    const auto corners = rect.WorldCorners();
    return rect.Size().x > 0 ? (corners[2].x - corners[0].x) / rect.Size().x : 1;
}

} // namespace

void UIHomeTutorial::Awake() { Play(IdleState); }

void UIHomeTutorial::Play(std::string_view state) { _parts.animator->Play(state); }

void UIHomeTutorial::ShowPlayButton() { Play(PlayButtonState); }

void UIHomeTutorial::ShowUpgradeList() { Play(UpgradeListState); }

void UIHomeTutorial::ShowColorMode() { Play(ColorModeState); }

// The button moves into the overlay keeping its local placement, so the content root first takes the place of
// the button's parent; a placeholder keeps the parent's row from closing the gap.
void UIHomeTutorial::ShowHomeUpgrade(UIAppButton& upgradeButton) {
    // While a button is held, another call only sets the text and replays the state; its argument
    // is not taken up.
    _parts.messageText->SetText(VerdiloxTeamQuil::LocalizationManager::Instance().Get("HOME_TUTORIAL_1"));
    if (!_upgradeButton) {
        // The home may have been shown this very frame, the first time since the start, and not laid out yet.
        Engine::Canvas::BuildAll();
        // The button must have a parent here, and it is noted before the move because the way back
        // depends on it.
        Engine::Transform& button = upgradeButton.GameObject().Transform();
        Engine::GameObject& parent = button.Parent()->GameObject();
        PlaceContentRootOver(parent);
        const auto* rect = upgradeButton.GetComponent<Engine::RectTransform>();
        Engine::GameObject& placeholder =
            Layout::Node(parent, "Upgrade placeholder", Layout::Center(rect ? rect->SizeDelta() : glm::vec2(0)));
        // The index has to be read while the button is still in its row; after the move it would
        // count among the content root's children.
        placeholder.Transform().SetSiblingIndex(button.SiblingIndex());
        button.SetParent(&_parts.contentRoot->Transform(), false);
        _upgradeButton = &upgradeButton;
        _upgradeButtonParent = &parent;
        _placeholder = &placeholder;
        _upgradeClick = upgradeButton.OnClickWithInterval().Subscribe([this] { HandBackUpgradeButton(); });
    }
    Play(HomeUpgradeState);
}

void UIHomeTutorial::PlaceContentRootOver(const Engine::GameObject& parent) {
    const auto* source = parent.GetComponent<Engine::RectTransform>();
    auto* root = _parts.contentRoot->GetComponent<Engine::RectTransform>();
    const auto* overlay = root ? root->ParentRect() : nullptr;
    if (!source || !root || !overlay)
        return;
    // With both anchors on one point the size delta is the size itself. Pivots 300 world units
    // apart, at 2 world units per canvas unit, give an offset of 150.
    root->SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
    root->SetPivot(source->Pivot());
    root->SetSizeDelta(source->Size());
    root->SetAnchoredPosition(glm::vec2(PivotPoint(*source) - PivotPoint(*overlay)) / WorldPerUnit(*overlay));
    root->Apply();
}

void UIHomeTutorial::HandBackUpgradeButton() {
    _upgradeClick.Cancel();
    if (_upgradeButton && _upgradeButtonParent) {
        Engine::Transform& button = _upgradeButton->GameObject().Transform();
        button.SetParent(&_upgradeButtonParent->Transform(), false);
        if (_placeholder) {
            // The placeholder's index is read now, not remembered from the start, so the button
            // returns to the right slot even if the row has changed; only then can the placeholder
            // go.
            button.SetSiblingIndex(_placeholder->Transform().SiblingIndex());
            Engine::Destroy(*_placeholder);
        }
    }
    // Empty references let the next ShowHomeUpgrade take a button again and keep Hide from handing
    // this one back twice.
    _upgradeButton = nullptr;
    _upgradeButtonParent = nullptr;
    _placeholder = nullptr;
    Play(IdleState);
}

void UIHomeTutorial::ShowPlaceBlock(InputController& inputController, MyHouse& myHouse) {
    _inputController = &inputController;
    _myHouse = &myHouse;
    // The flag keeps a repeated call from subscribing twice, which would run each handler twice
    // per move.
    if (!_bAddOnBlockMoveCallback) {
        _blockMoveStart = inputController.OnBlockMoveStart.Subscribe([this] { OnBlockMoveStart(); });
        _blockMoveEnd = inputController.OnBlockMoveEnd.Subscribe([this] { OnBlockMoveEnd(); });
        _bAddOnBlockMoveCallback = true;
    }
    Play(PlaceBlockState);
}

void UIHomeTutorial::OnBlockMoveStart() { Play(IdleState); }

// The hint returns after a drop as long as a never placed block remains; otherwise Hide ends the
// step and its subscriptions.
void UIHomeTutorial::OnBlockMoveEnd() {
    if (_myHouse && MyHouseHelper::Instance().IsNeverPlacedBlock(*_myHouse))
        Play(PlaceBlockState);
    else
        Hide();
}

void UIHomeTutorial::UnsubscribeBlockMoves() {
    _blockMoveStart.Cancel();
    _blockMoveEnd.Cancel();
    _bAddOnBlockMoveCallback = false;
}

void UIHomeTutorial::Hide() {
    if (_bAddOnBlockMoveCallback)
        UnsubscribeBlockMoves();
    if (_upgradeButton)
        HandBackUpgradeButton();
    Play(IdleState);
}

} // namespace Game::UI
