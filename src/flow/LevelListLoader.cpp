/*
 * Turns a pattern name from the remote configuration into the text or the parsed rows of a level
 * list, and reads single levels as raw bytes. A list request formats the pattern into a location,
 * swaps in the fallback pattern's location when no asset exists there, then loads the text and,
 * for the parsed variants, parses it. No state is kept between calls, and failures reach the
 * awaiting caller as exceptions.
 */
#include "flow/LevelListLoader.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "kit/integration/RemoteConfig.h"
#include "kit/integration/SDKProvider.h"

#include <fmt/format.h>
#include <stdexcept>

namespace Game {
namespace {

using Key = VerdiloxTeamQuil::Integration::ByteBrewSDKProvider::RemoteConfigKey;

std::string RemotePattern(Key key) { return VerdiloxTeamQuil::Integration::RemoteConfig::Text(key); }

// The address of the pattern's list, or of the fallback's when the pattern has none.
Engine::Task<std::string> ResolveAsync(const char* format, std::string pattern, Engine::CancellationToken ct) {
    const std::string location = LevelListLoader::Location(format, pattern);
    if (co_await LevelListLoader::IsLocationValidAsync(location, ct))
        co_return location;
    // The fallback's location is not checked here; if it is missing too, LoadAsync throws when it
    // tries to read it.
    const std::string fallback = LevelListLoader::Location(format, LevelListLoader::FallbackPattern);
    Engine::Log::Warning(location + " is not found. Loading " + fallback + " instead.");
    co_return fallback;
}

// The pattern is taken by value so that the coroutine owns it across suspensions; format is only a
// pointer and must outlive the task.
Engine::Task<std::string> LoadPatternAsync(const char* format, std::string pattern, Engine::CancellationToken ct) {
    co_return co_await LevelListLoader::LoadAsync(co_await ResolveAsync(format, std::move(pattern), ct), ct);
}

Engine::Task<Master::LevelListMasterJson> ParsePatternAsync(const char* format, std::string pattern,
                                                            Engine::CancellationToken ct) {
    const std::string location = co_await ResolveAsync(format, std::move(pattern), ct);
    // The location is copied, not moved, because the parse error below still names it. Loading
    // stays outside the try, so a missing list keeps its own message.
    const std::string text = co_await LevelListLoader::LoadAsync(location, ct);
    try {
        co_return Master::LevelListMasterJson::Parse(text);
    } catch (const std::invalid_argument& error) {
        // Only std::invalid_argument is rewrapped, to say which list was bad; other exceptions
        // pass through unchanged.
        throw std::runtime_error("The level list " + location + " cannot be read: " + error.what());
    }
}

} // namespace

std::string LevelListLoader::Location(const char* format, const std::string& pattern) {
    // The format is known only at run time, so a malformed one throws fmt::format_error here
    // instead of failing to compile.
    return fmt::format(fmt::runtime(format), pattern);
}

// Not a coroutine itself: the remote pattern is read at the moment of the call, and later
// configuration changes do not affect the returned task.
Engine::Task<std::string> LevelListLoader::LoadLevelAsync(Engine::CancellationToken ct) {
    return LoadPatternAsync(LevelListFormat, RemotePattern(Key::lvptn), std::move(ct));
}

Engine::Task<std::string> LevelListLoader::LoadDailyChallengeAsync(Engine::CancellationToken ct) {
    return LoadPatternAsync(DailyChallengeListFormat, RemotePattern(Key::dailyptn), std::move(ct));
}

Engine::Task<Master::LevelListMasterJson> LevelListLoader::LoadLevelListAsync(Engine::CancellationToken ct) {
    return ParsePatternAsync(LevelListFormat, RemotePattern(Key::lvptn), std::move(ct));
}

Engine::Task<Master::LevelListMasterJson> LevelListLoader::LoadDailyChallengeListAsync(Engine::CancellationToken ct) {
    return ParsePatternAsync(DailyChallengeListFormat, RemotePattern(Key::dailyptn), std::move(ct));
}

Engine::Task<std::string> LevelListLoader::LoadAsync(std::string location, Engine::CancellationToken ct) {
    // Cancellation is checked once, before the read; a read that has begun is completed.
    ct.ThrowIfCancellationRequested();
    std::optional<std::string> text = Engine::Assets::LoadText(location);
    if (!text)
        throw std::runtime_error("The level list " + location + " is not found.");
    Engine::Log::Info("Loaded LevelList: " + location);
    co_return std::move(*text);
}

Engine::Task<bool> LevelListLoader::IsLocationValidAsync(std::string location, Engine::CancellationToken ct) {
    ct.ThrowIfCancellationRequested();
    co_return Engine::Assets::Exists(location);
}

Engine::Task<std::vector<std::uint8_t>> LevelLoader::LoadAsync(int lv, Engine::CancellationToken ct) {
    ct.ThrowIfCancellationRequested();
    const std::string location = fmt::format("Assets/_Game/Levels/Levels/{}.bytes", lv);
    const std::optional<std::vector<std::byte>> bytes = Engine::Assets::LoadBytes(location);
    // An asset that exists but is empty passes this check and gives an empty vector; only a
    // missing one throws.
    if (!bytes)
        throw std::runtime_error("The level " + location + " is not found.");
    std::vector<std::uint8_t> out(bytes->size());
    std::transform(bytes->begin(), bytes->end(), out.begin(),
                   [](std::byte b) { return std::to_integer<std::uint8_t>(b); });
    co_return out;
}

} // namespace Game
