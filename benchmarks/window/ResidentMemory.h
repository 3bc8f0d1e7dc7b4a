#pragma once
// The process's resident memory in kilobytes, as /proc tells it; -1 where there is no /proc.
#include <cstdlib>
#include <fstream>
#include <string>

namespace Measure {

inline long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

} // namespace Measure
