#pragma once
// EnabledList: the live members of one kind of component, kept by their OnEnable and OnDisable, so the frame
// visits only what is active and inactive objects cost nothing. Order is not kept (removal swaps with the last).
// Misuse: letting a member die while listed; remove it in OnDisable, which the scene runs before destruction.
#include <cstddef>
#include <vector>

namespace Engine {

// A member's position in its list, held by the member.
struct EnabledSlot {
    static constexpr std::size_t None = static_cast<std::size_t>(-1);
    std::size_t index = None;
};

template <typename T>
class EnabledList {
public:
    void Add(T& member, EnabledSlot& slot) {
        if (slot.index != EnabledSlot::None)
            return;
        slot.index = _members.size();
        _members.push_back(&member);
        _slots.push_back(&slot);
    }
    void Remove(EnabledSlot& slot) {
        if (slot.index == EnabledSlot::None)
            return;
        const std::size_t index = slot.index;
        _members[index] = _members.back();
        _slots[index] = _slots.back();
        _slots[index]->index = index;
        _members.pop_back();
        _slots.pop_back();
        slot.index = EnabledSlot::None;
    }
    const std::vector<T*>& Members() const { return _members; }

private:
    std::vector<T*> _members;
    std::vector<EnabledSlot*> _slots;
};

} // namespace Engine
