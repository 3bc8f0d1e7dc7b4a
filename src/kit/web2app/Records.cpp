/*
 * Translates between the client's values and the service's JSON text. Replies go through one
 * strict parse and then tolerant member readers, so a malformed reply throws while a missing or
 * mistyped member only reads as false or absent. Request bodies are built as JSON values and
 * turned to text at the end; event and install details become text first and travel as a string
 * inside the outer body.
 */
#include "kit/web2app/Records.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Vantrel {
namespace {

// nlohmann::json keeps object members sorted by name, which is the order the service expects.
using Json = nlohmann::json;

// With exceptions turned off, broken text yields a discarded value, which is not an object either,
// so the single check covers syntax errors as well as arrays and bare values.
Json Parse(const std::string& text) {
    Json json = Json::parse(text, nullptr, false);
    if (!json.is_object())
        throw std::invalid_argument("The reply is not a JSON object");
    return json;
}

// Only a real JSON true counts: 1, "true" and null all read as false.
bool Flag(const Json& json, const char* name) {
    auto found = json.find(name);
    return found != json.end() && found->is_boolean() && found->get<bool>();
}

// A null or a number reads as absent, while an empty string is present and kept.
std::optional<std::string> Text(const Json& json, const char* name) {
    auto found = json.find(name);
    if (found == json.end() || !found->is_string())
        return std::nullopt;
    return found->get<std::string>();
}

// Bytes that are not valid UTF-8 become the replacement character; the default handler would throw
// instead.
std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

} // namespace

ResponseRegisterDevice ResponseRegisterDevice::FromJson(const std::string& text) {
    Json json = Parse(text);
    // Filled by position, so the order must match the struct's members; swapping the two flags
    // would still compile.
    return {Flag(json, "handleMatchAsDeferredDeeplink"), Text(json, "deeplinkUrl"), Flag(json, "hasMatchedToWeb")};
}

ResponseValidateDeeplink ResponseValidateDeeplink::FromJson(const std::string& text) {
    Json json = Parse(text);
    return {Flag(json, "isValid"), Text(json, "userId"), Text(json, "metadata")};
}

namespace Bodies {

std::string RegisterDevice(const std::string& game, const DeviceData& d) {
    Json device = {{"screenWidth", d.screenWidth},
                   {"screenHeight", d.screenHeight},
                   {"language", d.language},
                   {"platform", d.platform},
                   {"userAgent", d.userAgent},
                   {"system", d.system},
                   {"timezone", d.timezone},
                   {"timestamp", d.timestamp},
                   {"processorCount", d.processorCount},
                   {"orientation", d.orientation},
                   {"pixelRatio", d.pixelRatio},
                   {"maxTouchPoints", d.maxTouchPoints},
                   {"touchSupported", d.touchSupported}};
    return Dump(Json{{"game", game}, {"deviceFingerprint", device}, {"collectData", true}});
}

std::string InstallMetadata(const std::string& source,
                            const std::optional<std::vector<std::pair<std::string, std::string>>>& parameters) {
    // The ordered type keeps insertion order. Source "deeplink" with a=1, source=x, b=2 gives
    // {"source":"deeplink","a":"1","b":"2"}; a repeated name keeps its first place and takes the
    // last value.
    nlohmann::ordered_json metadata = {{"source", source}};
    // A link's own parameter named "source" must not rewrite what the game says brought the install.
    if (parameters)
        for (const auto& [name, value] : *parameters)
            if (name != "source")
                metadata[name] = value;
    return metadata.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string RegisterInstall(const std::string& userId, const std::string& game, const std::string& metadata) {
    // The metadata is already JSON text and is stored as a string, so its quotes are escaped
    // rather than nested as an object.
    return Dump(Json{{"userId", userId}, {"game", game}, {"metadata", metadata}});
}

std::string Track(const std::string& userId, const std::string& game, const std::string& metadata) {
    return RegisterInstall(userId, game, metadata);
}

std::string AdsData(const std::string& adType, double revenue, const std::string& networkName,
                    const std::string& placement) {
    // A revenue that is NaN or infinite is written as null, since JSON has no such numbers.
    return Dump(Json{{"eventName", "ads"},
                     {"adType", adType},
                     {"revenue", revenue},
                     {"networkName", networkName},
                     {"placement", placement}});
}

std::string PurchaseData(const std::string& productId, double amount, const std::string& currency,
                         const std::string& transactionId) {
    return Dump(Json{{"eventName", "purchase"},
                     {"productId", productId},
                     {"amount", amount},
                     {"currency", currency},
                     {"transactionId", transactionId}});
}

std::string EventData(const std::string& eventName, int metaData) {
    // The number is sent as text: level 7 becomes "metaData":"7".
    return Dump(Json{{"eventName", eventName}, {"metaData", std::to_string(metaData)}});
}

std::string ValidateDeeplink(const std::string& token, const std::string& game) {
    return Dump(Json{{"token", token}, {"game", game}});
}

} // namespace Bodies

} // namespace Vantrel
