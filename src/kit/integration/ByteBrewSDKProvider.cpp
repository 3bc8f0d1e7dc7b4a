/*
 * Buffers analytics events until the service is up and resolves remote settings through several
 * layers. InitializeSDK starts a detached coroutine that waits for the service, opens the gate
 * _isEventReady, flushes both queues and then asks for a remote configuration update. LogEvent and
 * TrackAdEvent send directly once the gate is open and queue before that. A settings read goes
 * from active presets to development overrides to the service, which is handed the built-in
 * default.
 */
#include "kit/integration/ByteBrewSDKProvider.h"

#include "engine/async/WaitUntil.h"
#include "engine/core/Log.h"
#include "kit/BuildFlags.h"
#include "platform/Services.h"

#include <cctype>
#include <charconv>
#include <fmt/format.h>
#include <stdexcept>

namespace VerdiloxTeamQuil::Integration {
namespace {

using Key = ByteBrewSDKProvider::RemoteConfigKey;

// Indexed by RemoteConfigKey, and these strings are the names sent to the service. A new key has
// to go in at the same position here and in the enum, RemoteConfigKeyCount has to grow with it,
// and the constructor needs a default for it.
constexpr const char* KeyNames[] = {"abkey",    "bnrStartLevel", "iStartLevel", "iStartTimer", "iRvTimer",
                                    "iTimer",   "review_lv",     "blockcolor",  "lvptn",       "dailyptn",
                                    "storage",  "rsltreward1",   "rsltreward2", "inststage",   "instbfrslt",
                                    "hintanim", "stepreward",    "dcreward",    "timelimit",   "adStartHour",
                                    "audioad",  "tutcolor",      "preset1",     "preset2",     "preset3"};

const char* AdTypeName(ByteBrewAdTypes type) {
    switch (type) {
    case ByteBrewAdTypes::Interstitial:
        return "Interstitial";
    case ByteBrewAdTypes::Reward:
        return "Reward";
    case ByteBrewAdTypes::Banner:
        return "Banner";
    }
    return "";
}

} // namespace

const char* ByteBrewSDKProvider::KeyName(RemoteConfigKey key) {
    auto index = static_cast<int>(key);
    return index >= 0 && index < RemoteConfigKeyCount ? KeyNames[index] : "";
}

ByteBrewSDKProvider::ByteBrewSDKProvider() {
    _remoteConfigParameters = {
        {Key::abkey, ""},        {Key::bnrStartLevel, "1"}, {Key::iStartLevel, "3"}, {Key::iStartTimer, "45"},
        {Key::iRvTimer, "45"},   {Key::iTimer, "45"},       {Key::review_lv, "8"},   {Key::blockcolor, "0"},
        {Key::lvptn, "12"},      {Key::dailyptn, "2"},      {Key::storage, "0"},     {Key::rsltreward1, "0"},
        {Key::rsltreward2, "0"}, {Key::inststage, "0"},     {Key::instbfrslt, "0"},  {Key::hintanim, "0"},
        {Key::stepreward, "0"},  {Key::dcreward, "0"},      {Key::timelimit, "0"},   {Key::adStartHour, "0"},
        {Key::audioad, "0"},     {Key::tutcolor, "0"},      {Key::preset1, "0"},     {Key::preset2, "0"},
        {Key::preset3, "0"}};
    // The list order is the priority, since GetRemoteValue stops at the first active preset that
    // holds the key.
    _remoteConfigPresets = {{Key::preset1,
                             {{Key::lvptn, "16"},
                              {Key::timelimit, "1"},
                              {Key::dailyptn, "3"},
                              {Key::bnrStartLevel, "3"},
                              {Key::iStartTimer, "0"},
                              {Key::iTimer, "90"},
                              {Key::adStartHour, "24"}}},
                            {Key::preset2, {{Key::lvptn, "17"}, {Key::iStartLevel, "15"}}},
                            {Key::preset3, {{Key::lvptn, "18"}}}};
    // In development builds these win over the service from the start, so audioad reads "1" there
    // although its default is "0".
    _debugValueMap = {{Key::audioad, "1"}, {Key::tutcolor, "0"}};
}

void ByteBrewSDKProvider::InitializeSDK(bool, const std::string&) {
    if (!BuildFlags::IsEditor())
        Platform::Services::Analytics().Start();
    InitializeLazy(this).Forget();
}

// Being static and detached, the coroutine works on a bare pointer, so the provider has to outlive
// both the wait and the later configuration callback.
Engine::Task<> ByteBrewSDKProvider::InitializeLazy(ByteBrewSDKProvider* self) {
    if (BuildFlags::IsEditor()) {
        self->RaiseInitializedLazy();
        co_return;
    }
    // No bound: nothing waits on this but the queued events, which are sent whenever the service is ready.
    co_await Engine::WaitUntil([] { return Platform::Services::Analytics().IsInitialized(); });
    // Set before the flush, so an event logged while the queues drain is sent directly instead of
    // being queued.
    self->_isEventReady = true;
    self->FlushPendingEvents();
    Platform::Services::Analytics().UpdateRemoteConfig([self] { self->RaiseInitializedLazy(); });
}

void ByteBrewSDKProvider::RaiseInitializedLazy() {
    // Calls a copy, so the handler may reassign OnInitializedLazy while it runs. A raise with no
    // handler set is lost, so assign it before InitializeSDK.
    if (auto action = OnInitializedLazy)
        action();
}

void ByteBrewSDKProvider::LogEvent(const std::string& eventName, const Parameters& eventParams) {
    if (BuildFlags::IsEditor()) {
        Engine::Log::Info(
            fmt::format("[ByteBrew] LogEvent '{}' (params: {})", eventName, eventParams ? eventParams->size() : 0));
        return;
    }
    if (_isEventReady)
        SendEvent(eventName, eventParams);
    else
        _pendingEvents.push_back({eventName, eventParams});
}

void ByteBrewSDKProvider::SendEvent(const std::string& eventName, const Parameters& eventParams) {
    if (eventParams && !eventParams->empty())
        Platform::Services::Analytics().CustomEvent(eventName, *eventParams);
    else
        Platform::Services::Analytics().CustomEvent(eventName);
}

void ByteBrewSDKProvider::TrackAdEvent(ByteBrewAdTypes adType, const std::string& adProvider,
                                       const std::string& adUnitName, const std::string& adLocation, double revenue) {
    if (BuildFlags::IsEditor()) {
        Engine::Log::Info(
            fmt::format("[ByteBrew] TrackAdEvent '{}' (provider: {}, unit: {}, location: {}, revenue: {})",
                        AdTypeName(adType), adProvider, adUnitName, adLocation, revenue));
        return;
    }
    PendingAdEvent event{adType, adProvider, adUnitName, adLocation, revenue};
    if (_isEventReady)
        SendAdEvent(event);
    else
        _pendingAdEvents.push_back(std::move(event));
}

void ByteBrewSDKProvider::SendAdEvent(const PendingAdEvent& event) {
    // The cast carries over the bare number, so both enums have to keep the same values.
    Platform::Services::Analytics().AdEvent(static_cast<Platform::AnalyticsAdType>(event.AdType), event.AdProvider,
                                            event.AdUnitName, event.AdLocation, event.Revenue);
}

void ByteBrewSDKProvider::SetCustomUserDataAttribute(const std::string& key, const std::string& val) {
    Platform::Services::Analytics().SetUserAttribute(key, val);
}

void ByteBrewSDKProvider::FlushPendingEvents() {
    while (!_pendingEvents.empty()) {
        // The event leaves the queue before it is sent, so a send that throws does not leave it
        // there to go out twice.
        PendingEvent event = std::move(_pendingEvents.front());
        _pendingEvents.pop_front();
        SendEvent(event.EventName, event.Parameters);
    }
    while (!_pendingAdEvents.empty()) {
        PendingAdEvent event = std::move(_pendingAdEvents.front());
        _pendingAdEvents.pop_front();
        SendAdEvent(event);
    }
}

// With preset1 and preset2 both at "1", lvptn gives "16" from preset1, and iStartLevel, which
// preset1 lacks, gives "15" from preset2. An active preset also hides a debug value set for a key
// it holds.
std::string ByteBrewSDKProvider::GetRemoteValue(RemoteConfigKey key) const {
    for (const auto& [presetKey, values] : _remoteConfigPresets) {
        // The switch is read without presets, because GetRemoteValue here would call itself
        // without end. Only the exact text "1" turns a preset on.
        if (GetRemoteValueIgnorePreset(presetKey) != "1")
            continue;
        if (auto found = values.find(key); found != values.end())
            return found->second;
    }
    return GetRemoteValueIgnorePreset(key);
}

std::string ByteBrewSDKProvider::GetRemoteValueIgnorePreset(RemoteConfigKey key) const {
    if (BuildFlags::IsDevelopment()) {
        if (auto found = _debugValueMap.find(key); found != _debugValueMap.end()) {
            if (_remoteConfigParameters.contains(key))
                return found->second;
            throw std::logic_error(fmt::format("[RemoteConfig] Parameter '{}' does not exist in "
                                               "_remoteConfigParameters. It will not be applied to the production "
                                               "environment.",
                                               KeyName(key)));
        }
    }
    auto fallback = _remoteConfigParameters.find(key);
    if (fallback == _remoteConfigParameters.end())
        return "";
    return Platform::Services::Analytics().RemoteValue(KeyName(key), fallback->second);
}

std::optional<int> ByteBrewSDKProvider::ParseInt(const std::string& text) {
    auto isBlank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    // One sign at most: from_chars reads a minus itself, so after a plus only a digit may follow.
    bool plus = begin < end && text[begin] == '+';
    if (plus)
        ++begin;
    // Rejects blank text, a lone sign after a plus, and a second sign as in "+-5".
    if (begin == end || (plus && !std::isdigit(static_cast<unsigned char>(text[begin]))))
        return std::nullopt;
    int value = 0;
    auto [next, error] = std::from_chars(text.data() + begin, text.data() + end, value);
    // Both checks are needed: "12a" parses as 12 but stops at the a, and "2147483648" is all
    // digits but out of range.
    if (error != std::errc() || next != text.data() + end)
        return std::nullopt;
    return value;
}

// Text that is no integer reads as 0, not as the key's built-in default, so iTimer set to "abc"
// gives 0 rather than 45.
int ByteBrewSDKProvider::GetRemoteValueInt(RemoteConfigKey key) const {
    return ParseInt(GetRemoteValue(key)).value_or(0);
}

// Stored in any build but looked up only in development ones.
void ByteBrewSDKProvider::SetRemoteDebugValue(RemoteConfigKey key, std::string value) {
    _debugValueMap[key] = std::move(value);
}

} // namespace VerdiloxTeamQuil::Integration
