// The coin counter at the header's left end; with the time limit on, it moves aside for the lives counter.
#include "ui/widgets/UICoin.h"

#include "engine/canvas/Canvas.h"
#include "ui/WidgetLayout.h"
#include "ui/widgets/SafeAreaFitter.h"

namespace Game::UI {

UICoin::Parts UICoin::Build(Engine::GameObject& screen) {
    using namespace Layout;
    Engine::GameObject& safe = Fill(screen, "Safe area");
    safe.AddComponent<SafeAreaFitter>();
    const glm::vec2 size{300, 104};
    const CounterParts plain = Counter(safe, "Header", TopLeft(size, {40, -40}), Icon::Coin);
    const CounterParts timed = Counter(safe, "HeaderV2", TopLeft(size, {400, -40}), Icon::Coin);
    plain.plus.SetActive(false);
    timed.plus.SetActive(false);
    timed.root.SetActive(false);
    return {screen.GetComponent<Engine::Canvas>(), &plain.root, &timed.root, &plain.text, &timed.text};
}

} // namespace Game::UI
