#pragma once
// The web-to-app service's JSON bodies. Requests are written with their members in ascending order of name;
// responses are read in any order, unknown members ignored and missing ones left false or absent. FromJson throws
// std::invalid_argument on text that is not a JSON object.
#include "kit/web2app/DeviceData.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Vantrel {

struct ResponseRegisterDevice {
    bool HandleMatchAsDeferredDeeplink = false;
    std::optional<std::string> DeeplinkUrl;
    bool HasMatchedToWeb = false;
    static ResponseRegisterDevice FromJson(const std::string& text);
};

struct ResponseValidateDeeplink {
    bool IsValid = false;
    std::optional<std::string> UserId;
    std::optional<std::string> Metadata;
    static ResponseValidateDeeplink FromJson(const std::string& text);
};

namespace Bodies {

std::string RegisterDevice(const std::string& game, const DeviceData& device);
// The install metadata: "source" first, then one string member per parameter in the given order.
std::string InstallMetadata(const std::string& source,
                            const std::optional<std::vector<std::pair<std::string, std::string>>>& parameters);
std::string RegisterInstall(const std::string& userId, const std::string& game, const std::string& metadata);
std::string Track(const std::string& userId, const std::string& game, const std::string& metadata);
std::string AdsData(const std::string& adType, double revenue, const std::string& networkName,
                    const std::string& placement);
std::string PurchaseData(const std::string& productId, double amount, const std::string& currency,
                         const std::string& transactionId);
std::string EventData(const std::string& eventName, int metaData);
std::string ValidateDeeplink(const std::string& token, const std::string& game);

} // namespace Bodies

} // namespace Vantrel
