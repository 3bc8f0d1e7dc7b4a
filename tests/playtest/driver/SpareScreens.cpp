/*
 * Works through a fixed table of dialogs one at a time. Each is shown, then frames run until it is
 * the top screen, until the picture callback returns true and until its close button is listed;
 * only then is that button pressed and released. The dialog must report its closing result before
 * it is hidden and the next one is shown. Every wait has a frame limit, and a dialog that does not
 * show or does not answer ends the walk with a problem on the session.
 */
#include "playtest/driver/SpareScreens.h"

#include "data/localization/LocalizationManager.h"
#include "home/content/RoomShapes.h"
#include "playtest/driver/ScreenReader.h"
#include "ui/house/UIAddRoom.h"
#include "ui/house/UIEditDialog.h"
#include "ui/house/UIEditMode.h"
#include "ui/house/UIProperty.h"
#include "ui/shop/UILifeRefill.h"
#include "ui/shop/UINoAds.h"
#include "ui/shop/UINotEnoughCoin.h"
#include "ui/shop/UIShop.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Playtest {
namespace {

using namespace Game::UI;

// The room shop at its hardest for the texts: the rooms whose names are longest in the player's language, each name
// once, at the dearest price of the houses, the last one already bought.
std::vector<UIAddRoom::AddRoomData> LongestNamedRooms() {
    constexpr std::size_t Shown = 5;
    constexpr int DearestPrice = 408;
    auto& texts = VerdiloxTeamQuil::LocalizationManager::Instance();
    std::vector<UIAddRoom::AddRoomData> rooms;
    for (const Game::HouseContent::RoomShape& shape : Game::HouseContent::RoomShapes()) {
        std::string title = texts.GetBlockName(shape.BlockNameKey);
        // The first shape with a given title stands for all that share it. The title is moved into
        // the list only after the comparison has read it.
        if (std::ranges::none_of(rooms, [&](const auto& room) { return room.Title == title; }))
            rooms.push_back({shape.PrefabName, DearestPrice, shape.BlockId, false, std::move(title)});
    }
    // Letters, not bytes: a UTF-8 continuation byte starts no letter.
    const auto letters = [](const UIAddRoom::AddRoomData& room) {
        // An "é" is the bytes C3 A9: A9 & C0 gives 80, so only C3 is counted and the letter counts
        // once.
        return std::ranges::count_if(room.Title, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
    };
    // Titles are unique by now, so breaking ties by title gives one fixed order, whatever order
    // the shapes came in.
    std::ranges::sort(rooms, [&](const auto& a, const auto& b) {
        return letters(a) != letters(b) ? letters(a) > letters(b) : a.Title < b.Title;
    });
    // The minimum keeps resize from padding a short list with blank rooms: three titles stay
    // three.
    rooms.resize(std::min(rooms.size(), Shown));
    if (!rooms.empty())
        rooms.back().Owned = true;
    return rooms;
}

struct Spare {
    const char* screen;
    std::function<void()> show;
    std::function<bool()> closed; // the dialog has answered its close button
    std::function<void()> hide;
    // A table entry that leaves this out gets "Close"; the property screen names "Back" instead.
    const char* closeName = "Close"; // the button that sends it away
};

template <typename T>
bool Answered(T* dialog) {
    // The null test comes first, so a missing dialog counts as answered and Result() is not called
    // through a null pointer.
    return !dialog || dialog->Result() == T::ResultType::Close;
}

// Each lambda asks for Instance() when it is called, so building the table touches no dialog. The
// property screen compares its result itself, because Answered only accepts Close.
const Spare Spares[] = {
    {UIShop::ScreenName, [] { UIShop::Instance()->Show(); }, [] { return Answered(UIShop::Instance()); },
     [] { UIShop::Instance()->Hide(); }},
    {UINoAds::ScreenName, [] { UINoAds::Instance()->Show(); }, [] { return Answered(UINoAds::Instance()); },
     [] { UINoAds::Instance()->Hide(); }},
    {UILifeRefill::ScreenName, [] { UILifeRefill::Instance()->Show(); },
     [] { return Answered(UILifeRefill::Instance()); }, [] { UILifeRefill::Instance()->Hide(); }},
    {UINotEnoughCoin::ScreenName, [] { UINotEnoughCoin::Instance()->Show(7, false); },
     [] { return Answered(UINotEnoughCoin::Instance()); }, [] { UINotEnoughCoin::Instance()->Hide(); }},
    {UIEditMode::ScreenName, [] { UIEditMode::Instance()->Show(); }, [] { return Answered(UIEditMode::Instance()); },
     [] { UIEditMode::Instance()->Hide(); }},
    {UIEditDialog::ScreenName, [] { UIEditDialog::Instance()->Show(); },
     [] { return Answered(UIEditDialog::Instance()); }, [] { UIEditDialog::Instance()->Hide(); }},
    {UIProperty::ScreenName, [] { UIProperty::Instance()->Show(false); },
     [] { return UIProperty::Instance()->Result() == UIProperty::ResultType::Back; },
     [] { UIProperty::Instance()->Hide(); }, "Back"},
    {UIAddRoom::ScreenName, [] { UIAddRoom::Instance()->Show(LongestNamedRooms()); },
     [] { return Answered(UIAddRoom::Instance()); }, [] { UIAddRoom::Instance()->Hide(); }},
};

// Frames until the condition holds, at most `limit`.
bool RunUntil(Session& session, const std::function<bool()>& condition, int limit) {
    // The condition is tested before each frame, so one that already holds costs no frame.
    for (int frame = 0; frame < limit; ++frame) {
        if (condition())
            return true;
        session.Frame();
    }
    // One more test, so that what the last permitted frame brought about still counts.
    return condition();
}

std::optional<SeenButton> CloseButtonOf(const std::string& screen, const std::string& closeName = "Close") {
    const std::vector<SeenButton> seen = ScreenReader::Buttons();
    // Both screen and name must match, since several dialogs share the name "Close". The button is
    // returned as a copy because the list it was found in is local.
    const auto it = std::find_if(seen.begin(), seen.end(),
                                 [&](const SeenButton& s) { return s.screen == screen && s.name == closeName; });
    return it == seen.end() ? std::nullopt : std::optional<SeenButton>(*it);
}

} // namespace

bool VisitSpareScreens(Session& session, const std::function<bool()>& picture) {
    constexpr int Limit = 300;
    for (const Spare& spare : Spares) {
        const std::string screen = spare.screen;
        spare.show();
        std::optional<SeenButton> close;
        // The order of the three waits matters: the picture is not asked for before the dialog is
        // on top, and the button is looked up last, with no frame between finding its centre and
        // pressing it.
        if (!RunUntil(
                session, [&] { return ScreenReader::TopScreen() == screen; }, Limit) ||
            !RunUntil(session, picture, Limit) ||
            !RunUntil(session, [&] { return (close = CloseButtonOf(screen, spare.closeName)).has_value(); }, Limit)) {
            session.AddProblem(screen + " did not show its close button");
            return false;
        }
        // A frame runs between press and release so that the two do not fall into the same one.
        session.Host().Press(close->centre);
        session.Frame();
        session.Host().Release(close->centre);
        if (!RunUntil(session, spare.closed, Limit)) {
            session.AddProblem(screen + " did not answer its close button");
            return false;
        }
        spare.hide();
        // The next dialog waits until this button has left the list. The result is not used, so
        // running out of frames here does not end the walk.
        RunUntil(session, [&] { return !CloseButtonOf(screen, spare.closeName); }, Limit);
    }
    return true;
}

} // namespace Playtest
