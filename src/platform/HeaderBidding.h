#pragma once
// HeaderBidding: the pre-bid SDK. A request is answered once, success or failure, on the main thread later.
#include <functional>
#include <string>

namespace Platform {

enum class BidKind { Banner, Video };

struct BidRequest {
    BidKind Kind = BidKind::Banner;
    int Width = 0;
    int Height = 0;
    std::string SlotId;
    std::string Network; // the mediation network the bid is for
};

class HeaderBidding {
public:
    virtual ~HeaderBidding() = default;
    virtual void Initialize(const std::string& appId) = 0;
    virtual void EnableTesting(bool enabled) = 0;
    virtual void EnableLogging(bool enabled) = 0;
    // The answers carry the SDK's native object in text form.
    virtual void Load(const BidRequest& request, std::function<void(const std::string& response)> onSuccess,
                      std::function<void(const std::string& error)> onFailure) = 0;
};

} // namespace Platform
