/*
 * Reads the per-product event tokens from a JSON settings asset once and keeps them for later Get
 * calls. A subsystem registration hook drops the cached object, so the next Get loads the asset
 * again.
 */
#include "kit/integration/AdjustEventToken.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/StartHooks.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace VerdiloxTeamQuil::Integration {
namespace {

std::unique_ptr<AdjustEventToken> s_adjustEventToken;

[[maybe_unused]] const bool hooked = [] {
    Engine::StartHooks::Add(Engine::StartHooks::Phase::SubsystemRegistration, [] { AdjustEventToken::Reset(); });
    return true;
}();

} // namespace

const AdjustEventToken& AdjustEventToken::Get() {
    if (s_adjustEventToken)
        return *s_adjustEventToken;
    auto text = Engine::Assets::LoadText(Engine::Assets::SettingsAddress(AssetPath));
    // Parsing without exceptions turns malformed text into a discarded value, and an absent asset
    // becomes null. Neither is an object, so both end in the throw below.
    auto json = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!json.is_object())
        throw std::runtime_error("The settings asset TeamQuilKit.AdjustEventToken is missing");
    auto token = std::make_unique<AdjustEventToken>();
    // An absent key gives an empty token; a value that is not text makes the JSON library throw.
    auto read = [&json](const char* name) { return json.value(name, std::string()); };
    token->_noAdsToken = read("NoAds");
    token->_gem1000Token = read("Gem1000");
    token->_gem5000Token = read("Gem5000");
    token->_gem10000Token = read("Gem10000");
    token->_gem25000Token = read("Gem25000");
    token->_gem50000Token = read("Gem50000");
    token->_gem100000Token = read("Gem100000");
    token->_smallBundleToken = read("SmallBundle");
    token->_mediumBundleToken = read("MediumBundle");
    token->_largeBundleToken = read("LargeBundle");
    token->_noAdsBundleToken = read("NoAdsBundle");
    token->_failOfferToken = read("FailOffer");
    // Cached only once every field is read, so a failure leaves nothing half filled.
    s_adjustEventToken = std::move(token);
    return *s_adjustEventToken;
}

// Destroys the object, so references from an earlier Get must not be used afterwards.
void AdjustEventToken::Reset() { s_adjustEventToken.reset(); }

} // namespace VerdiloxTeamQuil::Integration
