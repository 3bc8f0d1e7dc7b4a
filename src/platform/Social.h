#pragma once
// Social: the social SDK. Init calls its completion once, later; the hide callback whenever the SDK covers or
// uncovers the game (true: the game is shown).
#include <functional>

namespace Platform {

class Social {
public:
    virtual ~Social() = default;
    virtual bool IsInitialized() const = 0;
    virtual void Init(std::function<void()> initialized, std::function<void(bool gameShown)> hideOrShow) = 0;
    virtual void ActivateApp() = 0;
};

} // namespace Platform
