/*
 * Checks where the data folder is placed, how it and its log are prepared, and what a failed
 * launch returns and prints. The tests run in one process, so the environment and the log setting
 * are shared state; scope guards put variables back and delete the temporary folder. The launcher
 * test feeds a table of broken setups through one loop and holds each to the same form of error.
 */
#include "app/DataFolder.h"
#include "app/Launcher.h"
#include "data/save/DataFolderLock.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using namespace Game;

class TempFolder {
public:
    TempFolder() {
        char pattern[] = "/tmp/plimvoke-app-XXXXXX";
        _path = mkdtemp(pattern);
    }
    ~TempFolder() {
        // The log setting changes before the tree is deleted, since a test may have left the log
        // writing inside it.
        Engine::Log::SetFile("");
        fs::remove_all(_path);
    }
    const fs::path& Path() const { return _path; }

private:
    fs::path _path;
};

// Sets an environment variable for one scope.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : _name(name) {
        // The old value is copied because a later setenv may invalidate the pointer getenv
        // returned. A variable that was unset leaves _old empty, and the destructor then unsets it
        // again.
        if (const char* old = std::getenv(name))
            _old = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedVariable() { _old ? setenv(_name, _old->c_str(), 1) : unsetenv(_name); }

private:
    // Only the pointer is kept, so the name must outlive this object.
    const char* _name;
    std::optional<std::string> _old;
};

LaunchOptions Options(const fs::path& dataDir, const fs::path& assets) {
    LaunchOptions options;
    options.dataDir = dataDir;
    options.assets = assets;
    return options;
}

// The mask drops the set-id and sticky bits, so a comparison sees just the nine read, write and
// execute bits.
fs::perms PermissionsOf(const fs::path& path) { return fs::status(path).permissions() & fs::perms::all; }

TEST(DataFolder, FollowsXdgDataHomeThenHome) {
    {
        ScopedVariable data("XDG_DATA_HOME", "/srv/data");
        EXPECT_EQ(DataFolder::DefaultPath(), fs::path("/srv/data/plimvoke"));
    }
    ScopedVariable home("HOME", "/home/player");
    // The cast gives the list one element type; a bare nullptr beside string literals would not
    // compile. Null makes ScopedVariable unset the variable.
    for (const char* data : {static_cast<const char*>(nullptr), "", "relative/data"}) {
        ScopedVariable variable("XDG_DATA_HOME", data);
        EXPECT_EQ(DataFolder::DefaultPath(), fs::path("/home/player/.local/share/plimvoke"));
    }
}

TEST(DataFolder, IsMadeForTheOwnerAloneAndKeepsThePreviousLog) {
    TempFolder temp;
    // Neither "share" nor the folder below it exists yet, so Prepare has to create both.
    const fs::path folder = temp.Path() / "share" / "plimvoke";
    DataFolder::Prepare(folder);
    Engine::Log::Info("first run");
    EXPECT_EQ(PermissionsOf(folder), fs::perms::owner_all);
    EXPECT_EQ(PermissionsOf(folder / "plimvoke.log"), fs::perms::owner_read | fs::perms::owner_write);

    DataFolder::Prepare(folder);
    std::ifstream previous(folder / "plimvoke.previous.log");
    const std::string text((std::istreambuf_iterator<char>(previous)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("first run"), std::string::npos);
    EXPECT_EQ(fs::file_size(folder / "plimvoke.log"), 0u);
}

TEST(Launcher, EachProblemAPlayerCanFixIsOneLineAndAFailure) {
    TempFolder temp;
    fs::create_directories(temp.Path() / "assets");
    fs::create_directories(temp.Path() / "file-not-folder");
    // A regular file used as a parent makes creating "blocker/data" fail whatever the user's
    // permissions.
    std::ofstream(temp.Path() / "blocker") << "x";
    std::ofstream(temp.Path() / "no-fonts.conf") << "<fontconfig></fontconfig>";
    const LaunchOptions fine = Options(temp.Path() / "data", temp.Path() / "assets");
    struct Case {
        const char* name;
        LaunchOptions options;
        const char* variable;
        std::string value;
        std::string says;
    };
    const std::vector<Case> cases{
        {"no assets", Options(temp.Path() / "data", temp.Path() / "missing"), "SDL_VIDEODRIVER", "offscreen",
         "assets folder"},
        {"no data folder", Options(temp.Path() / "blocker" / "data", temp.Path() / "assets"), "SDL_VIDEODRIVER",
         "offscreen", "data folder"},
        {"no font", fine, "FONTCONFIG_FILE", (temp.Path() / "no-fonts.conf").string(), "font Comfortaa"},
        {"no display", fine, "SDL_VIDEODRIVER", "no-such-display", "No display"},
        {"no OpenGL ES 3", fine, "MESA_GLES_VERSION_OVERRIDE", "2.0", "OpenGL ES 3.0 is not available"},
        {"folder in use", Options(temp.Path() / "busy", temp.Path() / "assets"), "SDL_VIDEODRIVER", "offscreen",
         "already running"},
    };
    fs::create_directories(temp.Path() / "busy");
    std::string error;
    // Held until the test ends, so the "folder in use" case meets a taken lock.
    const auto otherGame = SaveData::DataFolderLock::Acquire(temp.Path() / "busy", error);
    ASSERT_TRUE(otherGame) << error;
    ScopedVariable offscreen("SDL_VIDEODRIVER", "offscreen");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Shadows the outer offscreen setting for one case: "no-such-display" applies to that
        // launch, then "offscreen" returns for the next.
        ScopedVariable variable(c.variable, c.value.c_str());
        testing::internal::CaptureStderr();
        const int code = Launch(c.options);
        const std::string printed = testing::internal::GetCapturedStderr();
        EXPECT_EQ(code, 1);
        EXPECT_NE(printed.find(c.says), std::string::npos) << printed;
        EXPECT_TRUE(printed.starts_with("plimvoke: ")) << printed;
        EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
    }
}

} // namespace
