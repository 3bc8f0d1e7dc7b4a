// Draws the road's levels from level 4 on as level sources beside the hand-drawn ones, judged by the tray and
// graded by the solver, and prints the difficulty of every stage. Each level has its own seed, so the same
// command always writes the same files:
//
//     design-levels SOURCE_FOLDER
//
// The daily challenge's stages go into SOURCE_FOLDER/daily, one level file a day.
//
// A level file that does not open with the maker's mark is drawn by hand and kept as it is.
#include "HomeMaker.h"
#include "PlanSolver.h"
#include "PlanWriter.h"
#include "Road.h"
#include "TrayCheck.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace Levels;

constexpr const char* Mark = "# Drawn by design-levels; run it again rather than editing this file.";

int Roll(std::mt19937& random, int low, int high) {
    return low + static_cast<int>(random() % static_cast<unsigned>(high - low + 1));
}

// The plan with rooms numbered by first appearance, under each turn and mirror: the smallest is the plan's key.
std::string FloorKey(const HomePlan& plan) {
    std::string best;
    for (int symmetry = 0; symmetry < 8; ++symmetry) {
        const bool swap = symmetry & 1;
        const int w = swap ? plan.Height : plan.Width;
        const int h = swap ? plan.Width : plan.Height;
        std::string key = fmt::format("{}x{}:", w, h);
        std::vector<int> names(plan.Rooms.size(), -1);
        int next = 0;
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i) {
                int si = (symmetry & 2) ? w - 1 - i : i;
                int sj = (symmetry & 4) ? h - 1 - j : j;
                if (swap)
                    std::swap(si, sj);
                const int room = plan.RoomAt(si, sj);
                if (room >= 0 && names[static_cast<std::size_t>(room)] < 0)
                    names[static_cast<std::size_t>(room)] = next++;
                key += room < 0 ? '.' : static_cast<char>('a' + names[static_cast<std::size_t>(room)]);
            }
        if (best.empty() || key < best)
            best = key;
    }
    return best;
}

int Area(const HomePlan& plan, int room) {
    return static_cast<int>(
        std::count_if(plan.Squares.begin(), plan.Squares.end(), [&](const PlanSquare& s) { return s.Room == room; }));
}

bool StraightLine(const HomePlan& plan, int room, int& middleI, int& middleJ) {
    std::vector<std::pair<int, int>> cells;
    for (int j = 0; j < plan.Height; ++j)
        for (int i = 0; i < plan.Width; ++i)
            if (plan.RoomAt(i, j) == room)
                cells.emplace_back(i, j);
    if (cells.size() != 1 && cells.size() != 3)
        return false;
    const bool row = std::all_of(cells.begin(), cells.end(), [&](auto c) { return c.second == cells[0].second; });
    const bool column = std::all_of(cells.begin(), cells.end(), [&](auto c) { return c.first == cells[0].first; });
    middleI = cells[cells.size() / 2].first;
    middleJ = cells[cells.size() / 2].second;
    return row || column;
}

bool Whole(const PlanSquare& square) { return square.Cut == Corner::None && square.Rounded == Corner::None; }

// Turns the front door into a wide one that the entrance room carries: two whole squares of it side by side on
// the outside wall, on the side the door was on when that is possible.
bool WidenFrontDoor(std::mt19937& random, HomePlan& plan) {
    const int room = plan.Entrance.Room;
    std::vector<PlanEntrance> choices;
    for (int j = 0; j < plan.Height; ++j)
        for (int i = 0; i < plan.Width; ++i)
            for (int s = 0; s < 4; ++s) {
                const auto side = static_cast<std::size_t>(s);
                const auto right = static_cast<std::size_t>((s + 1) % 4);
                const int ri = i + StepI[right];
                const int rj = j + StepJ[right];
                if (plan.RoomAt(i, j) != room || plan.RoomAt(ri, rj) != room || !Whole(plan.At(i, j)) ||
                    !Whole(plan.At(ri, rj)) || plan.RoomAt(i + StepI[side], j + StepJ[side]) >= 0 ||
                    plan.RoomAt(ri + StepI[side], rj + StepJ[side]) >= 0)
                    continue;
                choices.push_back({room, i, j, static_cast<Side>(s), true});
            }
    std::vector<PlanEntrance> same;
    std::copy_if(choices.begin(), choices.end(), std::back_inserter(same),
                 [&](const PlanEntrance& e) { return e.Toward == plan.Entrance.Toward; });
    const auto& from = same.empty() ? choices : same;
    if (from.empty())
        return false;
    plan.Entrance = from[static_cast<std::size_t>(Roll(random, 0, static_cast<int>(from.size()) - 1))];
    return true;
}

