/*
 * Draws the editor's side panel with ImGui and carries out what its buttons ask. Run lays out the
 * sections once a frame; their buttons call operations such as Open, Save and Generate, which
 * exchange whole levels with the mode switch and leave their outcome in one message line through
 * Report. The loading and generating operations hand a level over only once it has been read or
 * made, so a failed one leaves the drawing as it was.
 */
#include "editor/EditorPanel.h"

#include "editor/EditorCamera.h"
#include "editor/MyHouseLevelConverter.h"
#include "editor/StageFile.h"
#include "editor/generate/GeneratorRandom.h"
#include "editor/generate/LevelOrigin.h"
#include "editor/generate/StageGenerator.h"
#include "editor/generate/StageGeneratorV2.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/devui/DevUiLook.h"
#include "ui/PanelLook.h"
#include "ui/Theme.h"

#include <fmt/format.h>
#include <imgui.h>
#include <imgui_stdlib.h>

namespace StageEdit {
namespace {

namespace fs = std::filesystem;
namespace M = Game::Master;

// A name that stays in its folder: no separator, not empty, not "." or "..".
bool IsPlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
}

namespace Palette = Game::UI::Theme::Palette;

// The deeper shades of the message line.
constexpr const char* WarnDeep = "#D04A3C";

glm::vec4 Colour(const char* hex) { return Game::UI::Theme::Color(hex); }
ImVec4 ImColour(const char* hex) { return Engine::ImGuiColor(Colour(hex)); }

// The panels' palette; the editor's panel is borderless, with a little more room within.
Engine::DevUiLook Look() {
    Engine::DevUiLook look = Game::UI::PanelLook();
    look.windowRounding = 0;
    look.windowPadding = {16, 14};
    look.framePadding = {10, 6};
    look.itemSpacing = {8, 8};
    look.windowBorder = 0;
    return look;
}

// Leaves one style colour pushed, which the caller has to pop, as PlainButton does.
void ButtonText() { ImGui::PushStyleColor(ImGuiCol_Text, ImColour(Palette::White)); }

bool PlainButton(const char* label, float width) {
    ButtonText();
    const bool pressed = ImGui::Button(label, {width, 0});
    ImGui::PopStyleColor();
    return pressed;
}

// Buttons sharing one row evenly.
float Share(int count) {
    // Call it before the row's first button, as it divides the width still free at the cursor.
    // With 348 free, a spacing of 8 and three buttons, each gets (348 - 16) / 3, about 110.7.
    const float spacing = ImGui::GetStyle().ItemSpacing.x;
    return (ImGui::GetContentRegionAvail().x - spacing * static_cast<float>(count - 1)) / static_cast<float>(count);
}

void Section(const char* title) {
    ImGui::Spacing();
    ImGui::TextDisabled("%s", title);
    ImGui::Separator();
}

void IntField(const char* label, int& value, int least, int most) {
    ImGui::SetNextItemWidth(ImGui::GetContentRegionAvail().x * 0.5f);
    // The limits apply only on an edit: typing -5 into a field of 0 to 64 gives 0, while a value
    // that was already out of range stays until it is touched.
    if (ImGui::InputInt(label, &value))
        value = std::clamp(value, least, most);
}

// Text for the legend only; nothing in the panel reads these keys, so a change to a tool's keys
// has to be repeated here.
constexpr std::pair<const char*, const char*> Keys[] = {
    {"drag", "draw cells and join them into rooms"},
    {"Space + click", "remove the square's cells"},
    {"W A S D + click", "door pair (Ctrl: partitions)"},
    {"Shift + W A S D", "entrance, inside L, inside R, wall"},
    {"1 - 6 + drag", "half cells (5, 6: two halves)"},
    {"7 - 0 + drag", "rounded corner"},
    {"R + click", "rotation axis (Shift: turn it)"},
    {"T / Y / G + click", "lock / box / bomb (Shift +, Ctrl -)"},
    {"F + click", "secret name"},
    {"Z + drag, X + click", "draw, remove a locked area"},
    {"C + click", "grid lock counter (Shift +, Ctrl -)"},
    {"Name Edit", "Shift+click new label, drag, R+click turn"},
    {"props", "drag, R+click quarter turn, D+click delete"},
};

} // namespace

