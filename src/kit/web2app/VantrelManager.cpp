/*
 * Keeps a persistent queue of service requests and drives it from startup onward. Awake restores
 * the ids and the queue, starts resending what was left over and registers the device; a matching
 * reply can lead through the deep link to an install registration, which sets the stored flag that
 * opens the tracking methods. New requests pass through Send, which stores them before the first
 * attempt and removes them by guid once delivered. The ids and the address live in
 * VantrelMobileSDK, so they have to be set there before a request is built or sent.
 */
#include "kit/web2app/VantrelManager.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "kit/Logging.h"
#include "kit/web2app/DeeplinkUtil.h"
#include "kit/web2app/DeviceData.h"
#include "platform/Curl.h"
#include "platform/Preferences.h"
#include "platform/Url.h"
#include "platform/Uuid.h"

#include <memory>
#include <nlohmann/json.hpp>

namespace Vantrel {
namespace {

Engine::Ref<VantrelManager> s_instance;

struct Settings {
    std::string baseAddress;
    std::string gameId;
};

// A missing asset, broken JSON or a value that is not an object gives two empty strings, and an
// empty address keeps requests in-process.
Settings ReadSettings() {
    auto text = Engine::Assets::LoadText(Engine::Assets::SettingsAddress(VantrelManager::SettingsName));
    auto json = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!json.is_object())
        return {};
    return {json.value("BaseAddress", std::string()), json.value("GameId", std::string())};
}

using Platform::Curl::Table;

std::string Unescape(const Table& curl, std::string_view text) {
    int length = 0;
    // The length is taken from libcurl because a decoded %00 would end a C string early. The
    // buffer belongs to libcurl and has to go back through its own free function.
    char* decoded = curl.EasyUnescape(nullptr, text.data(), static_cast<int>(text.size()), &length);
    if (!decoded)
        return {};
    std::string result(decoded, static_cast<std::size_t>(length));
    curl.Free(decoded);
    return result;
}

// The query of an absolute address; none when the text is not one.
std::vector<std::pair<std::string, std::string>> Pieces(const Table& curl, std::string_view query) {
    while (query.starts_with('?'))
        query.remove_prefix(1);
    std::vector<std::pair<std::string, std::string>> entries;
    while (!query.empty()) {
        std::size_t end = query.find('&');
        std::string_view piece = query.substr(0, end);
        query = end == std::string_view::npos ? std::string_view() : query.substr(end + 1);
        std::size_t equals = piece.find('=');
        // Only pieces with exactly one '=' count. For "a=1&b&c=2=3&a=4", b and c are dropped and
        // the second a overwrites the first, leaving a=4. Unlike FormValue, "+" stays a plus here.
        if (equals == std::string_view::npos || piece.find('=', equals + 1) != std::string_view::npos)
            continue;
        std::string name = Unescape(curl, piece.substr(0, equals));
        std::string value = Unescape(curl, piece.substr(equals + 1));
        auto same = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.first == name; });
        if (same != entries.end())
            same->second = std::move(value);
        else
            entries.emplace_back(std::move(name), std::move(value));
    }
    return entries;
}

// The form-decoded value of one query parameter ("+" reads as a blank).
std::string FormValue(const Table& curl, std::string_view query, std::string_view name) {
    while (query.starts_with('?'))
        query.remove_prefix(1);
    while (!query.empty()) {
        std::size_t end = query.find('&');
        std::string_view piece = query.substr(0, end);
        query = end == std::string_view::npos ? std::string_view() : query.substr(end + 1);
        // Splits at the first '=' only, so Base64 padding survives: "web2App=abc==" yields
        // "abc==". Where a name repeats, the first match wins.
        std::size_t equals = piece.find('=');
        std::string key(piece.substr(0, equals));
        std::replace(key.begin(), key.end(), '+', ' ');
        if (Unescape(curl, key) != name)
            continue;
        std::string value(equals == std::string_view::npos ? std::string_view() : piece.substr(equals + 1));
        // Blanks are put in before unescaping, so that an escaped plus (%2B), which Base64 may
        // contain, still comes out as "+". The other order would turn it into a blank.
        std::replace(value.begin(), value.end(), '+', ' ');
        return Unescape(curl, value);
    }
    return {};
}

} // namespace

VantrelManager* VantrelManager::Instance() { return s_instance.Get(); }

bool VantrelManager::IsWeb2AppUser() { return Platform::Preferences::GetInt(web2AppKey) == 1; }

