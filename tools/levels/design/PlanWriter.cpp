/*
 * Builds one stage as text in a fixed order: note, header, plan rows, rooms, front door, doors,
 * gimmicks. A room's index becomes its letter through Letter, and the later lines refer to the
 * room by that letter.
 */
#include "PlanWriter.h"

#include <array>
#include <fmt/format.h>

namespace Levels {
namespace {

// Indexed by the values of Side and Corner, so the order here must follow those enums.
constexpr std::array<const char*, 4> SideWords = {"up", "right", "down", "left"};
constexpr std::array<const char*, 5> CornerWords = {"", "ur", "rd", "dl", "lu"};

// Covers indices 0 to 25, A to Z.
char Letter(int room) { return static_cast<char>('A' + room); }

std::string Square(const PlanSquare& square) {
    if (square.Room < 0)
        return ".";
    std::string word(1, Letter(square.Room));
    if (square.Cut != Corner::None)
        word += std::string("/") + CornerWords[static_cast<std::size_t>(square.Cut)];
    if (square.Rounded != Corner::None)
        word += std::string("~") + CornerWords[static_cast<std::size_t>(square.Rounded)];
    return word;
}

} // namespace

std::string PlanWriter::Stage(const HomePlan& plan, const std::string& name, int seconds, const std::string& note) {
    std::string text;
    if (!note.empty())
        text += "# " + note + "\n";
    text += fmt::format("stage {} time {}\nplan\n", name, seconds);
    // Row J = 0 is the bottom of the plan, so the rows are written from the top down.
    for (int j = plan.Height - 1; j >= 0; --j) {
        std::string row = " ";
        for (int i = 0; i < plan.Width; ++i)
            row += fmt::format(" {:<4}", Square(plan.At(i, j)));
        while (row.ends_with(' '))
            row.pop_back();
        text += row + "\n";
    }
    text += "\n";
    for (std::size_t r = 0; r < plan.Rooms.size(); ++r)
        text += fmt::format("room {} {}\n", Letter(static_cast<int>(r)), plan.Rooms[r].Name);
    const PlanEntrance& e = plan.Entrance;
    text += fmt::format("{} {} {} at {},{}\n", e.Wide ? "inside" : "entrance", Letter(e.Room),
                        SideWords[static_cast<std::size_t>(e.Toward)], e.I, e.J);
    for (const PlanDoor& door : plan.Doors)
        text += fmt::format("{} {}{}{} at {},{} {}\n", door.Partition ? "partition" : "door", Letter(door.From),
                            door.Partition ? '|' : '>', Letter(door.Into), door.I, door.J,
                            SideWords[static_cast<std::size_t>(door.Toward)]);
    for (std::size_t r = 0; r < plan.Rooms.size(); ++r)
        for (const std::string& gimmick : plan.Rooms[r].Gimmicks) {
            // The room's letter goes between the gimmick's word and its argument: for room C,
            // "lock 2" becomes "lock C 2", and "secret", with no space to split at, becomes
            // "secret C".
            const auto space = gimmick.find(' ');
            text += fmt::format("{} {}{}\n", gimmick.substr(0, space), Letter(static_cast<int>(r)),
                                space == std::string::npos ? "" : gimmick.substr(space));
        }
    return text;
}

} // namespace Levels
