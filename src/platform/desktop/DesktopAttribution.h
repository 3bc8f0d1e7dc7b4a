#pragma once
// DesktopAttribution: every install is organic; events go to events.jsonl.
#include "platform/Attribution.h"
#include "platform/desktop/StandIn.h"

namespace Platform::Desktop {

class DesktopAttribution final : public Attribution, private StandIn {
public:
    void Start(AttributionConfig config) override;
    void GetAttribution(std::function<void(std::optional<AttributionRecord>)> answer) override;
    void GetAdid(std::function<void(std::string)> answer) override;
    void TrackEvent(const AttributionEvent& event) override;

    const AttributionConfig& Config() const { return _config; }
    int QueryCount = 0;
    // Fails: the attribution is empty.
    Answer AttributionAnswer = Answer::Promptly;

private:
    AttributionConfig _config;
};

} // namespace Platform::Desktop
