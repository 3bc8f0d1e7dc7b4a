/*
 * Compares the saved coins, gems and boosters with what the event log explains. Begin takes the
 * saved balances and the end of the log as its starting point; each Check then reads the lines
 * added since, applies them to the ledger and compares it with the savers. Begin has to run before
 * the first Check, since it also fills the booster table that events are matched against. A
 * difference must outlast a grace period before it is returned as a problem.
 */
#include "playtest/driver/BalanceWatch.h"

#include "data/save/Savers.h"

#include <fmt/format.h>
#include <fstream>
#include <nlohmann/json.hpp>

namespace Playtest {
namespace {

namespace fs = std::filesystem;
using Game::SaveData::PlayerData;

int SavedCoins() { return Game::SaveData::CoinDataSaver::Instance().Data().Coin; }
int SavedGems() { return Game::SaveData::GemDataSaver::Instance().Data().Gem; }

// Each booster by its reward type name, the event that spends it, and where it is saved.
struct BoosterKind {
    // Also the key in _boosters and the name shown in a problem, so it must equal the event's
    // rewardType exactly.
    const char* reward;
    const char* use;
    int PlayerData::* saved;
};
constexpr BoosterKind Boosters[] = {
    {"Hint", "use_hint", &PlayerData::HintNum},
    {"TimerBooster", "use_time_booster", &PlayerData::TimeBoosterNum},
    {"Paint", "use_paint", &PlayerData::PaintNum},
};

int Saved(const BoosterKind& kind) { return Game::SaveData::PlayerDataSaver::Instance().Data().*kind.saved; }

// Event fields hold numbers as text, so "25" gives 25 while a bare JSON 25 gives 0. A missing
// field, text without leading digits and a value too large for an int give 0 too.
int Number(const nlohmann::json& fields, const char* name) {
    const auto it = fields.find(name);
    if (it == fields.end() || !it->is_string())
        return 0;
    try {
        return std::stoi(it->get<std::string>());
    } catch (const std::exception&) {
        return 0;
    }
}

std::string Text(const nlohmann::json& fields, const char* name) {
    const auto it = fields.find(name);
    return it != fields.end() && it->is_string() ? it->get<std::string>() : std::string();
}

} // namespace

void BalanceWatch::Begin() {
    // Without a log file yet, reading starts at byte 0 and every later event counts. With one, its
    // present size is skipped, because the balances taken below already include those events.
    _offset = 0;
    std::error_code error;
    if (const auto size = fs::file_size(_dataDir / "events.jsonl", error); !error)
        _offset = size;
    _coins = SavedCoins();
    _gems = SavedGems();
    _coinsDifferSince.reset();
    _gemsDifferSince.reset();
    _boosters.clear();
    for (const BoosterKind& kind : Boosters)
        _boosters[kind.reward] = {Saved(kind), false, std::nullopt};
}

// The file is rotated at a size: what was past the offset then lies in the older file.
void BalanceWatch::ReadEvents() {
    const fs::path current = _dataDir / "events.jsonl";
    std::error_code error;
    const std::uintmax_t size = fs::file_size(current, error);
    // The offset stays as it was, so the next Check tries again from the same place.
    if (error)
        return;
    const auto readFrom = [this](const fs::path& file, std::uintmax_t offset) {
        std::ifstream in(file, std::ios::binary);
        in.seekg(static_cast<std::streamoff>(offset));
        std::string line;
        while (std::getline(in, line))
            Apply(line);
    };
    // With an offset of 900 and a current file of 200 bytes, the rest of the older file is read
    // from byte 900, then the current one from its start, which keeps the events in order.
    if (size < _offset) {
        readFrom(_dataDir / "events.1.jsonl", _offset);
        _offset = 0;
    }
    if (size == _offset)
        return;
    readFrom(current, _offset);
    _offset = size;
}

// A line that does not parse yields a discarded value instead of an exception, fails the object
// test and is skipped.
void BalanceWatch::Apply(const std::string& line) {
    const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
    // Crash reporting echoes the analytics events; only the analytics copy is counted.
    if (!event.is_object() || event.value("service", "") != "analytics")
        return;
    const std::string name = event.value("event", "");
    const nlohmann::json fields = event.value("fields", nlohmann::json::object());
    if (name == "give_coin")
        _coins += Number(fields, "num");
    else if (name == "use_coin")
        _coins -= Number(fields, "num");
    else if (name == "gem_status")
        _gems += Text(fields, "status") == "use" ? -Number(fields, "num") : Number(fields, "num");
    else if (name == "give_reward") {
        // Coins and gems add their amount to the ledger. A booster is only marked as reported, and
        // its amount is not used.
        const std::string type = Text(fields, "rewardType");
        if (type == "Coin")
            _coins += Number(fields, "amount");
        else if (type == "Gem")
            _gems += Number(fields, "amount");
        else if (const auto it = _boosters.find(type); it != _boosters.end())
            it->second.reported = true;
    } else
        for (const BoosterKind& kind : Boosters)
            if (name == kind.use)
                _boosters[kind.reward].reported = true;
}

// The clock belongs to the caller and starts at the first mismatch. If 100 coins are saved against
// 120 expected from second 10, second 14 is still quiet and second 15 reports. Any match in
// between clears the clock; a difference that merely changes size does not.
std::optional<std::string> BalanceWatch::CheckLedger(const char* name, int expected, int saved,
                                                     std::optional<double>& since, double now) const {
    if (expected == saved) {
        since.reset();
        return std::nullopt;
    }
    if (!since)
        since = now;
    if (now - *since < GraceSeconds)
        return std::nullopt;
    return fmt::format("{} are {} but their events account for {}", name, saved, expected);
}

std::optional<std::string> BalanceWatch::CheckBooster(const std::string& name, int saved, double now) {
    Booster& booster = _boosters[name];
    // A reported event accepts whatever count is saved now and makes it the new baseline. Without
    // one the old baseline stays, so a drop from 3 to 2 is still measured from 3 on later calls.
    if (saved == booster.saved || booster.reported) {
        booster = {saved, false, std::nullopt};
        return std::nullopt;
    }
    if (!booster.differsSince)
        booster.differsSince = now;
    if (now - *booster.differsSince < GraceSeconds)
        return std::nullopt;
    return fmt::format("{} went from {} to {} without an event of its kind", name, booster.saved, saved);
}

std::optional<std::string> BalanceWatch::Check(double now) {
    // Events come first, so that a change already explained in the log is not taken for a
    // difference.
    ReadEvents();
    // The first problem ends the call, so the later balances are not compared and their clocks do
    // not start in that round.
    if (auto problem = CheckLedger("coins", _coins, SavedCoins(), _coinsDifferSince, now))
        return problem;
    if (auto problem = CheckLedger("gems", _gems, SavedGems(), _gemsDifferSince, now))
        return problem;
    for (const BoosterKind& kind : Boosters)
        if (auto problem = CheckBooster(kind.reward, Saved(kind), now))
            return problem;
    return std::nullopt;
}

} // namespace Playtest
