#pragma once
// BalanceWatch: every balance the player holds moves only with the event that says why. Coins and gems are kept as
// a ledger: the balance at Begin plus every grant and spend the game reported to events.jsonl since must equal the
// saved balance. Boosters (hints, time boosters, paints) are looser, as a hint paid for by an advertisement is
// reported and spends nothing: a change needs an event of its kind. Events may reach the file a little after the
// balance moves, so a difference is a problem only once it has lasted GraceSeconds of game time.
// Misuse: Begin before the game has loaded its saves; reading it across a restart without a new Begin.
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace Playtest {

class BalanceWatch {
public:
    static constexpr double GraceSeconds = 5;

    explicit BalanceWatch(std::filesystem::path dataDir) : _dataDir(std::move(dataDir)) {}

    // From the balances saved now and the events written so far.
    void Begin();
    // Reads new events and compares; a problem once a difference has lasted too long.
    std::optional<std::string> Check(double now);

    int Coins() const { return _coins; }

private:
    struct Booster {
        int saved = 0;
        bool reported = false; // an event of its kind since it last matched
        std::optional<double> differsSince;
    };
    void ReadEvents();
    void Apply(const std::string& line);
    std::optional<std::string> CheckLedger(const char* name, int expected, int saved, std::optional<double>& since,
                                           double now) const;
    std::optional<std::string> CheckBooster(const std::string& name, int saved, double now);

    std::filesystem::path _dataDir;
    std::uintmax_t _offset = 0;
    int _coins = 0; // what the events explain
    int _gems = 0;
    std::optional<double> _coinsDifferSince;
    std::optional<double> _gemsDifferSince;
    std::map<std::string, Booster> _boosters;
};

} // namespace Playtest
