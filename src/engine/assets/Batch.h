#pragma once
// Batch<T>: assets loaded together and given back as a whole. Each address found is reported once, to the
// callback, in the order asked; a missing one does not stop the others. The batch holds what it loaded until it
// is released or destroyed; whoever copied a shared pointer out keeps that asset alive past the release.
// Misuse: expecting a released batch to tell which assets it had (it is empty after Release).
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine::Assets {

template <typename T>
class Batch {
public:
    struct Item {
        std::string address;
        std::shared_ptr<T> asset;
    };

    Batch() = default;
    Batch(Batch&&) noexcept = default;
    Batch& operator=(Batch&&) noexcept = default;

    const std::vector<Item>& Items() const { return _items; }
    bool Contains(const T* asset) const {
        return std::ranges::any_of(_items, [asset](const Item& item) { return item.asset.get() == asset; });
    }
    void Release() { _items.clear(); }

    // Loads each distinct address with load, which gives nothing for a missing one.
    static Batch Load(const std::vector<std::string>& addresses,
                      const std::function<std::shared_ptr<T>(const std::string&)>& load,
                      const std::function<void(const std::string&, T&)>& onAsset) {
        Batch batch;
        std::vector<std::string> seen;
        for (const std::string& address : addresses) {
            if (std::ranges::find(seen, address) != seen.end())
                continue;
            seen.push_back(address);
            if (std::shared_ptr<T> asset = load(address)) {
                batch._items.push_back({address, asset});
                if (onAsset)
                    onAsset(address, *asset);
            }
        }
        return batch;
    }

private:
    std::vector<Item> _items;
};

} // namespace Engine::Assets
