/*
 * Switches modes by reading a record out of the mode being left and rebuilding the mode being
 * entered from it. _mode names the mode that holds the level, so both conversion calls go by it,
 * and ChangeMode updates it only at the end.
 */
#include "editor/ModeSwitch.h"

#include "engine/scene/GameObject.h"
#include "ui/result/UIResult.h"

namespace StageEdit {

ModeSwitch::ModeSwitch(Modes modes)
    : _nameEdit(modes.nameEdit), _stageEdit(modes.stageEdit), _stageEditPlayer(modes.player), _guide(modes.guide),
      _camera(modes.camera) {}

void ModeSwitch::Start() { ChangeMode(Mode::StageEdit); }

std::optional<Game::Master::LevelMaster> ModeSwitch::TakeFrom(Mode mode) {
    switch (mode) {
    case Mode::StageEdit:
        return _stageEdit->ConvertToMaster();
    case Mode::NameEdit:
        return _nameEdit->ConvertToMaster();
    case Mode::Player:
        return _stageEditPlayer->ConvertToMaster();
    }
    return std::nullopt;
}

void ModeSwitch::ChangeMode(Mode mode) {
    _stageEdit->GameObject().SetActive(mode == Mode::StageEdit);
    _nameEdit->GameObject().SetActive(mode == Mode::NameEdit);
    _stageEditPlayer->GameObject().SetActive(mode == Mode::Player);
    if (auto* result = Game::UI::UIResult::Instance())
        result->Hide();
    _camera->Show(mode == Mode::Player ? EditorCamera::View::Board : EditorCamera::View::Drawing);
    // Must run before _mode changes and before the target is rebuilt. When the mode really
    // changes, the one being left is already inactive here, so its ConvertToMaster has to work on
    // an inactive object. When the current mode is entered again, as Start does, the record goes
    // out of and back into the same object.
    std::optional<Game::Master::LevelMaster> record = TakeFrom(_mode);
    switch (mode) {
    case Mode::Player:
        _guide->Hide();
        _stageEditPlayer->ConvertFromMaster(std::move(record));
        break;
    case Mode::NameEdit:
        _guide->Show("Name Edit");
        _nameEdit->ConvertFromMaster(record);
        break;
    case Mode::StageEdit:
        _guide->Show("Stage Edit");
        _stageEdit->ConvertFromMaster(record);
        break;
    }
    _mode = mode;
}

std::optional<Game::Master::LevelMaster> ModeSwitch::ConvertToMaster() { return TakeFrom(_mode); }

void ModeSwitch::ConvertFromMaster(std::optional<Game::Master::LevelMaster> levelMaster) {
    switch (_mode) {
    case Mode::StageEdit:
        _stageEdit->ConvertFromMaster(levelMaster);
        break;
    case Mode::NameEdit:
        _nameEdit->ConvertFromMaster(levelMaster);
        break;
    case Mode::Player:
        _stageEditPlayer->ConvertFromMaster(std::move(levelMaster));
        break;
    }
}

} // namespace StageEdit
