#pragma once
// UIDebugMistakeState: a development build's readout of the player's mistakes, stalemates and the chance of a hint
// ("3/5", "2", "40%"). Outside development builds it switches itself off when created.
#include "data/singleton/SingletonComponent.h"
#include "engine/canvas/Label.h"
#include "engine/core/Ref.h"
#include "ui/SortingOrder.h"

namespace Game::UI {

class UIDebugMistakeState : public SingletonComponent<UIDebugMistakeState> {
public:
    static constexpr const char* ScreenName = "UIDebugMistakeState";
    static constexpr int ScreenOrder = SortingOrder::Toast;

    struct Parts {
        Engine::Ref<Engine::Label> mistakeText;
        Engine::Ref<Engine::Label> stalemateText;
        Engine::Ref<Engine::Label> probabilityText;
    };
    static Parts Build(Engine::GameObject& screen);

    explicit UIDebugMistakeState(Parts parts) : _parts(std::move(parts)) {}

    void SetMistake(int curNum, int max);
    void SetStalemate(int curNum);
    void SetProbability(int percentage);

protected:
    void Awake() override;

private:
    Parts _parts;
};

} // namespace Game::UI
