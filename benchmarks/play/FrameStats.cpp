/*
 * Reduces a list of frame times to a few figures and formats them as one aligned line of text. The
 * times are sorted once, and the percentiles, the slowest frame and the shares are all read from
 * that order.
 */
#include "play/FrameStats.h"

#include <algorithm>
#include <fmt/format.h>
#include <numeric>

namespace Measure {
namespace {

// Takes the nearest sample without interpolating, so sorted must be ascending and not empty. With
// four samples, a share of 0.5 gives 0.5 * 3 + 0.5 = 2, the upper of the two middle ones.
double Percentile(const std::vector<double>& sorted, double share) {
    const auto at = static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[std::min(at, sorted.size() - 1)];
}

double ShareWithin(const std::vector<double>& sorted, double limit) {
    // upper_bound stops after samples equal to the limit, so a frame of exactly the budget counts
    // as on time.
    const auto within = std::upper_bound(sorted.begin(), sorted.end(), limit) - sorted.begin();
    return static_cast<double>(within) / static_cast<double>(sorted.size());
}

} // namespace

FrameStats FrameStats::Of(std::vector<double> seconds, double budget) {
    FrameStats stats;
    if (seconds.empty())
        return stats;
    std::sort(seconds.begin(), seconds.end());
    stats.frames = static_cast<int>(seconds.size());
    stats.mean = std::accumulate(seconds.begin(), seconds.end(), 0.0) / static_cast<double>(seconds.size());
    stats.median = Percentile(seconds, 0.5);
    stats.p99 = Percentile(seconds, 0.99);
    stats.slowest = seconds.back();
    stats.onTime = ShareWithin(seconds, budget);
    stats.oneFrameLate = ShareWithin(seconds, 2 * budget);
    return stats;
}

std::string FrameStats::Line(const std::string& name) const {
    return fmt::format("{:<28} {:>6} frames  mean {:6.2f} ms  median {:6.2f}  p99 {:6.2f}  slowest {:6.2f}  "
                       "on time {:5.1f}%  at most one late {:5.1f}%",
                       name, frames, mean * 1e3, median * 1e3, p99 * 1e3, slowest * 1e3, onTime * 100,
                       oneFrameLate * 100);
}

} // namespace Measure