// The tools are used later without a null test, so all three must be set.
EditorPanel::EditorPanel(Tools tools, fs::path file)
    : _modes(tools.modes), _transformer(tools.transformer), _houseRooms(tools.houseRooms) {
    SetFile(std::move(file));
}

void EditorPanel::Start() {
    // With an error code, exists does not throw; a path that cannot be examined counts as absent
    // and gets the new-stage message. An empty path says nothing.
    std::error_code error;
    if (!_file.empty() && fs::exists(_file, error))
        Open(_file);
    else if (!_file.empty())
        Report("New stage: Save writes " + _file.filename().string(), false);
}

// _file is the path used and _fileText the buffer of the text field. They have to agree, so code
// that changes the path goes through here. The path comes by value because Open may be given _file
// itself: the copy is made before _file is overwritten.
void EditorPanel::SetFile(fs::path file) {
    _file = std::move(file);
    _fileText = _file.string();
}

// The newest report replaces the one before; only problems also reach the log.
void EditorPanel::Report(std::string message, bool problem) {
    if (problem)
        Engine::Log::Warning("Editor: " + message);
    _message = std::move(message);
    _problem = problem;
}

bool EditorPanel::Open(const fs::path& file) {
    auto read = StageFile::Read(file);
    // Read gives either a level or the text of what went wrong. The path and the drawing change
    // only after this test.
    if (const auto* problem = std::get_if<std::string>(&read)) {
        Report(*problem, true);
        return false;
    }
    SetFile(file);
    _modes->ConvertFromMaster(std::get<M::LevelMaster>(std::move(read)));
    Report("Opened " + file.filename().string(), false);
    return true;
}

bool EditorPanel::Save() {
    const std::optional<M::LevelMaster> level = _modes->ConvertToMaster();
    if (!level) {
        Report("Nothing drawn to save", true);
        return false;
    }
    // Write returns a problem text on failure and nothing on success, so a true result here is the
    // failing case.
    if (const auto problem = StageFile::Write(_file, *level)) {
        Report(*problem, true);
        return false;
    }
    Report(fmt::format("Saved {}", _file.filename().string()), false);
    return true;
}

// The file path stays. A Save straight afterwards finds nothing drawn and reports that, so the
// stage on disk is not overwritten with an empty one.
void EditorPanel::Clear() {
    // The play-test ignores an empty level, so clearing goes back to the drawing.
    if (_modes->CurrentMode() == ModeSwitch::Mode::Player)
        _modes->ChangeMode(ModeSwitch::Mode::StageEdit);
    _modes->ConvertFromMaster(std::nullopt);
    Report("Cleared", false);
}

bool EditorPanel::GenerateV2(int blockCount, int seed) {
    // A new random source for each call, so earlier generations do not influence what a seed
    // gives.
    GeneratorRandom random(static_cast<std::uint32_t>(seed));
    std::optional<M::LevelMaster> level = StageGeneratorV2(random).Generate(blockCount);
    // No level, no room list and an empty room list all count as failure, and the current drawing
    // is kept.
    if (!level || !level->Blocks || level->Blocks->empty()) {
        Report(fmt::format("No stage of {} rooms came out of seed {}", blockCount, seed), true);
        return false;
    }
    ShiftToOrigin(*level);
    _modes->ConvertFromMaster(std::move(level));
    Report(fmt::format("Generated {} rooms", blockCount), false);
    return true;
}

