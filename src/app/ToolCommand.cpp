/*
 * Turns a command line such as "plimvoke capture levels --first 3" into ToolOptions, or into a
 * text and an exit code when help is asked for or the line is wrong. IsToolCommand looks over the
 * words without parsing them; ParseToolCommand builds a CLI11 command tree whose options write
 * into local variables and whose callbacks set the kind. The stage and palette files, the held
 * colours and the picture size stay text during the parse and are converted after it. The file and
 * colour helpers throw on bad input, and ParseToolCommand turns that into exit code 2.
 */
#include "app/ToolCommand.h"

#include "ui/Theme.h"

#include <CLI/CLI.hpp>
#include <array>
#include <fstream>
#include <regex>
#include <sstream>
#include <string_view>

namespace Game {
namespace {

using VerdiloxTeamQuil::SystemLanguage;

// One row of the table below: the code typed after --language and the value stored for it.
struct Language {
    const char* code;
    SystemLanguage language;
};
// The size is written out, so a new language needs the 12 raised as well. Raising it without
// adding a row leaves an entry with a null code, which LanguageMap cannot make a string of.
constexpr std::array<Language, 12> Languages = {{
    {"en", SystemLanguage::English},
    {"ja", SystemLanguage::Japanese},
    {"zh-Hans", SystemLanguage::ChineseSimplified},
    {"zh-TW", SystemLanguage::ChineseTraditional},
    {"de", SystemLanguage::German},
    {"fr", SystemLanguage::French},
    {"ko", SystemLanguage::Korean},
    {"ru", SystemLanguage::Russian},
    {"pt", SystemLanguage::Portuguese},
    {"it", SystemLanguage::Italian},
    {"es", SystemLanguage::Spanish},
    {"sv", SystemLanguage::Swedish},
}};

// CLI11's transformer wants pairs of text and value, so each --language option gets a map made
// from the table.
std::map<std::string, SystemLanguage> LanguageMap() {
    std::map<std::string, SystemLanguage> map;
    for (const Language& entry : Languages)
        map.emplace(entry.code, entry.language);
    return map;
}

// The options of a folder or a size, which take a value as the next word unless written "--name=value".
constexpr std::string_view DataDirOption = "--data-dir";
constexpr std::string_view AssetsOption = "--assets";
constexpr std::string_view SizeOption = "--size";
// IsToolCommand skips the word after any of these. Without --assets in the list, "plimvoke
// --assets art capture blocks" would look for a tool called "art".
constexpr std::array<std::string_view, 3> ValueOptions = {DataDirOption, AssetsOption, SizeOption};

// The text of the shared options as typed; an empty string means not given. One object is bound to
// the root and to the commands, so the same field is filled wherever the option stands. It has to
// outlive the parse, which writes through references to its fields.
struct Folders {
    std::string dataDir;
    std::string assets;
    std::string size;
};

// Called for the root and again for the commands that run, which also puts the three options into
// each such command's own help.
void AddFolders(CLI::App& command, Folders& folders) {
    command
        .add_option(std::string(DataDirOption), folders.dataDir,
                    "The pictures go to DIR/Capture (default: the game's data folder)")
        ->option_text("DIR");
    command.add_option(std::string(AssetsOption), folders.assets, "Folder of the game's assets")->option_text("DIR");
    command.add_option(std::string(SizeOption), folders.size, "Picture size in pixels, such as 540x960")
        ->option_text("WxH");
}

// Both "capture levels" and "capture stages" are bound to the same settings. They cannot clash,
// since capture accepts exactly one sub-command per run.
void AddLevelRange(CLI::App& command, Dev::LevelCaptureSettings& levels) {
    command.add_option("--first", levels.LevelBegin, "First level to capture, from 1")
        ->check(CLI::Range(1, std::numeric_limits<int>::max()))
        ->capture_default_str();
    // Every level of the list unless a last one is given.
    levels.LevelEnd = std::numeric_limits<int>::max();
    // No capture_default_str here: the help would print the largest int as the default, where the
    // description speaks of the end of the list.
    command.add_option("--last", levels.LevelEnd, "Last level to capture (default: the end of the list)");
    command.add_flag_callback(
        "--daily", [&levels] { levels.Mode = GameMode::DailyChallenge; },
        "The daily-challenge list instead of the level list");
    command.add_option("--pattern", levels.LevelPtn, "Pattern number of the list")->capture_default_str();
    // The transformer replaces the code by its SystemLanguage value and ignores case, so "JA" and
    // "ja" both give Japanese. An unknown code such as "xx" is a parse error.
    command.add_option("--language", levels.Language, "Language of the texts")
        ->transform(CLI::CheckedTransformer(LanguageMap(), CLI::ignore_case))
        ->option_text("CODE");
}

// Binary mode keeps line ends as they are in the file. A failed open is noticed by the test after
// the copy; an empty file passes that test and gives an empty string.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in)
        throw std::invalid_argument("Cannot read " + file.string());
    return text.str();
}

// Throws as ReadText does. Each char becomes an unsigned byte, so 0xFF, which is -1 where char is
// signed, is stored as 255.
std::vector<std::uint8_t> ReadFile(const std::filesystem::path& file) {
    const std::string text = ReadText(file);
    return {text.begin(), text.end()};
}

// "#RRGGBB,#RRGGBB" into colours; throws std::invalid_argument for a bad colour or none at all.
std::vector<glm::vec4> ParseColorList(const std::vector<std::string>& hexes) {
    // regex_match has to cover the whole string, so "#FFF" and "#FF0000FF" are refused. Being
    // static, the pattern is compiled once, on the first call.
    static const std::regex Hex("#[0-9A-Fa-f]{6}");
    std::vector<glm::vec4> colors;
    for (const std::string& hex : hexes) {
        // An empty entry, as a doubled comma can leave, is passed over: "#FF0000", "" and
        // "#00FF00" give two colours.
        if (hex.empty())
            continue;
        if (!std::regex_match(hex, Hex))
            throw std::invalid_argument("--held-colors wants colours as #RRGGBB, not '" + hex + "'");
        colors.push_back(UI::Theme::Color(hex.c_str()));
    }
    // Also reached when the list held nothing but empty entries, so the caller gets at least one
    // colour or an exception.
    if (colors.empty())
        throw std::invalid_argument("--held-colors needs at least one colour");
    return colors;
}

// Pointers into the command tree that ParseToolCommand's parser owns; they are valid while that
// parser lives.
struct PrototypeCommands {
    CLI::App* blocks;
    CLI::App* children;
    CLI::App* floors;
};

// heldColors and picture are filled during the parse, not by this call, so the caller keeps them
// and options alive until then. options.prototype must already hold its defaults, because
// capture_default_str copies the current field values into the help.
PrototypeCommands AddPrototype(CLI::App& prototype, ToolOptions& options, std::vector<std::string>& heldColors,
                               std::optional<double>& picture) {
    CLI::App& blocks = *prototype.add_subcommand("blocks", "Carry a room block onto its outline with the mouse");
    CLI::App& children = *prototype.add_subcommand("children", "The looks of a piece in turn: Left, Right or 1 to 9");
    CLI::App& floors = *prototype.add_subcommand("floors", "A room that builds itself up: floors, walls, then props");
    Dev::BlockMover::Settings& block = options.prototype.Block;
    blocks.add_option("--grid", block.gridSize, "Grid step the block snaps to")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    blocks.add_option("--snap", block.snapThreshold, "Distance below which the block sits on its outline")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
    blocks.add_option("--lift", block.liftHeight, "How high the block floats while held")->capture_default_str();
    // The delimiter splits one word at its commas, so "#FF0000,#00FF00" arrives as two strings.
    // ParseColorList checks their form after the parse.
    blocks.add_option("--held-colors", heldColors, "Colours of the held block's parts, in turn")
        ->delimiter(',')
        ->option_text("#RRGGBB,...");
    children.add_option("--child", options.prototype.Child, "The look shown first, from 1")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    Dev::FloorManager::Settings& timing = options.prototype.Floors;
    floors.add_option("--total-time", timing.totalAnimationTime, "Seconds of the whole build-up")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    floors.add_option("--start-delay", timing.startDelay, "Seconds before the first floor")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
    floors.add_option("--min-time", timing.minAnimationTime, "Shortest seconds of one floor")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
    floors.add_option("--wall-y", timing.wallInitialY, "Height the walls rise from")->capture_default_str();
    const std::pair<CLI::App*, Dev::PrototypeKind> kinds[] = {{&blocks, Dev::PrototypeKind::Blocks},
                                                              {&children, Dev::PrototypeKind::Children},
                                                              {&floors, Dev::PrototypeKind::Floors}};
    // The three commands can share one picture variable because a run takes one of them. kind is
    // captured by value, as the loop is over when the callback runs; options by reference, so that
    // the callback changes the caller's object.
    for (const auto& [command, kind] : kinds) {
        command->add_option("--picture", picture, "Run without a window and write one picture after these seconds")
            ->check(CLI::NonNegativeNumber)
            ->option_text("SECONDS");
        command->callback([&options, kind] {
            options.kind = ToolKind::Prototype;
            options.prototype.Kind = kind;
        });
    }
    return {&blocks, &children, &floors};
}

} // namespace

