/*
 * Counts each bid request and, unless BidAnswer is Silent, answers it through Later by calling one
 * of the two callbacks.
 */
#pragma once
// DesktopHeaderBidding: answers every pre-bid with a bid, or an error, or never, as BidAnswer says.
#include "platform/HeaderBidding.h"
#include "platform/desktop/StandIn.h"

#include <string>

namespace Platform::Desktop {

class DesktopHeaderBidding final : public HeaderBidding, private StandIn {
public:
    void Initialize(const std::string& appId) override { _appId = appId; }
    void EnableTesting(bool) override {}
    void EnableLogging(bool) override {}
    void Load(const BidRequest& request, std::function<void(const std::string&)> onSuccess,
              std::function<void(const std::string&)> onFailure) override {
        ++RequestCount;
        if (BidAnswer == Answer::Silent)
            return;
        // The request is captured by value because the caller's reference may be gone when the
        // answer runs.
        Later([this, request, onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)] {
            // BidAnswer is read at delivery. A 320 by 50 request for slot "a" yields "desktop bid
            // 320x50 for a".
            if (BidAnswer == Answer::Fails)
                onFailure("desktop no bid for " + request.SlotId);
            else
                onSuccess("desktop bid " + std::to_string(request.Width) + "x" + std::to_string(request.Height) +
                          " for " + request.SlotId);
        });
    }

    Answer BidAnswer = Answer::Promptly;
    int RequestCount = 0;

private:
    std::string _appId;
};

} // namespace Platform::Desktop
