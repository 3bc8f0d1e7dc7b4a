#pragma once
// ModeSwitch: keeps one of the editor's three modes active (drawing, name editing, play-test) and carries the level
// from the mode it leaves to the mode it enters as a record, so every mode rebuilds its own objects from it. It is
// the editor's one IConvertable: the tools read and replace the level of the current mode through it.
#include "editor/EditorCamera.h"
#include "editor/IConvertable.h"
#include "editor/NameEdit.h"
#include "editor/StageEdit.h"
#include "editor/StageEditPlayer.h"
#include "editor/UIGuide.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace StageEdit {

class ModeSwitch : public Engine::Component, public IConvertable {
public:
    enum class Mode { StageEdit = 0, NameEdit = 1, Player = 2 };

    struct Modes {
        StageEdit& stageEdit;
        NameEdit& nameEdit;
        StageEditPlayer& player;
        UIGuide& guide;
        EditorCamera& camera;
    };
    explicit ModeSwitch(Modes modes);

    Mode CurrentMode() const { return _mode; }
    void ChangeMode(Mode mode);

    std::optional<Game::Master::LevelMaster> ConvertToMaster() override;
    void ConvertFromMaster(std::optional<Game::Master::LevelMaster> levelMaster) override;

    StageEditPlayer& Player() const { return *_stageEditPlayer; }
    NameEdit& Names() const { return *_nameEdit; }
    StageEdit& Drawing() const { return *_stageEdit; }

protected:
    void Start() override;

private:
    std::optional<Game::Master::LevelMaster> TakeFrom(Mode mode);

    Mode _mode = Mode::StageEdit;
    Engine::Ref<NameEdit> _nameEdit;
    Engine::Ref<StageEdit> _stageEdit;
    Engine::Ref<StageEditPlayer> _stageEditPlayer;
    Engine::Ref<UIGuide> _guide;
    Engine::Ref<EditorCamera> _camera;
};

} // namespace StageEdit
