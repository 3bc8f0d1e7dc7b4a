#pragma once
// LocalizationManager: the player's texts by key and the rooms' names by their English name, from the two tables
// in the device's language (English when the device's is not one of the eleven), and the rooms' short names from a
// third, optional one. Tables load on first lookup.
// Misuse: keeping a returned view; texts are returned by value because a language change drops the tables.
#include "data/localization/LocalizationTable.h"

#include <optional>
#include <string>
#include <string_view>

namespace VerdiloxTeamQuil {

enum class SystemLanguage {
    English,
    Japanese,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    German,
    French,
    Korean,
    Russian,
    Portuguese,
    Italian,
    Spanish,
    Swedish,
    Unknown,
};

class LocalizationManager {
public:
    static constexpr std::string_view FilePath = "Localization/LocalizationText";
    static constexpr std::string_view BlockNameFilePath = "Localization/BlockNameText";
    static constexpr std::string_view BlockShortNameFilePath = "Localization/BlockNameShortText";

    static LocalizationManager& Instance();
    // Start hook: the next Instance() starts afresh.
    static void ResetInstance();
    // The device's language; the boot sets it, English until then. Texts are set in the language in use from then on.
    static void SetDeviceLanguage(SystemLanguage language);
    // The language a device names ("japanese", "chinesetraditional"); Unknown for any other name.
    static SystemLanguage LanguageOfName(std::string_view name);

    // The code of the language in use: a debug language once set, else the device's.
    std::string Language() const;
    // Loads both tables now; the asset store answers at once, so nothing is left to wait for.
    void Initialize();
    bool IsInitialized() const { return _isInitialized; }

    std::string Get(std::string_view key);
    std::string GetBlockName(std::string_view en);
    // The room's short name for a room too small to show its name whole; empty where the language gives none.
    std::string GetBlockShortName(std::string_view en);

    // Takes effect on every table at the next lookup.
    void SetDebugLanguage(SystemLanguage language);
    SystemLanguage GetDebugLanguage() const { return _debugLanguage.value_or(SystemLanguage::English); }

    static std::string_view Code(SystemLanguage language);

private:
    LocalizationTable LoadTable(std::string_view path, std::string_view missingWarning) const;
    void EnsureLoaded();

    std::optional<SystemLanguage> _debugLanguage;
    std::optional<LocalizationTable> _dictionary;
    std::optional<LocalizationTable> _blockNameDictionary;
    std::optional<LocalizationTable> _blockShortNameDictionary;
    bool _isInitialized = false;
};

} // namespace VerdiloxTeamQuil
