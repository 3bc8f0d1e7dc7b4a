/*
 * Keeps one JSON object in memory that every getter and setter works on directly. Open fills it
 * from disk and subscribes to pause changes; Save writes it out whole, on request, on a pause and
 * from Close. The getters share Read, which checks the stored type before converting, so a
 * mismatch gives the fallback.
 */
#include "platform/Preferences.h"

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/host/Application.h"
#include "platform/AtomicFile.h"
#include "platform/DataFolder.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Platform::Preferences {
namespace {

nlohmann::ordered_json s_store = nlohmann::ordered_json::object();
Engine::Subscription s_pauseSubscription;

void Load() {
    // Emptied first, so a missing or damaged file cannot leave values from an earlier load.
    s_store = nlohmann::ordered_json::object();
    auto file = DataFolder::Read("prefs.json");
    if (!file)
        return;
    // With exceptions turned off, bad JSON yields a discarded value, which is not an object and so
    // falls through to the warning below.
    auto parsed = nlohmann::ordered_json::parse(file->text, nullptr, false);
    if (parsed.is_object()) {
        s_store = std::move(parsed);
        return;
    }
    Engine::Log::Warning(
        fmt::format("{} is damaged; it is set aside and preferences start afresh", file->path.string()));
    // Moved away before the next Save writes to the same path.
    AtomicFile::SetAside(file->path);
}

template <typename T>
T Read(std::string_view key, T fallback) {
    auto found = s_store.find(key);
    if (found == s_store.end())
        return fallback;
    if constexpr (std::is_same_v<T, std::string>) {
        return found->is_string() ? found->template get<std::string>() : fallback;
    } else if constexpr (std::is_same_v<T, int>) {
        return found->is_number_integer() ? found->template get<int>() : fallback;
    } else {
        // Whole numbers count too: a stored 3 reads as 3.0f here, while a stored 3.0 read as an
        // int gives the fallback.
        return found->is_number() ? found->template get<float>() : fallback;
    }
}

} // namespace

void Open() {
    Load();
    s_pauseSubscription = Engine::Application::PauseChanged().Subscribe([](bool paused) {
        if (paused)
            Save();
    });
}

void Close() {
    // Must come before the store is emptied, or an empty object would replace the player's values
    // on disk.
    Save();
    s_pauseSubscription.Cancel();
    s_store = nlohmann::ordered_json::object();
}

bool HasKey(std::string_view key) { return s_store.contains(key); }
std::string GetString(std::string_view key, std::string_view fallback) {
    return Read<std::string>(key, std::string(fallback));
}
int GetInt(std::string_view key, int fallback) { return Read<int>(key, fallback); }
float GetFloat(std::string_view key, float fallback) { return Read<float>(key, fallback); }
// Adds the key or replaces its value, whatever type it held before.
void SetString(std::string_view key, std::string_view value) { s_store[std::string(key)] = value; }
void SetInt(std::string_view key, int value) { s_store[std::string(key)] = value; }
void SetFloat(std::string_view key, float value) { s_store[std::string(key)] = value; }
void DeleteKey(std::string_view key) { s_store.erase(std::string(key)); }
void DeleteAll() { s_store = nlohmann::ordered_json::object(); }

void Save() {
    if (auto path = DataFolder::File("prefs.json"))
        AtomicFile::Write(*path, s_store.dump(2));
}

} // namespace Platform::Preferences
