/*
 * Turns the argument list into launch options, or into a text and an exit code to stop with. CLI11
 * writes the text options into local strings, and after a successful parse the ones that are not
 * empty are copied over, so an option left out stays unset.
 */
#include "app/CommandLine.h"

#include "app/ToolCommand.h"

#include <CLI/CLI.hpp>
#include <charconv>

namespace Game {
namespace {

constexpr int MaxSide = 16384;

std::optional<int> ParseSide(std::string_view text) {
    int value = 0;
    // from_chars accepts no leading space or plus sign and reports overflow as an error. It stops
    // quietly at the first character that is no digit, so the end is compared too: "960px" reads
    // 960 but is refused.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > MaxSide)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<glm::ivec2> ParseSize(const std::string& text) {
    // The split is at the first x: "540x960x2" leaves "960x2" as the height, which ParseSide
    // refuses, as it does the empty side of "540x".
    const std::size_t cross = text.find('x');
    if (cross == std::string::npos)
        return std::nullopt;
    const std::optional<int> width = ParseSide(std::string_view(text).substr(0, cross));
    const std::optional<int> height = ParseSide(std::string_view(text).substr(cross + 1));
    if (!width || !height)
        return std::nullopt;
    return glm::ivec2(*width, *height);
}

std::variant<LaunchOptions, LaunchExit> ParseCommandLine(int argc, const char* const* argv) {
    CLI::App app("Plimvoke: fit rooms into a floor plan, earn coins and furnish five houses.", "plimvoke");
    LaunchOptions options;
    std::string dataDir;
    std::string assets;
    std::string size;
    app.add_option("--data-dir", dataDir, "Folder of saves, settings and the log")->option_text("DIR");
    app.add_option("--assets", assets, "Folder of the game's assets")->option_text("DIR");
    app.add_option("--size", size, "Window size in pixels, such as 540x960")->option_text("WxH");
    app.add_flag("--dev", options.dev, "Development build: debug panels and tools");
    app.add_option("LINK", options.link, "A link to open the game with");
    std::string stageFile;
    CLI::App* editor =
        app.add_subcommand("editor", "The level editor, in a landscape window; it never opens the saves");
    editor->add_option("FILE", stageFile, "The stage file to open and save")->option_text("FILE");
    // Writes to the same strings as the main options, so the checks after the parse serve both
    // forms.
    editor->add_option("--assets", assets, "Folder of the game's assets")->option_text("DIR");
    editor->add_option("--size", size, "Window size in pixels, such as 1280x800")->option_text("WxH");
    // The tools have a command line of their own (main hands them theirs); here they are named for the help.
    for (const ToolSummary& tool : Tools)
        app.add_subcommand(tool.name, tool.line)->allow_extras()->prefix_command();
    app.footer("A command's own options: plimvoke editor --help, plimvoke capture --help, and so on.");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp derives from ParseError, so it must be caught first, or asking for help
        // would end with code 2.
        return LaunchExit{app.help(), 0};
    } catch (const CLI::ParseError& error) {
        return LaunchExit{std::string("plimvoke: ") + error.what() + " (see plimvoke --help)", 2};
    }
    // A tool's name takes all that follows it unparsed, so "--dev capture" parses without error
    // and is turned away here.
    for (const ToolSummary& tool : Tools)
        if (app.get_subcommand(tool.name)->parsed())
            return LaunchExit{std::string("plimvoke: ") + tool.name + " comes before any link (see plimvoke " +
                                  tool.name + " --help)",
                              2};
    options.editor = editor->parsed();
    if (!stageFile.empty())
        options.stageFile = stageFile;
    if (!dataDir.empty())
        options.dataDir = dataDir;
    if (!assets.empty())
        options.assets = assets;
    if (!size.empty()) {
        // An unreadable size comes back as none, which would pass for no size given, hence the
        // check inside this branch.
        options.size = ParseSize(size);
        if (!options.size)
            return LaunchExit{"plimvoke: --size wants WIDTHxHEIGHT in pixels, such as 540x960, not '" + size + "'", 2};
    }
    return options;
}

} // namespace Game