// The order matters: the address is set and the queue loaded before Init starts the resend, and
// the ids are set before RegisterDevice builds its body from them.
void VantrelManager::Awake() {
    GameObject().DontDestroyOnLoad();
    s_instance = Engine::Ref<VantrelManager>(this);
    Settings settings = ReadSettings();
    if (GameId.empty())
        GameId = settings.gameId;
    // Requests go out only with an address; libcurl then loads on a worker meanwhile.
    if (!settings.baseAddress.empty())
        Platform::Curl::Prepare();
    if (!VantrelMobileSDK::SetBaseAddress(settings.baseAddress))
        VerdiloxTeamQuil::Logging::Warning("The web-to-app BaseAddress '" + settings.baseAddress +
                                           "' is refused: only https, or http to this machine, may be used; "
                                           "requests wait until it is mended");

    // The id is made once and saved at once, so later starts report the same user.
    std::string userId = Platform::Preferences::GetString(userIdKey);
    if (userId.empty()) {
        userId = Platform::NewUuid();
        Platform::Preferences::SetString(userIdKey, userId);
        Platform::Preferences::Save();
    }
    LoadQueue();
    Init(GameId, userId);
    if (Platform::Preferences::GetInt(registerDeviceKey) != 1) {
        RegisterDevice().Forget();
        // Marks the registration as started, not as delivered; from then on the stored queue is
        // what brings it to the service.
        Platform::Preferences::SetInt(registerDeviceKey, 1);
        Platform::Preferences::Save();
    }
}

// Changing the ids affects only requests built afterwards, because queued payloads already contain
// the ids they were built with.
void VantrelManager::Init(const std::string& gameId, const std::string& userId) {
    VantrelMobileSDK::Init(gameId, userId);
    RetryPendingRequests().Forget();
}

void VantrelManager::LoadQueue() {
    _pending.clear();
    std::string text = Platform::Preferences::GetString(pendingRequestKey);
    if (text.empty())
        return;
    auto json = nlohmann::json::parse(text, nullptr, false);
    auto requests = json.is_object() ? json.find("requests") : json.end();
    // The object test comes first, so the iterator is looked at only when it came from a real
    // search. Damaged text is left in the preferences until the next StoreQueue overwrites it.
    if (!json.is_object() || requests == json.end() || !requests->is_array()) {
        VerdiloxTeamQuil::Logging::Warning(std::string("The stored ") + pendingRequestKey +
                                           " is damaged; pending web-to-app requests start empty");
        return;
    }
    for (const auto& entry : *requests) {
        if (!entry.is_object())
            continue;
        _pending.push_back({entry.value("endpoint", std::string()), entry.value("payload", std::string()),
                            entry.value("guid", std::string())});
    }
}

// Rewrites the whole queue as {"requests":[...]}, each payload being a string of JSON text. This
// dump uses the strict handler, which throws on invalid UTF-8, so it relies on payloads having
// been cleaned by the body builders.
void VantrelManager::StoreQueue() const {
    nlohmann::ordered_json requests = nlohmann::ordered_json::array();
    for (const auto& request : _pending)
        requests.push_back({{"endpoint", request.endpoint}, {"payload", request.payload}, {"guid", request.guid}});
    Platform::Preferences::SetString(pendingRequestKey, nlohmann::ordered_json{{"requests", requests}}.dump());
    Platform::Preferences::Save();
}

// Calls Execute directly, since Send would queue a second copy of each entry. Only the success
// flag is used; the reply's body is not read.
Engine::Task<> VantrelManager::RetryPendingRequests() {
    // Fixed at the start, so requests queued during the waits are left to their own Send. The
    // loop's second bound is needed because such a Send can also shrink the list.
    std::size_t count = _pending.size();
    std::vector<std::string> delivered;
    for (std::size_t i = 0; i < count && i < _pending.size(); ++i) {
        // Copied, because a push_back during the wait may reallocate the vector and leave a
        // reference dangling.
        PendingRequest entry = _pending[i];
        auto [success, body] = co_await VantrelMobileSDK::Execute(entry.endpoint, entry.payload);
        if (success)
            delivered.push_back(entry.guid);
    }
    // Removal waits until the loop is over, so that it does not shift the indices above. A quit
    // before this point leaves delivered entries stored, and they are sent again at the next
    // start.
    for (const auto& guid : delivered)
        FinishRequest(true, guid);
}

// The request is taken by value so that it lives in the coroutine across the waits. On failure the
// entry stays queued for the next start, and callers should look only at the flag: the text is
// empty or the guid then, not a reply.
Engine::Task<std::pair<bool, std::string>> VantrelManager::Send(VantrelRequest request) {
    _pending.push_back({request.endpoint, request.payload, request.guid});
    // Stored at once: a registration whose once-only flag is saved must survive a quit during its retries.
    StoreQueue();
    try {
        auto result = co_await VantrelMobileSDK::Execute(request.endpoint, request.payload);
        FinishRequest(result.first, request.guid);
        co_return result;
    } catch (const Engine::OperationCanceledError&) {
        // Cancellation is passed on rather than logged as a failure; the entry stays in the queue.
        throw;
    } catch (const std::exception& error) {
        VerdiloxTeamQuil::Logging::Warning(std::string("A web-to-app request failed: ") + error.what());
    }
    co_return std::pair{false, request.guid};
}

