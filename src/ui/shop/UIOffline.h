#pragma once
// UIOffline: the dialog that stands while the internet cannot be reached. ShowWhileOffline finishes at once when
// online; otherwise it shows the dialog, waits frame by frame for the connection, then hides it. It gives no result.
// A cancelled wait ends with the cancellation and leaves the dialog shown.
#include "data/singleton/SingletonComponent.h"
#include "engine/async/Task.h"
#include "ui/SortingOrder.h"
#include "ui/widgets/UISimpleDialog.h"

namespace Game::UI {

class UIOffline : public SingletonComponent<UIOffline> {
public:
    static constexpr const char* ScreenName = "UIOffline";
    // Over the other dialogs: a level load may wait on it while one is up.
    static constexpr int ScreenOrder = SortingOrder::Dialog + 5;

    // What the behaviour needs of the layout (UIOffline.layout.cpp).
    struct Parts {
        Engine::Ref<UISimpleDialog> dialog;
    };
    static Parts Build(Engine::GameObject& screen);

    explicit UIOffline(const Parts& parts) : _dialog(parts.dialog) {}

    void Show();
    void Hide();
    static bool IsOffline();
    Engine::Task<> ShowWhileOffline(Engine::CancellationToken token);

protected:
    void Awake() override;

private:
    // Ends, cancelled, when the dialog goes with its scene as well as when the caller gives up.
    static Engine::Task<> WaitWhileOffline(Engine::Ref<UIOffline> self, Engine::CancellationSource linked);

    Engine::Ref<UISimpleDialog> _dialog;
};

} // namespace Game::UI