// Puts the stage's gimmick on a fitting room; false when none fits.
bool AddGimmick(std::mt19937& random, HomePlan& plan, Gimmick gimmick, int seconds) {
    if (gimmick == Gimmick::WideDoor)
        return WidenFrontDoor(random, plan);
    std::vector<int> rooms;
    for (int r = 0; r < static_cast<int>(plan.Rooms.size()); ++r)
        if (r != plan.Entrance.Room)
            rooms.push_back(r);
    std::shuffle(rooms.begin(), rooms.end(), random);
    const int others = static_cast<int>(plan.Rooms.size()) - 1;
    for (int r : rooms) {
        auto& words = plan.Rooms[static_cast<std::size_t>(r)].Gimmicks;
        int mi = 0, mj = 0;
        switch (gimmick) {
        case Gimmick::Pin:
            if (!StraightLine(plan, r, mi, mj))
                continue;
            words.push_back(Area(plan, r) == 1 ? fmt::format("axis {}", Roll(random, 1, 3)) : "axis 2");
            return true;
        case Gimmick::Lock:
            words.push_back(fmt::format("lock {}", Roll(random, 1, std::min(3, others - 1))));
            return true;
        case Gimmick::Box:
            if (Area(plan, r) < 4)
                continue;
            words.push_back(fmt::format("box {}", Roll(random, 1, std::min(2, others - 1))));
            return true;
        case Gimmick::Secret:
            words.push_back("secret");
            return true;
        case Gimmick::Bomb:
            words.push_back(fmt::format("bomb {}", seconds));
            return true;
        case Gimmick::GridLock: // the room's own place stays shut until other rooms are in
            words.push_back(fmt::format("gridlock {}", Roll(random, 1, std::min(3, others - 1))));
            return true;
        case Gimmick::WideDoor:
        case Gimmick::None:
            return true;
        }
    }
    return false;
}

struct Drawn {
    HomePlan Plan;
    SolveResult Grade;
};

int Seconds(int rooms, bool hard) { return (rooms * 15 + (hard ? 30 : 10)) / 5 * 5; }

std::optional<Drawn> DrawStage(std::mt19937& random, const LevelAsk& level, const StageAsk& ask,
                               std::set<std::string>& keys) {
    const HomeBrief brief{.Rooms = ask.Rooms,
                          .RoundCorners = !ask.Introduces && level.Number % 2 == 0,
                          .CutCorners = !ask.Introduces && level.Number % 3 == 0,
                          .Partitions = !ask.Introduces};
    // Doors, not the outline alone, decide the later stages; a hard level keeps the hardest of several draws.
    const bool doorsDecide = level.Number >= 15 && ask.Rooms >= 6;
    const int wanted = level.Hard ? 8 : 1;
    std::vector<Drawn> found;
    for (int tries = 0; tries < 3000 && static_cast<int>(found.size()) < wanted; ++tries) {
        auto plan = HomeMaker::Make(random, brief);
        if (!plan || keys.contains(FloorKey(*plan)))
            continue;
        if (!AddGimmick(random, *plan, ask.Feature, Seconds(ask.Rooms, level.Hard) * 2 / 3))
            continue;
        const SolveResult grade = PlanSolver::Solve(*plan, 50);
        if (grade.Solutions != 1 || (doorsDecide && grade.OutlineSolutions < 2) || !TrayCheck::FitsEverySeed(*plan))
            continue;
        found.push_back({*plan, grade});
    }
    if (found.empty())
        return std::nullopt;
    const auto best = std::max_element(found.begin(), found.end(),
                                       [](const Drawn& a, const Drawn& b) { return a.Grade.Steps < b.Grade.Steps; });
    keys.insert(FloorKey(best->Plan));
    return *best;
}

