// The edit-mode menu: the ground or the floor plan.
#include "ui/house/UIEditMode.h"

#include "ui/house/EditMenuLayout.h"

namespace Game::UI {

UIEditMode::Parts UIEditMode::Build(Engine::GameObject& screen) {
    using Layout::ButtonColor;
    const EditMenuLayout::MenuParts menu =
        EditMenuLayout::Menu(screen, "EDIT_TITLE",
                             {{"Property", "UPG_PROPERTY", ButtonColor::Green, Icon::Plus},
                              {"FloorPlan", "TODO_FLOOR_PLAN", ButtonColor::Blue, Icon::House}});
    // The indexes follow the order of the entries above, 0 for Property and 1 for FloorPlan, so
    // moving an entry means changing them too.
    return {&menu.dialog.dialog, &menu.close, menu.buttons[0], menu.buttons[1]};
}

} // namespace Game::UI
