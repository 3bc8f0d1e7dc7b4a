/*
 * Keeps the tray's edit blocks in step with the rooms the house has. LateUpdate compares the
 * house's room count with the last one seen, and a difference leads to a full refresh of blocks
 * and placeholders. Blocks are held as Refs and may be destroyed elsewhere, so the loops go
 * through Blocks(), which leaves dead ones out.
 */
#include "flow/floorplan/EditBlockGroup.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "ui/house/UIHomeBlockScroll.h"

#include <algorithm>

namespace Game {

void EditBlockGroup::AppendBlock(MyHouseBlock& block) {
    block.Transform().SetParent(&Transform());
    _blocks.emplace_back(&block);
}

bool EditBlockGroup::HasBlock(int blockId) const {
    return std::ranges::any_of(_blocks,
                               [blockId](const Engine::Ref<MyHouseBlock>& b) { return b && b->BlockId() == blockId; });
}

std::vector<MyHouseBlock*> EditBlockGroup::Blocks() const {
    std::vector<MyHouseBlock*> blocks;
    for (const Engine::Ref<MyHouseBlock>& block : _blocks)
        if (block)
            blocks.push_back(block.Get());
    return blocks;
}

void EditBlockGroup::Show() {
    GameObject().SetActive(true);
    RefreshBlockActive();
}

// Blocks are switched off one by one along with the group, and their placeholders too; the tray is
// laid out again afterwards to close the gaps.
void EditBlockGroup::Hide() {
    GameObject().SetActive(false);
    for (MyHouseBlock* block : Blocks()) {
        block->SetActiveTraceUI(false);
        block->GameObject().SetActive(false);
    }
    if (UI::UIHomeBlockScroll* tray = UI::UIHomeBlockScroll::Instance())
        tray->RebuildLayout();
}

void EditBlockGroup::RefreshBlockActiveIfNeed() {
    if (!CheckHouse())
        return;
    // The stored count starts at -1, which no real count equals, so the first check with a house
    // always refreshes.
    if (_lastCheckedMyHouseBlockCount != _myHouse->BlockCount()) {
        RefreshBlockActive();
        _lastCheckedMyHouseBlockCount = _myHouse->BlockCount();
    }
}

void EditBlockGroup::RefreshBlockActive() {
    if (!CheckHouse())
        return;
    for (MyHouseBlock* block : Blocks()) {
        const bool active = _myHouse->GetBlockFromId(block->BlockId()) == nullptr;
        block->SetActiveTraceUI(active);
        block->GameObject().SetActive(active);
    }
    // The order matters: placeholders are switched first, the layout then moves them, and only
    // after that do the visible blocks jump to the positions they ended up in.
    if (UI::UIHomeBlockScroll* tray = UI::UIHomeBlockScroll::Instance())
        tray->RebuildLayout();
    for (MyHouseBlock* block : Blocks())
        if (block->GameObject().ActiveSelf())
            block->SetToTraceUIPosImmediately();
}

bool EditBlockGroup::CheckHouse() const {
    if (_myHouse)
        return true;
    Engine::Log::Error("MyHouse is null. It may have been destroyed.");
    return false;
}

} // namespace Game