void VantrelManager::FinishRequest(bool success, const std::string& guid) {
    if (success)
        std::erase_if(_pending, [&guid](const PendingRequest& entry) { return entry.guid == guid; });
    StoreQueue();
}

Engine::Task<> VantrelManager::RegisterDevice() {
    auto [success, body] = co_await Send(VantrelMobileSDK::RegisterDevice(DeviceData::Take()));
    if (!success)
        co_return;
    ResponseRegisterDevice response;
    try {
        response = ResponseRegisterDevice::FromJson(body);
    } catch (const std::invalid_argument&) {
        VerdiloxTeamQuil::Logging::Warning("The device registration's reply is not JSON");
        co_return;
    }
    if (response.HasMatchedToWeb && response.HandleMatchAsDeferredDeeplink && response.DeeplinkUrl)
        ProcessDeepLink(GameId + "://vantrel" + *response.DeeplinkUrl);
}

// Does nothing once the install is registered, so a later link cannot replace the first.
void VantrelManager::ProcessDeepLink(const std::string& deeplink) {
    if (IsWeb2AppUser())
        return;
    std::string missing;
    const Table* curl = Platform::Curl::Functions(missing);
    if (!curl) {
        VerdiloxTeamQuil::Logging::Warning("A deferred deep link is ignored, libcurl cannot be loaded: " + missing);
        return;
    }
    const std::optional<Platform::UrlParts> parts = Platform::ParseUrl(*curl, deeplink);
    if (!parts) {
        VerdiloxTeamQuil::Logging::Warning("A deferred deep link is not an absolute address");
        return;
    }
    std::string value = FormValue(*curl, parts->query, DeeplinkUtil::queryParam);
    if (value.empty())
        return;
    try {
        // Decoding is only a check and its result is dropped; what gets sent are the link's raw
        // name and value pairs.
        DeeplinkUtil::Decode(value);
    } catch (const std::invalid_argument& error) {
        VerdiloxTeamQuil::Logging::Warning(std::string("A deferred deep link does not decode: ") + error.what());
        return;
    }
    if (auto* manager = Instance())
        manager->RegisterInstall("deeplink", Pieces(*curl, parts->query)).Forget();
}

Engine::Task<> VantrelManager::RegisterInstall(std::string source, Parameters parameters) {
    if (IsWeb2AppUser())
        co_return;
    // Saved before the wait, so a second call during the send stops at the check above. Tracking
    // is open from here on, even if this send fails.
    Platform::Preferences::SetInt(web2AppKey, 1);
    Platform::Preferences::Save();
    co_await Send(VantrelMobileSDK::RegisterInstall(source, parameters));
}

// Bypasses the queue and the user check, and its exceptions reach whoever awaits the task.
Engine::Task<ResponseValidateDeeplink> VantrelManager::ValidateDeeplink(std::string token) {
    return VantrelMobileSDK::ValidateDeeplink(std::move(token));
}

Engine::Task<> VantrelManager::SendTracking(VantrelRequest request) { co_await Send(std::move(request)); }

// A plain function, not a coroutine: the request is built before it returns. The ad and purchase
// methods work alike, so their reference parameters need to live only for the call.
Engine::Task<> VantrelManager::LevelCompleted(int levelId) {
    if (!IsWeb2AppUser())
        return Engine::CompletedTask();
    return SendTracking(VantrelMobileSDK::LevelCompleted(levelId));
}

Engine::Task<> VantrelManager::Banner(double revenue, const std::string& networkName, const std::string& placement) {
    if (!IsWeb2AppUser())
        return Engine::CompletedTask();
    return SendTracking(VantrelMobileSDK::Banner(revenue, networkName, placement));
}

Engine::Task<> VantrelManager::Interstitial(double revenue, const std::string& networkName,
                                            const std::string& placement) {
    if (!IsWeb2AppUser())
        return Engine::CompletedTask();
    return SendTracking(VantrelMobileSDK::Interstitial(revenue, networkName, placement));
}

Engine::Task<> VantrelManager::RewardedVideo(double revenue, const std::string& networkName,
                                             const std::string& placement) {
    if (!IsWeb2AppUser())
        return Engine::CompletedTask();
    return SendTracking(VantrelMobileSDK::RewardedVideo(revenue, networkName, placement));
}

Engine::Task<> VantrelManager::IAP(const std::string& productId, double amount, const std::string& currency,
                                   const std::string& transactionId) {
    if (!IsWeb2AppUser())
        return Engine::CompletedTask();
    // Every resend repeats the stored payload unchanged, including the transaction id.
    return SendTracking(VantrelMobileSDK::IAP(productId, amount, currency, transactionId));
}

} // namespace Vantrel
