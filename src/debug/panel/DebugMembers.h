#pragma once
// DebugMembers: what the options panel shows, as data: every property and action of DebugOptions with the category
// it is grouped by, in declaration order. A property reads its object at every call, so the panel always shows the
// value of this frame. Misuse: keeping the list past the options it was made from (the actions refer to them).
#include "debug/panel/DebugOptions.h"

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace Game::Dev {

inline constexpr const char* Categories[] = {"Game",           "General",    "AB",    "Home",
                                             "DailyChallenge", "StepReward", "Lives", "AD"};

struct IntProperty {
    std::function<int()> get;
    std::function<void(int)> set;
};
// One of a list of names, by its index; read-only without set.
struct ChoiceProperty {
    std::vector<std::string> names;
    std::function<int()> get;
    std::function<void(int)> set;
};
struct TextProperty {
    std::function<std::string()> get;
    std::function<void(std::string)> set;
};
struct Action {
    std::function<void()> run;
    bool wipes = false; // drawn in the warning colour
};

struct Member {
    std::string category;
    std::string name;
    std::variant<IntProperty, ChoiceProperty, TextProperty, Action> kind;
};

std::vector<Member> DebugMembers(const DebugOptions& options);

} // namespace Game::Dev
