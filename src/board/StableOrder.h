#pragma once
// StableOrder: sorts keeping the earlier of equal elements first. The tray and the paint aid depend on it: equal
// keys must keep the shuffled (or collection) order. (The standard library's stable sort is deprecated under this
// toolchain.)
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace Game {

template <typename T, typename Less>
void StableOrder(std::vector<T>& items, Less less) {
    std::vector<std::pair<T, std::size_t>> indexed;
    indexed.reserve(items.size());
    for (std::size_t k = 0; k < items.size(); ++k)
        indexed.emplace_back(items[k], k);
    std::sort(indexed.begin(), indexed.end(), [&](const auto& a, const auto& b) {
        if (less(a.first, b.first))
            return true;
        if (less(b.first, a.first))
            return false;
        return a.second < b.second;
    });
    for (std::size_t k = 0; k < items.size(); ++k)
        items[k] = indexed[k].first;
}

} // namespace Game