bool DrawnByHand(const fs::path& file) {
    std::ifstream in(file);
    std::string first;
    return in && std::getline(in, first) && first != Mark;
}

// The floor plans of a level drawn by hand, so no drawn stage repeats one. Only the home counts: the first room
// of a shared square, and nothing of the decoy area from column or row 8 on.
void KeepHandPlans(const fs::path& file, std::set<std::string>& keys) {
    std::ifstream in(file);
    std::vector<std::vector<std::string>> rows;
    auto close = [&] {
        if (rows.empty())
            return;
        HomePlan plan;
        plan.Height = std::min(static_cast<int>(rows.size()), HomeMaker::MaxSize);
        plan.Width = std::min(static_cast<int>(rows.front().size()), HomeMaker::MaxSize);
        plan.Squares.resize(static_cast<std::size_t>(plan.Width * plan.Height));
        std::string letters;
        for (int j = 0; j < plan.Height; ++j)
            for (int i = 0; i < plan.Width; ++i) {
                const std::string& word =
                    rows[rows.size() - 1 - static_cast<std::size_t>(j)][static_cast<std::size_t>(i)];
                if (word == ".")
                    continue;
                auto at = letters.find(word[0]);
                if (at == std::string::npos) {
                    at = letters.size();
                    letters += word[0];
                    plan.Rooms.emplace_back();
                }
                plan.At(i, j).Room = static_cast<int>(at);
            }
        keys.insert(FloorKey(plan));
        rows.clear();
    };
    bool inPlan = false;
    for (std::string line; std::getline(in, line);) {
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::vector<std::string> row;
        for (std::string word; words >> word;)
            row.push_back(word);
        if (inPlan && !row.empty() && std::isspace(static_cast<unsigned char>(line[0]))) {
            rows.push_back(row);
            continue;
        }
        close();
        inPlan = !row.empty() && row[0] == "plan";
    }
    close();
}

// Draws one level into its source file, unless the file is drawn by hand; false when a stage cannot be drawn.
bool DrawLevel(const fs::path& file, const LevelAsk& level, int number, const std::string& prefix,
               std::set<std::string>& keys) {
    if (DrawnByHand(file)) {
        KeepHandPlans(file, keys);
        return true;
    }
    std::mt19937 random(static_cast<unsigned>(level.Number));
    std::string text = fmt::format("{}\nlevel {}\n{}", Mark, number, level.Hard ? "hard\n" : "");
    for (std::size_t k = 0; k < level.Stages.size(); ++k) {
        const StageAsk& ask = level.Stages[k];
        const std::string name = level.Stages.size() == 1 ? fmt::format("{}{}", prefix, number)
                                                          : fmt::format("{}{}-{}", prefix, number, k + 1);
        const auto drawn = DrawStage(random, level, ask, keys);
        if (!drawn) {
            std::fprintf(stderr, "design-levels: no stage %s with %d rooms\n", name.c_str(), ask.Rooms);
            return false;
        }
        const std::string note = ask.Introduces ? fmt::format("The first {}.", Road::Name(ask.Feature)) : "";
        text += "\n" + PlanWriter::Stage(drawn->Plan, name, Seconds(ask.Rooms, level.Hard), note);
        std::printf("%s\t%d\t%d\t%s\t%lld\t%d\n", name.c_str(), ask.Rooms, level.Hard ? 1 : 0, Road::Name(ask.Feature),
                    static_cast<long long>(drawn->Grade.Steps), drawn->Grade.OutlineSolutions);
    }
    std::ofstream(file, std::ios::trunc) << text;
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: design-levels SOURCE_FOLDER\n");
        return 2;
    }
    const fs::path folder = argv[1];
    std::set<std::string> keys;
    std::printf("stage\trooms\thard\tgimmick\tsteps\toutlines\n");
    for (int number = Road::FirstMade; number <= Road::Levels; ++number)
        if (!DrawLevel(folder / fmt::format("level-{}.txt", number), Road::Level(number), number, "", keys))
            return 1;
    fs::create_directories(folder / "daily");
    for (int day = 1; day <= Road::Days; ++day)
        if (!DrawLevel(folder / "daily" / fmt::format("level-{}.txt", day), Road::Day(day), day, "daily-", keys))
            return 1;
    return 0;
}
