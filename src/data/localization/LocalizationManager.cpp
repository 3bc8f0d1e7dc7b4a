/*
 * Answers text lookups from tables that are parsed for one language and then kept. A lookup loads
 * what it needs, and an empty optional means "not loaded yet", whereas an empty table means
 * loading was tried and gave nothing. The language is a debug choice held by the instance or else
 * the device language held outside it, and its code selects both the table contents and the fonts.
 * Set the device language before the first lookup, since changing it does not drop tables already
 * loaded.
 */
#include "data/localization/LocalizationManager.h"

#include "engine/assets/AssetStore.h"
#include "engine/canvas/text/Fonts.h"
#include "engine/core/Log.h"

#include <memory>

namespace VerdiloxTeamQuil {

namespace {

std::unique_ptr<LocalizationManager>& Holder() {
    static std::unique_ptr<LocalizationManager> instance;
    return instance;
}

SystemLanguage& DeviceLanguage() {
    // Kept apart from the instance, so it can be set before one exists and survives
    // ResetInstance().
    static SystemLanguage language = SystemLanguage::English;
    return language;
}

std::string Lookup(const LocalizationTable& table, std::string_view key, std::string_view missingWarning) {
    if (key.empty())
        return {};
    if (const auto it = table.find(std::string(key)); it != table.end())
        return it->second;
    // A missing key yields an empty text, not the key itself, and is logged on each lookup.
    Engine::Log::Warning(std::string(missingWarning) + std::string(key));
    return {};
}

// Labels pick their faces and line breaking from the font language, so it follows the language of the texts.
void FollowWithFonts(SystemLanguage language) {
    Engine::Fonts::SetLanguage(std::string(LocalizationManager::Code(language)));
}

} // namespace

LocalizationManager& LocalizationManager::Instance() {
    if (!Holder())
        Holder() = std::make_unique<LocalizationManager>();
    return *Holder();
}

// Destroys the tables and the debug language too; references obtained from Instance() earlier are
// invalid afterwards.
void LocalizationManager::ResetInstance() { Holder().reset(); }

void LocalizationManager::SetDeviceLanguage(SystemLanguage language) {
    DeviceLanguage() = language;
    // Reads the holder directly so that setting the language does not create an instance. A debug
    // language, if set, still decides the fonts.
    const std::optional<SystemLanguage> debug = Holder() ? Holder()->_debugLanguage : std::nullopt;
    FollowWithFonts(debug.value_or(language));
}

SystemLanguage LocalizationManager::LanguageOfName(std::string_view name) {
    static constexpr std::pair<std::string_view, SystemLanguage> names[] = {
        {"english", SystemLanguage::English},
        {"japanese", SystemLanguage::Japanese},
        {"chinese", SystemLanguage::Chinese},
        {"chinesesimplified", SystemLanguage::ChineseSimplified},
        {"chinesetraditional", SystemLanguage::ChineseTraditional},
        {"german", SystemLanguage::German},
        {"french", SystemLanguage::French},
        {"korean", SystemLanguage::Korean},
        {"russian", SystemLanguage::Russian},
        {"portuguese", SystemLanguage::Portuguese},
        {"italian", SystemLanguage::Italian},
        {"spanish", SystemLanguage::Spanish},
        {"swedish", SystemLanguage::Swedish}};
    // The comparison is exact and the names are lower case, so "Japanese" gives Unknown.
    for (const auto& [known, language] : names)
        if (known == name)
            return language;
    return SystemLanguage::Unknown;
}

std::string_view LocalizationManager::Code(SystemLanguage language) {
    switch (language) {
    case SystemLanguage::Japanese:
        return "ja";
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified:
        return "zh-Hans";
    case SystemLanguage::ChineseTraditional:
        return "zh-TW";
    case SystemLanguage::German:
        return "de";
    case SystemLanguage::French:
        return "fr";
    case SystemLanguage::Korean:
        return "ko";
    case SystemLanguage::Russian:
        return "ru";
    case SystemLanguage::Portuguese:
        return "pt";
    case SystemLanguage::Italian:
        return "it";
    case SystemLanguage::Spanish:
        return "es";
    // English, Swedish and Unknown end here; Swedish has a name in the list above but is shown
    // English texts.
    default:
        return "en";
    }
}

std::string LocalizationManager::Language() const {
    return std::string(Code(_debugLanguage.value_or(DeviceLanguage())));
}

LocalizationTable LocalizationManager::LoadTable(std::string_view path, std::string_view missingWarning) const {
    const auto text = Engine::Assets::LoadText(Engine::Assets::ResourceAddress(path));
    // The caller stores the empty table, so a missing file is warned about once and not searched
    // for again until the tables are dropped or Initialize() runs.
    if (!text) {
        Engine::Log::Warning(std::string(missingWarning) + std::string(path));
        return {};
    }
    // A rejected table counts as empty, so a broken file costs one error, not one per lookup.
    return ParseLocalizationTable(*text, Language()).value_or(LocalizationTable{});
}

void LocalizationManager::EnsureLoaded() {
    // Each table is checked on its own, so one that is already present is not read again.
    if (!_dictionary) {
        _dictionary = LoadTable(FilePath, "Localization file not found. path=");
        Engine::Log::Info("LocalizationManager is initialized");
    }
    if (!_blockNameDictionary)
        _blockNameDictionary = LoadTable(BlockNameFilePath, "Block Name file not found. path=");
}

void LocalizationManager::Initialize() {
    // Reloads both tables even if lookups have already filled them. The short names are left to
    // their first lookup.
    _dictionary = LoadTable(FilePath, "Localization file not found. path=");
    _blockNameDictionary = LoadTable(BlockNameFilePath, "Block Name file not found. path=");
    _isInitialized = true;
    Engine::Log::Info("LocalizationManager is initialized;" + Language());
}

std::string LocalizationManager::Get(std::string_view key) {
    // Returning before EnsureLoaded() means a blank key neither loads a table nor logs a warning.
    if (key.empty())
        return {};
    EnsureLoaded();
    return _dictionary ? Lookup(*_dictionary, key, "Localize Text not found. key=") : std::string(key);
}

std::string LocalizationManager::GetBlockName(std::string_view en) {
    if (en.empty())
        return {};
    EnsureLoaded();
    return _blockNameDictionary ? Lookup(*_blockNameDictionary, en, "Block Name not found. key=") : std::string(en);
}

std::string LocalizationManager::GetBlockShortName(std::string_view en) {
    if (en.empty())
        return {};
    if (!_blockShortNameDictionary)
        _blockShortNameDictionary = LoadTable(BlockShortNameFilePath, "Block short name file not found. path=");
    // Searched without Lookup() because a room lacking a short name is normal and should not log a
    // warning.
    const auto it = _blockShortNameDictionary->find(std::string(en));
    return it != _blockShortNameDictionary->end() ? it->second : std::string{};
}

void LocalizationManager::SetDebugLanguage(SystemLanguage language) {
    _debugLanguage = language;
    FollowWithFonts(language);
    // The tables hold texts of the previous language only, so all three must go; the next lookup
    // parses the files again with the new code.
    _dictionary.reset();
    _blockNameDictionary.reset();
    _blockShortNameDictionary.reset();
}

} // namespace VerdiloxTeamQuil