bool EditorPanel::Generate(int iSize, int jSize, int blockSizeMin, int blockSizeMax, int seed) {
    GeneratorRandom random(static_cast<std::uint32_t>(seed));
    M::LevelMaster level;
    // The panel limits the two room sizes separately, so a least of 10 with a largest of 4 can
    // arrive here. Arguments the generator refuses with invalid_argument become a message instead
    // of an exception out of the frame.
    try {
        level = StageGenerator(random).Generate(iSize, jSize, blockSizeMin, blockSizeMax);
    } catch (const std::invalid_argument& error) {
        Report(error.what(), true);
        return false;
    }
    if (!level.Blocks || level.Blocks->empty()) {
        Report(fmt::format("No rooms fit {} x {}", iSize, jSize), true);
        return false;
    }
    ShiftToOrigin(level);
    // Counted before the move below, after which level no longer holds its rooms.
    const std::size_t rooms = level.Blocks->size();
    _modes->ConvertFromMaster(std::move(level));
    Report(fmt::format("Generated {} rooms", rooms), false);
    return true;
}

// The id goes into the path as it stands, "attic" giving MyHouse/Rooms/attic.bytes under the asset
// root. SaveHouseRoom therefore tests it first: one with a separator would lead to another folder.
fs::path EditorPanel::HouseRoomFile(const std::string& id) {
    return Engine::Assets::Root() / "MyHouse" / "Rooms" / (id + ".bytes");
}

// Writes one room of the drawing as a house room. A path in the room file field decides where; the
// id names the file only while that field is empty, but goes to the converter in both cases.
bool EditorPanel::SaveHouseRoom(int blockIndex, const std::string& id) {
    const std::optional<M::LevelMaster> level = _modes->ConvertToMaster();
    if (!level) {
        Report("Nothing drawn to convert", true);
        return false;
    }
    M::MyHouseBlockMaster room;
    try {
        room = MyHouseLevelConverter::ConvertLevelToMyHouseBlock(*level, blockIndex, id);
    } catch (const std::out_of_range&) {
        Report(fmt::format("There is no room {}", blockIndex), true);
        return false;
    }
    if (_roomFile.empty() && !IsPlainFileName(id)) {
        Report(fmt::format("The id \"{}\" cannot name a file", id), true);
        return false;
    }
    const fs::path file = _roomFile.empty() ? HouseRoomFile(id) : fs::path(_roomFile);
    std::error_code error;
    // An existing folder is no error, and a failure does not throw; a folder that could not be
    // made is left to show up in Write. A bare file name has an empty parent path, which does not
    // stop the save either.
    fs::create_directories(file.parent_path(), error);
    if (const auto problem = StageFile::Write(file, room)) {
        Report(*problem, true);
        return false;
    }
    // From now on the field is filled, so the next save goes to this same file, even under another
    // id, until the field is changed.
    _roomFile = file.string();
    Report("Saved house room " + file.filename().string(), false);
    return true;
}

// Replaces the drawing but leaves the stage file's path alone, so Save still writes to the stage
// file and not to the room's.
bool EditorPanel::OpenHouseRoom(const fs::path& file) {
    auto read = StageFile::ReadRoom(file);
    if (const auto* problem = std::get_if<std::string>(&read)) {
        Report(*problem, true);
        return false;
    }
    _modes->ConvertFromMaster(MyHouseLevelConverter::ConvertMyHouseBlockToLevel(std::get<M::MyHouseBlockMaster>(read)));
    Report("Opened house room " + file.filename().string(), false);
    return true;
}

bool EditorPanel::Button(const char* label, float width) {
    // In ImGui a width of -FLT_MIN stretches the item to the right edge; a negative width asks for
    // that here.
    const bool pressed = PlainButton(label, width < 0 ? -FLT_MIN : width);
    Remember(label);
    return pressed;
}

