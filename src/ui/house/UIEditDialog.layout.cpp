// The edit dialog: the ground, the floor plan or the to-do list.
#include "ui/house/UIEditDialog.h"

#include "ui/house/EditMenuLayout.h"

namespace Game::UI {

UIEditDialog::Parts UIEditDialog::Build(Engine::GameObject& screen) {
    using Layout::ButtonColor;
    const EditMenuLayout::MenuParts menu =
        EditMenuLayout::Menu(screen, "EDIT_TITLE",
                             {{"Property", "UPG_PROPERTY", ButtonColor::Green, Icon::Plus},
                              {"FloorPlan", "TODO_FLOOR_PLAN", ButtonColor::Blue, Icon::House},
                              {"Upgrade", "TODO_TITLE", ButtonColor::Orange, Icon::Sofa}});
    return {&menu.dialog.dialog, &menu.close, menu.buttons[0], menu.buttons[1], menu.buttons[2]};
}

} // namespace Game::UI
