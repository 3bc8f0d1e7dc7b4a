#pragma once
// EditMenuLayout: the spare edit menus' shared card: a house on a halo, and one wide button per way into editing.
#include "ui/Layout.h"

#include <string>
#include <vector>

namespace Game::UI::EditMenuLayout {

struct Choice {
    std::string name;
    std::string textKey;
    Layout::ButtonColor color;
    Icon icon;
};

struct MenuParts {
    Layout::DialogParts dialog;
    UIAppButton& close;
    std::vector<UIAppButton*> buttons; // in the order of the choices
};
MenuParts Menu(Engine::GameObject& screen, const std::string& titleKey, const std::vector<Choice>& choices);

} // namespace Game::UI::EditMenuLayout