void EditorPanel::Run() {
    _controls.Clear();
    Look().Apply();
    const glm::vec2 screen(Engine::Input::ScreenSize());
    // Position and size apply to the next Begin, so they come before it. The height follows the
    // window each frame, and the width is the strip the camera leaves free.
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({EditorCamera::PanelWidth, screen.y});
    ImGui::Begin("Level editor", nullptr,
                 ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings);
    ImGui::TextUnformatted("Plimvoke level editor");
    // Comes before the sections that depend on the mode, so a click here already shows the new
    // mode's controls in the same frame.
    ModeControls();
    // What belongs to the mode comes first, where the eye already is.
    if (_modes->CurrentMode() == ModeSwitch::Mode::NameEdit)
        LabelControls();
    if (_modes->CurrentMode() == ModeSwitch::Mode::Player)
        PlayControls();
    FileControls();
    LevelControls();
    GeneratorControls();
    HouseControls();
    Legend();
    ImGui::End();
    const std::string& playProblem = _modes->Player().Problem();
    // Reports only a change; otherwise a lasting problem would be logged every frame and cover the
    // newer messages. Storing the empty text as well lets the same problem be reported again after
    // it has gone.
    if (playProblem != _lastPlayProblem) {
        _lastPlayProblem = playProblem;
        if (!playProblem.empty())
            Report("Cannot play: " + playProblem, true);
    }
}

void EditorPanel::ModeControls() {
    Section("Mode");
    const std::pair<const char*, ModeSwitch::Mode> modes[] = {{"Stage Edit", ModeSwitch::Mode::StageEdit},
                                                              {"Name Edit", ModeSwitch::Mode::NameEdit},
                                                              {"Play", ModeSwitch::Mode::Player}};
    const float width = Share(3);
    for (std::size_t k = 0; k < std::size(modes); ++k) {
        if (k > 0)
            ImGui::SameLine();
        // Read before the button is drawn, so a newly chosen mode gets its highlight in the next
        // frame.
        const bool current = _modes->CurrentMode() == modes[k].second;
        ImGui::PushStyleColor(ImGuiCol_Button, current ? ImColour(Palette::Info) : ImColour(Palette::Well));
        ImGui::PushStyleColor(ImGuiCol_Text, current ? ImColour(Palette::White) : ImColour(Palette::Ink));
        const bool pressed = ImGui::Button(modes[k].first, {width, 0});
        Remember(modes[k].first);
        if (pressed)
            _modes->ChangeMode(modes[k].second);
        ImGui::PopStyleColor(2);
    }
}

void EditorPanel::FileControls() {
    Section("Stage file");
    ImGui::SetNextItemWidth(-FLT_MIN);
    // The part after ## is an ImGui id that is not shown. The path follows each edit, so Open and
    // Save use the typed text without a confirming key.
    if (ImGui::InputText("##file", &_fileText))
        _file = _fileText;
    Remember("file");
    const float width = Share(3);
    if (Button("Open", width))
        Open(_file);
    ImGui::SameLine();
    if (Button("Save", width))
        Save();
    ImGui::SameLine();
    ImGui::PushStyleColor(ImGuiCol_Button, ImColour(Palette::Warn));
    if (Button("Clear", width))
        Clear();
    ImGui::PopStyleColor();
    // The message goes through "%s" because it may hold a file name with a percent sign, which
    // would otherwise be read as a format.
    if (!_message.empty())
        ImGui::TextColored(_problem ? ImColour(WarnDeep) : ImColour(Game::UI::PanelGoDeep), "%s", _message.c_str());
}

void EditorPanel::LevelControls() {
    Section("Level");
    const float width = Share(2);
    if (Button("Fit", width))
        _transformer->FitIJ();
    ImGui::SameLine();
    // Rotate90 runs only on a press, as && stops at an unpressed button; false from it means there
    // was nothing to turn.
    if (Button("Rotate 90", width) && !_transformer->Rotate90())
        Report("Nothing drawn to rotate", true);
}

void EditorPanel::GeneratorControls() {
    Section("Generators");
    // The limit, 1073741824, fits an int, and the lower bound of 0 keeps the later cast to an
    // unsigned seed from wrapping.
    IntField("seed", _generatorSeed, 0, 1 << 30);
    IntField("rooms", _blockCount, 1, 64);
    if (Button("Generate rooms with doors"))
        GenerateV2(_blockCount, _generatorSeed);
    IntField("columns", _iSize, 1, 8);
    IntField("rows", _jSize, 1, 8);
    IntField("least room", _sizeMin, 1, 64);
    IntField("largest room", _sizeMax, 1, 64);
    if (Button("Generate plain rooms"))
        Generate(_iSize, _jSize, _sizeMin, _sizeMax, _generatorSeed);
}

