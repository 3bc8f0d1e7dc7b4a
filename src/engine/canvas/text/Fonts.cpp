/*
 * Finds bold faces through fontconfig, opens them on first request and keeps them by family name,
 * and maps a language to the families and shaping tag it needs. Three things are shared by the
 * whole process: the map of open faces, the fontconfig configuration behind a future, and the
 * current language with its generation counter. A lookup goes from Face to the map, and only on a
 * miss to Find, which waits for the configuration.
 */
#include "engine/canvas/text/Fonts.h"

#include <fontconfig/fontconfig.h>
#include <future>
#include <map>
#include <memory>
#include <mutex>

namespace Engine::Fonts {

namespace {

constexpr std::string_view LatinFamily = "Comfortaa";

// Codes are compared exactly. Japanese and every language without a case here, such as "de", get
// the JP face.
std::string_view CjkFamily(std::string_view language) {
    if (language == "zh-Hans")
        return "Noto Sans CJK SC";
    if (language == "zh-TW")
        return "Noto Sans CJK TC";
    if (language == "ko")
        return "Noto Sans CJK KR";
    return "Noto Sans CJK JP";
}

// Our own fontconfig configuration, one for the whole program and freed with it. Reading it scans every
// installed font, so Prepare reads it on a worker while the window opens; the first use waits for that.
class Configuration {
public:
    ~Configuration() { Drop(); }
    Configuration() = default;
    Configuration(const Configuration&) = delete;
    Configuration& operator=(const Configuration&) = delete;

    // Waits for a read under way, then frees the configuration; the next use reads it again.
    void Drop() {
        const std::scoped_lock lock(_mutex);
        if (!_loading.valid())
            return;
        // Blocks until the worker is done, so a configuration still being read is freed too. A
        // failed read gives null and leaves nothing to free.
        if (FcConfig* config = _loading.get())
            FcConfigDestroy(config);
        // An invalid future stands for "not read", which lets Prepare start again.
        _loading = {};
    }

    // Starts at most one read: a valid future, pending or finished, is left as it is, and the lock
    // keeps two callers from both starting one.
    void Prepare() {
        const std::scoped_lock lock(_mutex);
        if (!_loading.valid())
            _loading = std::async(std::launch::async, FcInitLoadConfigAndFonts).share();
    }

    // Starts the read if nobody has, then waits for it. The pointer stays owned by this class and
    // ends with Drop.
    FcConfig* Get() {
        Prepare();
        return _loading.get();
    }

private:
    std::mutex _mutex;
    std::shared_future<FcConfig*> _loading;
};

Configuration& TheConfiguration() {
    static Configuration configuration;
    return configuration;
}

FcConfig* Config() { return TheConfiguration().Get(); }

// Lists fonts instead of matching them: a list holds only fonts that carry the family, so an empty
// one means it is absent. The weight is not asked about.
bool IsInstalled(std::string_view family) {
    FcConfig* config = Config();
    if (!config)
        return false;
    const std::string name(family);
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    const std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> fields(FcObjectSetBuild(FC_FILE, nullptr),
                                                                             FcObjectSetDestroy);
    const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> fonts(FcFontList(config, pattern.get(), fields.get()),
                                                                        FcFontSetDestroy);
    return fonts && fonts->nfont > 0;
}

// std::less<> lets Face search with a string_view without building a string first.
std::map<std::string, std::unique_ptr<Font>, std::less<>>& Loaded() {
    static std::map<std::string, std::unique_ptr<Font>, std::less<>> loaded;
    return loaded;
}

// Finds a bold face of the family; fontconfig always answers with something, so the family is checked.
std::unique_ptr<Font> Find(std::string_view family) {
    FcPattern* pattern = FcPatternCreate();
    const std::string name(family);
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_BOLD);
    // FcFontMatch expects a pattern that has been through both substitutions.
    FcConfigSubstitute(Config(), pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(Config(), pattern, &result);
    FcPatternDestroy(pattern);

    std::unique_ptr<Font> font;
    FcChar8* file = nullptr;
    FcChar8* matchedFamily = nullptr;
    int index = 0;
    int weight = 0;
    bool found = match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch;
    if (found) {
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
        // The nearest match can be a lighter face of the right family, which is turned down here.
        found = weight >= FC_WEIGHT_BOLD;
        // A font can carry several family names, and one equal name is enough. If none is equal,
        // matchedFamily is left at the last one and the check after the loop rejects it.
        for (int i = 0; found && FcPatternGetString(match, FC_FAMILY, i, &matchedFamily) == FcResultMatch; ++i)
            if (name == reinterpret_cast<const char*>(matchedFamily))
                break;
        found = found && matchedFamily && name == reinterpret_cast<const char*>(matchedFamily);
    }
    // The file string belongs to the match, so the match is destroyed only after the Font has been
    // opened from it.
    if (found)
        font = std::make_unique<Font>(reinterpret_cast<const char*>(file), index);
    if (match)
        FcPatternDestroy(match);
    if (!font)
        throw FontMissingError("font not installed: " + name +
                               " Bold (Debian packages fonts-comfortaa, fonts-noto-cjk)");
    return font;
}

} // namespace

const Font& Face(std::string_view family) {
    auto& loaded = Loaded();
    auto it = loaded.find(family);
    // Find throws before anything is stored, so a missing family is looked for again at the next
    // call.
    if (it == loaded.end())
        it = loaded.emplace(std::string(family), Find(family)).first;
    return *it->second;
}

FaceChain ChainFor(std::string_view language) {
    // The fallback is only a name here, viewing a string literal, so it does not depend on the
    // language argument staying alive.
    return {.first = Face(LatinFamily), .fallbackFamily = CjkFamily(language)};
}

std::string_view ShapingLanguage(std::string_view language) {
    if (language == "zh-Hans")
        return "zh-Hans";
    if (language == "zh-TW")
        return "zh-Hant";
    // This is a view of the caller's own string, so the result must not outlive the argument.
    return language;
}

// Opens the faces as it checks them, so later calls to Face find them in the map. Languages
// sharing the JP face open it once.
void Require() {
    Face(LatinFamily);
    for (std::string_view language : Languages)
        Face(CjkFamily(language));
}

void Prepare() { TheConfiguration().Prepare(); }

std::optional<std::string> FirstMissing() {
    if (!IsInstalled(LatinFamily))
        return std::string(LatinFamily);
    for (std::string_view language : Languages)
        if (!IsInstalled(CjkFamily(language)))
            return std::string(CjkFamily(language));
    return std::nullopt;
}

namespace {
int& GenerationCounter() {
    static int generation = 0;
    return generation;
}

std::string& CurrentLanguage() {
    static std::string language = "en";
    return language;
}

} // namespace

int Generation() { return GenerationCounter(); }

const std::string& Language() { return CurrentLanguage(); }

void SetLanguage(std::string language) {
    CurrentLanguage() = std::move(language);
    // Grows even when the language is the one already set.
    ++GenerationCounter();
}

void Unload() {
    Loaded().clear();
    TheConfiguration().Drop();
}

void Reset() {
    Loaded().clear();
    CurrentLanguage() = "en";
    // Layouts hold pointers to the Fonts just destroyed, so the counter has to tell their owners
    // to lay out again.
    ++GenerationCounter();
}

} // namespace Engine::Fonts
