#pragma once
// playtest decorate: a player with coins to spare furnishes the whole home by pointer alone. The command writes the
// save itself through the game's savers (the coins and the player level), then plays from the home screen: the
// to-do list's props, rooms and ground, the room shop, the tray, the extension cells and the rows that open the
// next house, until five houses stand with every room in place, every prop bought and every extension owned. It
// checks the coins spent against the masters' prices (plus the price of each house opened), starts the game again
// on the same folder and checks that every house, room, prop and extension is where it was.
// Fails on any logged error, missing text, stall, short purchase or mismatch, naming it.
#include "playtest/driver/Session.h"

#include <string>
#include <vector>

namespace Playtest {

struct DecorateOptions {
    int coins = 30000; // enough for everything the masters sell, and the four houses
    int level = 10;    // where every extension may be bought
};

struct DecorateOutcome {
    bool ok = false;
    int houses = 0;
    int rooms = 0;      // rooms owned and placed
    int props = 0;      // props bought
    int extensions = 0; // extensions owned
    int spent = 0;      // coins
    int taps = 0;
    int drags = 0;
    double gameSeconds = 0;
    std::vector<std::string> problems;
};

DecorateOutcome Decorate(const SessionOptions& options, const DecorateOptions& decorate);

} // namespace Playtest
