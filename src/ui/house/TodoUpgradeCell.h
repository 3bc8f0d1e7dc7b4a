#pragma once
// TodoUpgradeCell: one upgrade row of the to-do list. Setup(data, just) shows the entry; with a finished entry the
// row first shows that one ticked off ("Check"), then either the next entry of the same room ("Appear") or nothing,
// hiding itself. Its button raises OnUpgradeButtonClicked with the entry of its last Setup, never with a finished one.
// Misuse: pressing a row whose Setup had no entry (the button is off until an entry fills it).
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/animation/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "ui/house/TodoUpgradeData.h"
#include "ui/widgets/UIAppButton.h"

#include <array>
#include <optional>

namespace Game::UI {

class TodoUpgradeCell : public Engine::Component {
public:
    struct Parts {
        Engine::Ref<Engine::Animator> animator;
        Engine::Ref<Engine::Label> titleText;
        Engine::Ref<Engine::Label> descText;
        Engine::Ref<UIAppButton> upgradeButton;
        Engine::Ref<Engine::Label> costText;
        Engine::Ref<Engine::GameObject> costArea;
        Engine::Ref<Engine::GameObject> noCostArea;
        std::array<Engine::Ref<Engine::GameObject>, 5> backgrounds;
    };
    explicit TodoUpgradeCell(Parts parts) : _parts(std::move(parts)) {}

    void Setup(std::optional<TodoUpgradeData> upgradeData, std::optional<TodoUpgradeData> justUpgradeData);
    const std::optional<TodoUpgradeData>& Data() const { return _upgradeData; }
    Engine::Event<const TodoUpgradeData&>& OnUpgradeButtonClicked() { return _onUpgradeButtonClicked; }

protected:
    void Awake() override;

private:
    static Engine::Task<> PlayAsync(Engine::Ref<TodoUpgradeCell> self, std::optional<TodoUpgradeData> upgradeData,
                                    std::optional<TodoUpgradeData> justUpgradeData, Engine::CancellationToken ct);
    void Fill(const TodoUpgradeData& data);
    void ShowTexts(const TodoUpgradeData& data);

    Parts _parts;
    std::optional<TodoUpgradeData> _upgradeData;
    // Ends the last Setup's sequence, so a reused row runs one at a time.
    Engine::CancellationSource _play;
    Engine::Event<const TodoUpgradeData&> _onUpgradeButtonClicked;
};

// Shows background k of five exactly when k is bgNum.
void ShowBackground(const std::array<Engine::Ref<Engine::GameObject>, 5>& backgrounds, int bgNum);

} // namespace Game::UI
