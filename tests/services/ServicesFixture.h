/*
 * Analytics calls end up in one list in the order they were sent, each entry tagged with its
 * channel, so a test can check the overall order or the names of one channel. Stored counters go
 * into maps that tests read directly. SetUp installs the recorder and the clock as process-wide
 * state and TearDown takes them out again, so derived fixtures call the base SetUp first and the
 * base TearDown last.
 */
#pragma once
// A fresh save store, a virtual clock at a chosen local time and analytics that record what they are sent.
#include "data/save/SaveFixture.h"
#include "data/save/Savers.h"
#include "engine/core/Clock.h"
#include "services/ads/AdManager.h"
#include "services/analytics/Analytics.h"
#include "services/economy/LocalDate.h"

#include <map>

namespace ServicesTest {

struct RecordingChannels final : Game::AnalyticsChannels {
    struct Sent {
        std::string channel;
        std::string name;
        Game::EventParameters parameters;
    };
    std::vector<Sent> sent;
    // The transparent comparison lets find take a string_view as it is; a string is built only
    // when a value is written.
    std::map<std::string, std::int32_t, std::less<>> ints;
    std::map<std::string, float, std::less<>> floats;

    void LogEvent(std::string_view name, const Game::EventParameters& p) override {
        sent.push_back({"custom", std::string(name), p});
    }
    void LogTypedEvent(std::string_view name, const Game::TypedParameters&) override {
        // The typed parameters are not kept, so an empty list in such an entry does not mean that
        // none were sent.
        sent.push_back({"typed", std::string(name), {}});
    }
    void TrackEvent(std::string_view name, const Game::EventParameters& p) override {
        sent.push_back({"tracking", std::string(name), p});
    }
    void TrackAdRevenue(Game::AdRevenueType, const Game::AdInfo&) override { sent.push_back({"revenue", "", {}}); }
    void AttributeAd(Game::AdRevenueType, const Game::AdInfo&) override { sent.push_back({"attribution", "", {}}); }
    std::string RemoteValue(std::string_view) override { return ""; }
    std::int32_t GetInt(std::string_view key, std::int32_t fallback) override {
        const auto it = ints.find(key);
        // A missing key gives the caller's fallback without adding an entry, so a read leaves the
        // map as it was.
        return it == ints.end() ? fallback : it->second;
    }
    void SetInt(std::string_view key, std::int32_t value) override { ints[std::string(key)] = value; }
    float GetFloat(std::string_view key, float fallback) override {
        const auto it = floats.find(key);
        return it == floats.end() ? fallback : it->second;
    }
    void SetFloat(std::string_view key, float value) override { floats[std::string(key)] = value; }

    // Without an argument only custom events are listed; typed, tracking and ad entries are left
    // out.
    std::vector<std::string> Names(std::string_view channel = "custom") const {
        std::vector<std::string> names;
        for (const Sent& s : sent)
            if (s.channel == channel)
                names.push_back(s.name);
        return names;
    }
};

class ServicesFixture : public SaveTest::SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        Game::Analytics::SubsystemRegistration();
        Game::Analytics::SetChannels(channels);
        Game::AdManager::ResetInstance();
        SetLocalTime(2026, 3, 10, 12, 0, 0);
    }
    void TearDown() override {
        Game::Analytics::SetChannels(nullptr);
        Game::AdManager::ResetInstance();
        Engine::Clock::Install(nullptr);
        SaveFixture::TearDown();
    }

    // Local time two hours ahead of UTC, so local and UTC rules can be told apart.
    void SetLocalTime(int year, int month, int day, int hour, int minute, int second) {
        // The clock is built from UTC and an offset, so the offset is taken off first: 12:00 local
        // becomes 10:00 UTC.
        const Engine::Ticks local = Game::LocalDate::FromDate(year, month, day, hour, minute, second);
        auto clock = std::make_unique<Engine::VirtualClock>(local - Offset, Offset);
        // Taken before the move, which empties the unique_ptr. Each call installs a new clock, so
        // the raw pointer has to be renewed with it or Advance would move the old one.
        _clock = clock.get();
        Engine::Clock::Install(std::move(clock));
    }
    void Advance(double seconds) { _clock->Advance(seconds); }

    static constexpr Engine::Ticks Offset = 2 * Engine::TicksPerHour;
    std::shared_ptr<RecordingChannels> channels = std::make_shared<RecordingChannels>();
    Engine::VirtualClock* _clock = nullptr; // owned by Engine::Clock
};

} // namespace ServicesTest
