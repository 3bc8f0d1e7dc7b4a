#pragma once
// FrameStats: what a run of frame times says against a frame budget: the mean, the 50th and 99th percentiles, the
// slowest, and the share of frames on time or at most one frame late. Times are seconds.
#include <string>
#include <vector>

namespace Measure {

struct FrameStats {
    int frames = 0;
    double mean = 0;
    double median = 0;
    double p99 = 0;
    double slowest = 0;
    double onTime = 0;       // share within one budget
    double oneFrameLate = 0; // share within two budgets

    static FrameStats Of(std::vector<double> seconds, double budget);
    std::string Line(const std::string& name) const;
};

} // namespace Measure