// The order matters: ParseToolCommand takes the entries by index, 0 for capture, 1 for footage and
// 2 for prototype. Swapping two rows would hang one tool's options under another's name.
const std::array<ToolSummary, 3> Tools = {{
    {"capture", "Write pictures of the levels, their stages, the houses' rooms or the block shapes"},
    {"footage", "Play one stage in a window for a recording, with the hand and the closing cards"},
    {"prototype", "The art prototypes, each in its own scene"},
}};

// For a prototype this asks whether a time was given, not how long it is: "--picture 0" still runs
// without a window.
bool RunsInWindow(const ToolOptions& options) {
    return options.kind == ToolKind::Footage ||
           (options.kind == ToolKind::Prototype && !options.prototype.PictureAfter);
}

// Faults from reading, from parsing and from an empty palette leave through one catch, which puts
// the path in front. Exceptions of other types pass through unchanged.
Dev::CreativeColors LoadPalette(const std::filesystem::path& file) {
    try {
        Dev::CreativeColors colors = Dev::CreativeColors::Parse(ReadText(file));
        if (colors.BlockColors().empty())
            throw std::invalid_argument("The palette has no colours");
        return colors;
    } catch (const std::invalid_argument& error) {
        throw std::invalid_argument(file.string() + ": " + error.what());
    }
}

