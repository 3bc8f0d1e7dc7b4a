#pragma once
// EditorPanel: the editor's side panel, every control the editor has besides its keys and mouse: the three modes;
// open, save and clear of the stage file; fit and rotate; both generators with their arguments; the house-room
// conversion and the room numbers; the selected name label's name and size, and deleting it; the play-test's
// seed; and a legend of the keys. What goes wrong (a file that cannot be read or written, a generator that gives
// nothing, a stage the tray cannot hold) is one line at its foot, and the drawing is kept.
#include "editor/ModeSwitch.h"
#include "editor/MyHouseFileLoader.h"
#include "editor/Transformer.h"
#include "engine/core/Ref.h"
#include "engine/devui/ControlMap.h"
#include "engine/scene/Component.h"

#include <filesystem>
#include <glm/glm.hpp>
#include <optional>
#include <string>

namespace StageEdit {

class EditorPanel : public Engine::Component {
public:
    struct Tools {
        ModeSwitch& modes;
        Transformer& transformer;
        MyHouseFileLoader& houseRooms;
    };
    EditorPanel(Tools tools, std::filesystem::path file);

    // The panel's frame; the scene's DevUi runs it.
    void Run();

    // What the buttons do, also for tests and the command line.
    bool Open(const std::filesystem::path& file);
    bool Save();
    void Clear();
    bool GenerateV2(int blockCount, int seed);
    bool Generate(int iSize, int jSize, int blockSizeMin, int blockSizeMax, int seed);
    // Writes the room to the house room file named in the panel, else to HouseRoomFile; never among the stages.
    bool SaveHouseRoom(int blockIndex, const std::string& id);
    bool OpenHouseRoom(const std::filesystem::path& file);

    const std::string& Message() const { return _message; }
    // Where a control of the last panel frame was, by its label: its centre in screen pixels (y up), so that
    // scripted runs and tests press what a developer would.
    std::optional<glm::vec2> ControlAt(const std::string& label) const { return _controls.At(label); }
    const std::filesystem::path& File() const { return _file; }
    // A house room's file by default: with the houses' content, "MyHouse/Rooms/ID.bytes" in the assets, never
    // among the stages.
    static std::filesystem::path HouseRoomFile(const std::string& id);
    void SetFile(std::filesystem::path file);

protected:
    // Opens the file given at start, once the modes are set up; a file that is not there yet is where Save writes.
    void Start() override;

private:
    void Report(std::string message, bool problem);
    void ModeControls();
    void FileControls();
    void LevelControls();
    void GeneratorControls();
    void HouseControls();
    void LabelControls();
    void PlayControls();
    void Legend();
    void Remember(const std::string& label) { _controls.RememberLastItem(label); }
    // A green button that is remembered by its label.
    bool Button(const char* label, float width = -1);

    Engine::Ref<ModeSwitch> _modes;
    Engine::Ref<Transformer> _transformer;
    Engine::Ref<MyHouseFileLoader> _houseRooms;
    std::filesystem::path _file;
    std::string _fileText;
    std::string _message;
    bool _problem = false;
    int _blockCount = 8;
    int _generatorSeed = 1;
    int _iSize = 6, _jSize = 6, _sizeMin = 2, _sizeMax = 5;
    int _roomIndex = 0;
    std::string _roomId = "room";
    std::string _roomFile;
    std::string _lastPlayProblem;
    Engine::ControlMap _controls;
};

} // namespace StageEdit
