#pragma once
// DesktopSocial: starts at once (or fails, or never answers) and never covers the game unless told to.
#include "platform/EventLog.h"
#include "platform/Social.h"
#include "platform/desktop/StandIn.h"

namespace Platform::Desktop {

class DesktopSocial final : public Social, private StandIn {
public:
    bool IsInitialized() const override { return _initialized; }
    void Init(std::function<void()> initialized, std::function<void(bool)> hideOrShow) override {
        _hideOrShow = std::move(hideOrShow);
        if (StartAnswer == Answer::Silent)
            return;
        Later([this, initialized = std::move(initialized)] {
            _initialized = StartAnswer == Answer::Promptly;
            if (initialized)
                initialized();
        });
    }
    void ActivateApp() override { EventLog::Append("social", "activate_app"); }

    // As if the SDK covered (false) or uncovered (true) the game.
    void Cover(bool gameShown) {
        if (_hideOrShow)
            _hideOrShow(gameShown);
    }

    Answer StartAnswer = Answer::Promptly;

private:
    bool _initialized = false;
    std::function<void(bool)> _hideOrShow;
};

} // namespace Platform::Desktop
