#pragma once
// WidgetLayout: builders of the theme's composite widgets, on top of ui/Layout.h: the pulsing badge, the on/off
// switch, the rewarded-ad button and the play button. Each returns the widget; its parts are found through it.
#include "services/purchases/StoreAdapter.h"
#include "ui/Layout.h"

namespace Game::UI {
class GemView;
class LivesView;
class PlayButton;
class UIRewardButton;
class UIToggle;
class UIIAPButton;
} // namespace Game::UI

namespace Game::UI::Layout {

// The red "news" mark that pulses in step with every other badge; it takes no pointers.
Engine::GameObject& Badge(Engine::GameObject& parent, Place place);
// A sliding on/off switch: green with the knob right when on, grey with the knob left when off.
UIToggle& Switch(Engine::GameObject& parent, const std::string& name, Place place);
// A button that waits for a rewarded advertisement, with a turning mark over its face while it waits.
UIRewardButton& RewardButton(Engine::GameObject& parent, const std::string& name, const ButtonOptions& options);
// Makes a button already built (a coin button, say) wait for a rewarded advertisement the same way.
UIRewardButton& RewardButton(const ButtonParts& parts);
// The main play button: green for a level, red with a skull for a hard one; its text is set by Setup.
PlayButton& Play(Engine::GameObject& parent, Place place);
// A button that sells a store product: its label is the price, and a tick takes the label's place once owned.
UIIAPButton& IAPButton(Engine::GameObject& parent, const std::string& name, Game::IAPProduct product,
                       const ButtonOptions& options);

// A balance in a cream pill: the icon on its left end, the number in the middle, and on the right a plus mark that
// offers more. It only shows; Pressable makes the whole pill one press target.
struct CounterParts {
    Engine::GameObject& root;
    Engine::Label& text;
    Engine::Image& icon;
    Engine::GameObject& plus;
    Engine::Image& back; // the pill's lowest layer, which a press darkens
};
CounterParts Counter(Engine::GameObject& parent, const std::string& name, Place place, Icon icon);
// Makes a counter a button; call it once the counter has all its parts.
UIAppButton& Pressable(const CounterParts& parts);
// The gem counter of dialogs that sell with gems.
GemView& Gems(Engine::GameObject& parent, Place place);
// The lives counter: a heart with the count, and the time to the next life or "FULL" beside it.
LivesView& Lives(Engine::GameObject& parent, Place place);

} // namespace Game::UI::Layout
