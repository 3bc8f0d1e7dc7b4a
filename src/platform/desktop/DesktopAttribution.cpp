/*
 * Writes the start and the tracked events to the event log and answers both queries through Later
 * instead of inside the call.
 */
#include "platform/desktop/DesktopAttribution.h"

#include "platform/EventLog.h"

#include <fmt/format.h>

namespace Platform::Desktop {

void DesktopAttribution::Start(AttributionConfig config) {
    _config = std::move(config);
    EventLog::Append(
        "attribution", "start",
        {{"environment", _config.Environment == AttributionEnvironment::Sandbox ? "sandbox" : "production"}});
}

void DesktopAttribution::GetAttribution(std::function<void(std::optional<AttributionRecord>)> answer) {
    // Counted before the silent return, so a query that is never answered is counted too.
    ++QueryCount;
    if (AttributionAnswer == Answer::Silent)
        return;
    Later([this, answer = std::move(answer)] {
        // AttributionAnswer is read again when the answer is delivered, so switching to Fails
        // after the call still turns the record into nullopt.
        if (AttributionAnswer == Answer::Fails)
            answer(std::nullopt);
        else
            answer(AttributionRecord{"desktop", "Organic", "Organic", "", "", "", ""});
    });
}

void DesktopAttribution::GetAdid(std::function<void(std::string)> answer) {
    Later([answer = std::move(answer)] { answer("desktop-adid"); });
}

void DesktopAttribution::TrackEvent(const AttributionEvent& event) {
    EventLog::Append("attribution", "event",
                     {{"token", event.Token},
                      {"revenue", fmt::format("{}", event.Revenue)},
                      {"currency", event.Currency},
                      {"transaction", event.TransactionId}});
}

} // namespace Platform::Desktop