void EditorPanel::HouseControls() {
    Section("House room");
    // Read once, so the button's label and its action agree. With nothing drawn, a press on show
    // does nothing.
    const bool shown = _houseRooms->Shown();
    if (Button(shown ? "Hide room numbers" : "Show room numbers")) {
        if (shown)
            _houseRooms->HideBlockNumber();
        else if (const auto level = _modes->ConvertToMaster())
            _houseRooms->ShowBlockNumber(*level);
    }
    // The range is not tied to the drawing; a number without a room is caught in SaveHouseRoom.
    IntField("room", _roomIndex, 0, 999);
    ImGui::SetNextItemWidth(ImGui::GetContentRegionAvail().x * 0.5f);
    ImGui::InputText("id", &_roomId);
    ImGui::SetNextItemWidth(-FLT_MIN);
    ImGui::InputTextWithHint("##room", "house room file", &_roomFile);
    const float width = Share(2);
    if (Button("Save room", width))
        SaveHouseRoom(_roomIndex, _roomId);
    ImGui::SameLine();
    if (Button("Open room", width))
        OpenHouseRoom(_roomFile);
}

void EditorPanel::LabelControls() {
    Section("Name label");
    NameEdit& names = _modes->Names();
    BlockName* label = names.Selected();
    if (!label) {
        ImGui::TextDisabled("Click a label, or Shift+click to make one");
        return;
    }
    // A copy for ImGui to edit, taken from the stored English name and not the localized text on
    // the label; SetText localizes it again on each edit.
    std::string name = label->GetText();
    ImGui::SetNextItemWidth(ImGui::GetContentRegionAvail().x * 0.6f);
    if (ImGui::InputText("name", &name))
        label->SetText(name);
    Remember("name");
    // SetSize takes both sides, so each drag passes the other one along unchanged.
    auto [width, height] = label->GetSize();
    ImGui::SetNextItemWidth(ImGui::GetContentRegionAvail().x * 0.6f);
    if (ImGui::DragFloat("width", &width, 0.05f, 0.2f, 8.0f, "%.2f"))
        label->SetSize(width, height);
    ImGui::SetNextItemWidth(ImGui::GetContentRegionAvail().x * 0.6f);
    if (ImGui::DragFloat("height", &height, 0.05f, 0.2f, 4.0f, "%.2f"))
        label->SetSize(width, height);
    ImGui::PushStyleColor(ImGuiCol_Button, ImColour(Palette::Warn));
    // Stays the last control, since label must not be used once its object has been deleted.
    if (Button("Delete label"))
        names.DeleteSelected();
    ImGui::PopStyleColor();
}

void EditorPanel::PlayControls() {
    Section("Play-test");
    StageEditPlayer& player = _modes->Player();
    int seed = player.Seed();
    IntField("tray seed", seed, 0, 1 << 30);
    // Only a real change restarts the play-test. The seed is set first, then the player gets its
    // own level again, so that it is set up under the new seed and not the old one.
    if (seed != player.Seed()) {
        player.SetSeed(seed);
        player.ConvertFromMaster(player.ConvertToMaster());
    }
}

void EditorPanel::Legend() {
    Section("Keys");
    // EndTable belongs inside the condition: ImGui allows it only when BeginTable returned true,
    // unlike End, which Run calls in any case.
    if (ImGui::BeginTable("keys", 2, ImGuiTableFlags_RowBg | ImGuiTableFlags_SizingStretchProp)) {
        for (const auto& [keys, effect] : Keys) {
            ImGui::TableNextRow();
            ImGui::TableNextColumn();
            ImGui::TextUnformatted(keys);
            ImGui::TableNextColumn();
            ImGui::TextWrapped("%s", effect);
        }
        ImGui::EndTable();
    }
}

} // namespace StageEdit
