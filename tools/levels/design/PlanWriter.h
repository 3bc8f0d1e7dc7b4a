#pragma once
// PlanWriter: a HomePlan in the words of the level sources (README.md), one stage block that the level reader
// turns into the same record a hand-drawn stage gives. Rooms are lettered A, B, C... in their order.
#include "HomePlan.h"

#include <string>

namespace Levels {

class PlanWriter {
public:
    PlanWriter() = delete;

    static std::string Stage(const HomePlan& plan, const std::string& name, int seconds, const std::string& note);
};

} // namespace Levels