// Starts at 1 because argv[0] is the program. In "plimvoke --size 540x960 capture levels" the
// option and its value are skipped and "capture" decides.
bool IsToolCommand(int argc, const char* const* argv) {
    for (int k = 1; k < argc; ++k) {
        const std::string_view word(argv[k]);
        // Passes two words, the option and its value. "--size=540x960" does not equal the bare
        // name and is passed as one word by the test for a dash below. If the option is the last
        // word, k runs beyond argc and the loop ends.
        if (std::ranges::find(ValueOptions, word) != ValueOptions.end()) {
            ++k;
            continue;
        }
        if (word.starts_with("-"))
            continue;
        // The first plain word settles the answer, even if a later word names a tool.
        return std::ranges::any_of(Tools, [word](const ToolSummary& tool) { return word == tool.name; });
    }
    return false;
}

// Works in three steps: build the tree, parse, then convert what was kept as text. A LaunchExit
// carries the help with code 0 or a one-line error with code 2.
std::variant<ToolOptions, LaunchExit> ParseToolCommand(int argc, const char* const* argv) {
    CLI::App app("Plimvoke's development tools.", "plimvoke");
    app.require_subcommand(1);
    ToolOptions options;
    // The prototypes' fields start from their scenes' own values; the command line changes what it names.
    options.prototype = Dev::DefaultPrototypeSettings(Dev::PrototypeKind::Blocks);
    Folders folders;

    // The folders may come before the tool's name as well as after its command.
    AddFolders(app, folders);
    // Lets a command hand an option it does not know to its parent. Sub-commands copy this setting
    // when they are added, so it comes before the first add_subcommand. It makes "plimvoke capture
    // --size 540x960 levels" work, although capture itself has no --size.
    app.fallthrough();
    CLI::App& capture = *app.add_subcommand(Tools[0].name, Tools[0].line);
    capture.require_subcommand(1);
    CLI::App& levels = *capture.add_subcommand("levels", "One picture of each level, its stages side by side");
    CLI::App& stages = *capture.add_subcommand("stages", "One picture of each stage under the in-level header");
    CLI::App& floors = *capture.add_subcommand("floors", "Each room of the houses alone, floor_House{h}_Room{nn}.png");
    CLI::App& blocks = *capture.add_subcommand("blocks", "The outline of each built-in block shape, 1.png to 13.png");
    for (CLI::App* command : {&levels, &stages}) {
        AddLevelRange(*command, options.levels);
        AddFolders(*command, folders);
    }
    floors.add_option("--house", options.house, "Only the rooms of this house")->check(CLI::Range(1, 5));
    AddFolders(floors, folders);
    AddFolders(blocks, folders);
    CLI::App& footage = *app.add_subcommand(
        Tools[1].name, std::string(Tools[1].line) + ": Tab or Shift shows the hand, Space the end card, F the fail "
                                                    "card, Esc hides them");
    // The files are read after the parse, so a request for help or a bad option elsewhere reads
    // neither.
    std::string stageFile;
    std::string paletteFile;
    footage.add_option("FILE", stageFile, "The stage to play: a level record (.bytes)")
        ->required()
        ->check(CLI::ExistingFile);
    footage
        .add_option("--palette", paletteFile, "Recolour the blocks from a palette: {\"BlockColors\": [\"#RRGGBB\"]}")
        ->check(CLI::ExistingFile)
        ->option_text("FILE");
    footage.add_option("--seed", options.footage.Seed, "Seed of the tray's layout")->capture_default_str();
    footage.add_flag("--result", options.footage.ResultEnabled, "Placing every room plays the clear and the result");
    footage.add_flag("--mouse-offset", options.footage.MouseOffsetEnabled, "Lift rooms above the pointer");
    footage.add_flag("--mute-music", options.footage.MuteMusic, "No music");
    footage.add_flag("--mute-se", options.footage.MuteSe, "No sound effects");
    Dev::CreativeCameraFraming::Settings& framing = options.footage.Framing;
    footage.add_option("--frame-width", framing.maxWidth, "Width of the area the camera frames")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    footage.add_option("--frame-height", framing.maxHeight, "Depth of the area the camera frames")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    footage.add_option("--frame-offset", framing.offset, "How far up the screen the framed area is moved")
        ->capture_default_str();
    footage.add_option("--language", options.footage.Language, "Language of the texts")
        ->transform(CLI::CheckedTransformer(LanguageMap(), CLI::ignore_case))
        ->option_text("CODE");
    AddFolders(footage, folders);
    CLI::App& prototype = *app.add_subcommand(Tools[2].name, Tools[2].line);
    prototype.require_subcommand(1);
    std::vector<std::string> heldColors;
    std::optional<double> picture;
    const PrototypeCommands prototypes = AddPrototype(prototype, options, heldColors, picture);
    for (CLI::App* command : {prototypes.blocks, prototypes.children, prototypes.floors})
        AddFolders(*command, folders);
    // CLI11 runs these callbacks after it has parsed the options. capture and prototype have none
    // of their own: each requires a sub-command, and that one sets the kind.
    footage.callback([&options] { options.kind = ToolKind::Footage; });
    levels.callback([&options] { options.kind = ToolKind::CaptureLevels; });
    stages.callback([&options] { options.kind = ToolKind::CaptureStages; });
    floors.callback([&options] { options.kind = ToolKind::CaptureFloors; });
    blocks.callback([&options] { options.kind = ToolKind::CaptureBlocks; });

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help is that of the deepest command given: "plimvoke capture levels --help" tells of its options.
        const CLI::App* deepest = &app;
        // Parents stand before their children in this list, so the last parsed command found is
        // the deepest.
        for (CLI::App* command : {&capture, &levels, &stages, &floors, &blocks, &footage, &prototype, prototypes.blocks,
                                  prototypes.children, prototypes.floors})
            if (command->parsed())
                deepest = command;
        // CLI11 reports --help through an exception as well, one with exit code 0.
        if (error.get_exit_code() == 0)
            return LaunchExit{deepest->help(), 0};
        std::string named;
        // Walks up to the root, putting each name in front: " levels" becomes " capture levels".
        // If no command was parsed the text stays empty and the hint reads "plimvoke --help".
        for (const CLI::App* command = deepest; command != &app; command = command->get_parent())
            named = " " + command->get_name() + named;
        return LaunchExit{std::string("plimvoke: ") + error.what() + " (see plimvoke" + named + " --help)", 2};
    }
    if (options.kind == ToolKind::Footage) {
        try {
            options.footage.StageAsset = ReadFile(stageFile);
            if (!paletteFile.empty())
                options.footage.Colors = LoadPalette(paletteFile);
        } catch (const std::exception& error) {
            return LaunchExit{std::string("plimvoke: ") + error.what(), 2};
        }
    }
    if (options.kind == ToolKind::Prototype) {
        options.prototype.PictureAfter = picture;
        try {
            // The count tells a missing option from an empty one: without --held-colors the block
            // keeps its default colours, while a list with no colour in it is an error.
            if (prototypes.blocks->count("--held-colors") > 0)
                options.prototype.Block.childColors = ParseColorList(heldColors);
        } catch (const std::invalid_argument& error) {
            return LaunchExit{std::string("plimvoke: ") + error.what(), 2};
        }
    }
    if (!folders.dataDir.empty())
        options.dataDir = folders.dataDir;
    if (!folders.assets.empty())
        options.assets = folders.assets;
    // An unset size is left to the runner, which picks one by the kind of tool, so the text is
    // converted just when some was given.
    if (!folders.size.empty()) {
        options.size = ParseSize(folders.size);
        if (!options.size)
            return LaunchExit{
                "plimvoke: --size wants WIDTHxHEIGHT in pixels, such as 540x960, not '" + folders.size + "'", 2};
    }
    return options;
}

} // namespace Game
