/*
 * Makes one random floor plan per call, working inward from the outline. A mask of squares is cut
 * into rectangular regions, each region becomes a room, and the rooms are measured, named, given
 * shaped corners, joined by doors and given a front door. The steps share one HomePlan and one
 * random generator, so the number and order of draws decide the result for a seed. Room numbers
 * are region indices and stay fixed from the split on, which lets the measurements and kinds be
 * looked up by room. A step that cannot finish gives the whole home up, and DrawStage then simply
 * asks for another.
 */
#include "HomeMaker.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Levels {
namespace {

// Every draw goes through here: the standard generator's numbers are the same everywhere, its distributions not.
int Roll(std::mt19937& random, int low, int high) {
    // Both ends are included, and high must not be below low: high = low - 1 would divide by zero.
    // Roll(random, 2, 4) on a draw of 7 gives 2 + 7 % 3 = 3. One number is used up even when low
    // equals high, so adding, dropping or moving a call changes everything drawn after it.
    return low + static_cast<int>(random() % static_cast<unsigned>(high - low + 1));
}
bool Chance(std::mt19937& random, int percent) { return Roll(random, 1, 100) <= percent; }

using Mask = std::vector<std::vector<bool>>; // [i][j]

// The three bits of symmetry give the eight turns and mirrors: 1 swaps the axes, 2 mirrors i, 4
// mirrors j. Width and height go in as the size of mask and come out as the size of the result.
// With symmetry 3 a 3 x 5 mask becomes 5 x 3, and square (0, 1) goes to (1, 0) by the swap, then
// to (5 - 1 - 1, 0) = (3, 0).
Mask Transformed(const Mask& mask, int symmetry, int& width, int& height) {
    const int w = width;
    const int h = height;
    const bool swap = symmetry & 1;
    width = swap ? h : w;
    height = swap ? w : h;
    Mask out(static_cast<std::size_t>(width), std::vector<bool>(static_cast<std::size_t>(height)));
    for (int i = 0; i < w; ++i)
        for (int j = 0; j < h; ++j) {
            int ti = swap ? j : i;
            int tj = swap ? i : j;
            // Mirroring comes after the swap, so it has to use the new width and height; the old
            // ones would index outside the result.
            if (symmetry & 2)
                ti = width - 1 - ti;
            if (symmetry & 4)
                tj = height - 1 - tj;
            out[static_cast<std::size_t>(ti)][static_cast<std::size_t>(tj)] =
                mask[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
        }
    return out;
}

// A rectangle, or one with a corner, two corners or the middle of one side taken away.
Mask Outline(std::mt19937& random, int rooms, int& width, int& height) {
    // Between 3.4 and 4.6 squares a room. Six rooms at 4.0 ask for 24 squares, and the filter
    // below then takes rectangles from 24 to 24 * 1.45 + 4 = 38.8 squares: 5 x 5 is within, 6 x 7
    // is too large. The notch comes off afterwards, so the home itself may end up smaller than
    // asked.
    const double area = rooms * (3.4 + Roll(random, 0, 12) / 10.0);
    std::vector<std::pair<int, int>> sizes;
    for (int w = 3; w <= HomeMaker::MaxSize; ++w)
        for (int h = 3; h <= HomeMaker::MaxSize; ++h)
            if (std::abs(w - h) <= 2 && w * h >= area && w * h <= area * 1.45 + 4)
                sizes.emplace_back(w, h);
    // No rectangle fits when the rooms ask for more than the largest board holds; the home then
    // takes the full board with less space a room.
    if (sizes.empty())
        sizes.emplace_back(HomeMaker::MaxSize, HomeMaker::MaxSize);
    std::tie(width, height) = sizes[static_cast<std::size_t>(Roll(random, 0, static_cast<int>(sizes.size()) - 1))];
    Mask mask(static_cast<std::size_t>(width), std::vector<bool>(static_cast<std::size_t>(height), true));
    auto cut = [&](int i0, int j0, int i1, int j1) {
        for (int i = i0; i < i1; ++i)
            for (int j = j0; j < j1; ++j)
                mask[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = false;
    };
    // Kind 0 keeps the plain rectangle, and so does kind 3 on a width of 3, since no branch below
    // takes it. Homes under five rooms get a rectangle or an L at most.
    const int kind = rooms < 5 ? Roll(random, 0, 1) : Roll(random, 0, 4);
    // Notches stay shallow, so the home stays compact.
    const int deep = std::max(1, Roll(random, 1, std::max(1, height / 3)));
    if (kind == 1) { // L
        cut(width - Roll(random, 1, std::max(1, width / 2)), height - deep, width, height);
    } else if (kind == 2) { // T: both top corners
        // The limit leaves a stem between the two cuts: a width of 3 loses 1 on each side and
        // keeps 1, a width of 6 loses at most 2 on each side and keeps 2.
        const int side = Roll(random, 1, std::max(1, (width - 2) / 2));
        cut(0, height - deep, side, height);
        cut(width - side, height - deep, width, height);
    } else if (kind == 3 && width >= 4) { // U: a court in the top side
        const int wide = Roll(random, 1, std::max(1, width / 3));
        // Starting at 1 and ending by width - 1 keeps at least one column standing on both sides
        // of the court; touching an edge would make it an L.
        const int from = Roll(random, 1, width - 1 - wide);
        cut(from, height - deep, from + wide, height);
    } else if (kind == 4) { // a step on two corners
        cut(0, height - 1, 1, height);
        cut(width - 1, 0, width, 1);
    }
    // The notches above are cut in fixed places, mostly the top; the random turn or mirror is what
    // brings them to the other sides. It may also exchange width and height for the caller.
    return Transformed(mask, Roll(random, 0, 7), width, height);
}

// A rectangle on the board whose upper ends are not part of it, so its width is I1 - I0. It may
// cover squares that the outline lacks; CellsOf leaves those out.
struct Region {
    int I0, J0, I1, J1; // [I0, I1) x [J0, J1)
};

std::vector<std::pair<int, int>> CellsOf(const Mask& mask, const Region& r) {
    std::vector<std::pair<int, int>> cells;
    for (int j = r.J0; j < r.J1; ++j)
        for (int i = r.I0; i < r.I1; ++i)
            if (mask[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)])
                cells.emplace_back(i, j);
    return cells;
}

// Flood fill from the first square over shared sides; squares touching only at a corner do not
// join. Taking a square out of left also marks it as visited, so whatever remains at the end could
// not be reached. No squares at all counts as not connected, which refuses a split whose one half
// lies wholly in a notch.
bool Connected(const std::vector<std::pair<int, int>>& cells) {
    if (cells.empty())
        return false;
    std::set<std::pair<int, int>> left(cells.begin(), cells.end());
    std::vector<std::pair<int, int>> stack = {cells.front()};
    left.erase(cells.front());
    while (!stack.empty()) {
        const auto [i, j] = stack.back();
        stack.pop_back();
        for (int side = 0; side < 4; ++side) {
            const std::pair<int, int> n{i + StepI[static_cast<std::size_t>(side)],
                                        j + StepJ[static_cast<std::size_t>(side)]};
            if (left.erase(n))
                stack.push_back(n);
        }
    }
    return left.empty();
}

// A room worth its name: two squares at least, so its name can be read, and never wrapped round a court of the
// outline: along every row and every column its squares run without a gap.
bool Habitable(const std::vector<std::pair<int, int>>& cells, const Region& r) {
    if (cells.size() < 2)
        return false;
    const std::set<std::pair<int, int>> own(cells.begin(), cells.end());
    // Counts the squares in a line that begin a run, meaning the one before is not the room's.
    // Squares at 0, 1 and 3 give two runs and fail. For k = 0 the square looked up lies outside
    // the region, so it is never in own and the first square can begin a run.
    auto gapless = [&](int lines, int length, auto at) {
        for (int line = 0; line < lines; ++line) {
            int runs = 0;
            for (int k = 0; k < length; ++k)
                runs += own.contains(at(line, k)) && !own.contains(at(line, k - 1));
            if (runs > 1)
                return false;
        }
        return true;
    };
    const int w = r.I1 - r.I0;
    const int h = r.J1 - r.J0;
    return gapless(h, w, [&](int j, int i) { return std::pair{r.I0 + i, r.J0 + j}; }) &&
           gapless(w, h, [&](int i, int j) { return std::pair{r.I0 + i, r.J0 + j}; });
}

// Goes by the region's rectangle, not its squares, so a strip reaching into a notch counts at full
// length.
bool IsStrip(const Region& r) {
    return std::min(r.I1 - r.I0, r.J1 - r.J0) == 1 && std::max(r.I1 - r.I0, r.J1 - r.J0) >= 3;
}

// How far a strip runs; a broader room counts as short.
int Length(const Region& r) { return std::min(r.I1 - r.I0, r.J1 - r.J0) == 1 ? std::max(r.I1 - r.I0, r.J1 - r.J0) : 0; }

// Splits wall by wall, the larger rooms more often, so a home has both a large living room and small baths.
std::optional<std::vector<Region>> Split(std::mt19937& random, const Mask& mask, int width, int height, int rooms) {
    // The regions always tile the whole board without overlap: each pass replaces one by its two
    // halves or leaves the list as it was. A refused cut costs a try, and running out of tries
    // fails the home rather than loosening the rules.
    std::vector<Region> regions = {{0, 0, width, height}};
    for (int tries = 0; static_cast<int>(regions.size()) < rooms; ++tries) {
        if (tries > 400)
            return std::nullopt;
        int total = 0;
        std::vector<int> weights;
        for (const Region& r : regions) {
            const int n = static_cast<int>(CellsOf(mask, r).size());
            // Squaring favours large regions: one of 6 squares is nine times as likely to be cut
            // as one of 2 (36 against 4). A single square weighs nothing, as it cannot be halved.
            weights.push_back(n >= 2 ? n * n : 0);
            total += weights.back();
        }
        if (total == 0)
            return std::nullopt;
        // Walks the weights until pick falls inside one. With weights 16, 0, 4 and a pick of 17,
        // the first leaves 1, the second takes nothing, and 1 < 4 chooses the third. The total
        // must be above zero, or Roll would have an empty range.
        int pick = Roll(random, 0, total - 1);
        std::size_t k = 0;
        while (pick >= weights[k])
            pick -= weights[k++];
        // A copy, because regions[k] is overwritten and the vector may move its elements when the
        // second half is added.
        const Region r = regions[k];
        const int w = r.I1 - r.I0;
        const int h = r.J1 - r.J0;
        // Cuts across the longer side, so the halves tend towards squares rather than slivers; a
        // square region tosses for it.
        const bool across = w == h ? Chance(random, 50) : w > h;
        if ((across ? w : h) < 2)
            continue;
        // Staying one off both ends gives each half at least one row or column.
        const int at = across ? Roll(random, r.I0 + 1, r.I1 - 1) : Roll(random, r.J0 + 1, r.J1 - 1);
        const Region a = across ? Region{r.I0, r.J0, at, r.J1} : Region{r.I0, r.J0, r.I1, at};
        const Region b = across ? Region{at, r.J0, r.I1, r.J1} : Region{r.I0, at, r.I1, r.J1};
        // Both halves are tested before the list changes, so every region made by a cut is
        // connected, has two squares or more and runs without gaps.
        if (!Connected(CellsOf(mask, a)) || !Connected(CellsOf(mask, b)) || !Habitable(CellsOf(mask, a), a) ||
            !Habitable(CellsOf(mask, b), b))
            continue;
        // A narrow strip reads as a corridor or a balcony: a home has one or two, and none runs on for ever.
        const int strips = static_cast<int>(std::count_if(regions.begin(), regions.end(), IsStrip)) - IsStrip(r) +
                           IsStrip(a) + IsStrip(b);
        // Counts as if the cut were made: the old region leaves the count and its halves enter it.
        // Cutting a 1 x 6 strip in the middle gives 1 - 1 + 2 = 2 strips, which a home under eight
        // rooms refuses.
        if (strips > (rooms >= 8 ? 2 : 1) || Length(a) > 5 || Length(b) > 5)
            continue;
        regions[k] = a;
        regions.push_back(b);
    }
    return regions;
}

// Measured once by Facts and indexed by room. The later steps do not move a square to another
// room, so the numbers stay true after corners are shaped and doors added.
struct RoomFacts {
    int Area = 0;
    int Short = 0; // the shorter side of its bounding box
    int Long = 0;
    bool Outside = false; // has a wall on the board's edge
    // Has a wall with no room below it, on the bottom row or over a notch.
    bool FacesDown = false;
    // An ordered set on purpose: the loops over it draw random numbers, so the order of the rooms
    // must be the same on each run.
    std::set<int> Neighbours;
};

std::vector<RoomFacts> Facts(const HomePlan& plan) {
    std::vector<RoomFacts> facts(plan.Rooms.size());
    // Here the upper ends belong to the box, unlike in the other uses of Region, hence the + 1
    // further down. The start values form an empty box that the room's first square replaces on
    // all four sides.
    std::vector<Region> box(plan.Rooms.size(), {99, 99, -1, -1});
    for (int j = 0; j < plan.Height; ++j)
        for (int i = 0; i < plan.Width; ++i) {
            const int room = plan.RoomAt(i, j);
            if (room < 0)
                continue;
            RoomFacts& f = facts[static_cast<std::size_t>(room)];
            Region& b = box[static_cast<std::size_t>(room)];
            b = {std::min(b.I0, i), std::min(b.J0, j), std::max(b.I1, i), std::max(b.J1, j)};
            ++f.Area;
            for (int side = 0; side < 4; ++side) {
                const int n =
                    plan.RoomAt(i + StepI[static_cast<std::size_t>(side)], j + StepJ[static_cast<std::size_t>(side)]);
                // Relies on RoomAt giving a negative number beyond the board as well as in a
                // notch, so both count as outside.
                if (n < 0) {
                    f.Outside = true;
                    f.FacesDown = f.FacesDown || side == static_cast<int>(Side::Down);
                } else if (n != room) {
                    f.Neighbours.insert(n);
                }
            }
        }
    for (std::size_t r = 0; r < facts.size(); ++r) {
        const int w = box[r].I1 - box[r].I0 + 1;
        const int h = box[r].J1 - box[r].J0 + 1;
        facts[r].Short = std::min(w, h);
        facts[r].Long = std::max(w, h);
    }
    return facts;
}

// What a room is for the door rules, apart from the name shown: a Bedroom and a Library are both
// Private. Rooms start as Private until NameRooms decides otherwise.
enum class Kind { Living, Hall, Corridor, Bath, Small, Outdoor, Kitchen, Private };

// Kinds is indexed by room. Entrance is the room from which Join grows the tree of doors and on
// whose outside wall PlaceEntrance sets the front door.
struct Naming {
    std::vector<Kind> Kinds;
    int Entrance = 0;
};

// Names by size and place; the list order is the order in which a home takes them.
Naming NameRooms(std::mt19937& random, HomePlan& plan, const std::vector<RoomFacts>& facts) {
    // Each pass skips rooms already named, so earlier passes have first choice: living room,
    // entrance, corridors, outdoor rooms, then the rest. Moving a pass changes which names are
    // left as well as the draws.
    const int n = static_cast<int>(facts.size());
    Naming naming{std::vector<Kind>(static_cast<std::size_t>(n), Kind::Private), 0};
    auto& kinds = naming.Kinds;
    auto named = std::vector<bool>(static_cast<std::size_t>(n), false);
    auto give = [&](int r, Kind kind, const std::string& name) {
        kinds[static_cast<std::size_t>(r)] = kind;
        plan.Rooms[static_cast<std::size_t>(r)].Name = name;
        named[static_cast<std::size_t>(r)] = true;
    };
    auto area = [&](int r) { return facts[static_cast<std::size_t>(r)].Area; };

    // The largest room, on equal area the one with the longer short side: of two rooms with 6
    // squares, 2 x 3 beats 1 x 6. A full tie keeps the lower number.
    int living = 0;
    for (int r = 1; r < n; ++r)
        if (area(r) > area(living) || (area(r) == area(living) && facts[static_cast<std::size_t>(r)].Short >
                                                                      facts[static_cast<std::size_t>(living)].Short))
            living = r;
    give(living, Kind::Living, "Living Room");

    // The front door opens into a narrow hall on the front wall if there is one, else into the living room.
    int entrance = -1;
    // Of the narrow rooms that fit, the one with the most neighbours wins, since a hall should
    // lead to many rooms.
    for (int r = 0; r < n; ++r) {
        const RoomFacts& f = facts[static_cast<std::size_t>(r)];
        if (r != living && f.FacesDown && f.Short == 1 && f.Area >= 2 && f.Area <= 5 && f.Neighbours.size() >= 2 &&
            (entrance < 0 || f.Neighbours.size() > facts[static_cast<std::size_t>(entrance)].Neighbours.size()))
            entrance = r;
    }
    if (entrance >= 0)
        give(entrance, Kind::Hall, "Hall");
    else if (facts[static_cast<std::size_t>(living)].FacesDown)
        entrance = living;
    else
        for (int r = 0; r < n && entrance < 0; ++r)
            if (facts[static_cast<std::size_t>(r)].FacesDown && area(r) >= 2)
                entrance = r;
    if (entrance < 0)
        entrance = living;
    // Reached with an unnamed room when neither a narrow hall nor the living room faces down; the
    // first room that does becomes the hall whatever its shape.
    if (!named[static_cast<std::size_t>(entrance)])
        give(entrance, Kind::Hall, "Hall");
    naming.Entrance = entrance;

    for (int r = 0; r < n; ++r) {
        const RoomFacts& f = facts[static_cast<std::size_t>(r)];
        if (!named[static_cast<std::size_t>(r)] && f.Short == 1 && f.Long >= 3 && f.Neighbours.size() >= 3)
            give(r, Kind::Corridor, "Corridor");
    }
    // Outdoors: a narrow strip on the edge by the living room is a balcony or terrace, a broad one a garden.
    int outdoors = 0;
    for (int r = 0; r < n && outdoors < (n >= 8 ? 2 : 1); ++r) {
        const RoomFacts& f = facts[static_cast<std::size_t>(r)];
        // The chance is drawn only for rooms that pass the tests before it, so reordering these
        // conditions shifts the later draws. The last test keeps two outdoor rooms from lying side
        // by side.
        if (named[static_cast<std::size_t>(r)] || !f.Outside || !f.Neighbours.contains(living) || f.Area < 2 ||
            f.Area > 6 || !Chance(random, 60) || std::any_of(f.Neighbours.begin(), f.Neighbours.end(), [&](int other) {
                return kinds[static_cast<std::size_t>(other)] == Kind::Outdoor;
            }))
            continue;
        if (f.Short == 1)
            give(r, Kind::Outdoor, Chance(random, 50) ? "Balcony" : "Terrace");
        else if (n >= 7 && f.Area >= 4)
            give(r, Kind::Outdoor, "Garden");
        else
            continue;
        ++outdoors;
    }
    static const std::vector<std::string> smallNames = {"Bathroom", "Toilet", "Closet", "Storage", "Laundry"};
    static const std::vector<std::string> roomNames = {"Kitchen", "Bedroom",   "Dining Room", "Bedroom",
                                                       "Study",   "Kids Room", "Guest Room",  "Office",
                                                       "Library", "Playroom",  "Studio",      "Bedroom"};
    std::size_t small = 0;
    std::size_t next = 0;
    // The kitchen goes by the living room: the first room named is a neighbour of it when one is left.
    std::vector<int> order;
    // The living room itself is among the rest in the second loop and is skipped later, being
    // named already.
    for (int r : facts[static_cast<std::size_t>(living)].Neighbours)
        order.push_back(r);
    for (int r = 0; r < n; ++r)
        if (!facts[static_cast<std::size_t>(living)].Neighbours.contains(r))
            order.push_back(r);
    // Rooms of two squares use up the small names, larger ones the room names, the first of which
    // is the kitchen. If the living room's unnamed neighbours are, in order, a room of 2 squares,
    // one of 2 x 2 and a 1 x 3 strip, they become Bathroom, Kitchen and Toilet, the strip because
    // next is already 1.
    for (int r : order) {
        if (named[static_cast<std::size_t>(r)])
            continue;
        // A strip one square wide is no bedroom or dining room: past the kitchen it is a bath or store, or else
        // the corridor it looks like.
        const bool narrow = facts[static_cast<std::size_t>(r)].Short == 1 && next > 0;
        if ((area(r) <= 2 || narrow) && small < smallNames.size()) {
            give(r, small == 0 ? Kind::Bath : Kind::Small, smallNames[small]);
            ++small;
        } else if (narrow) {
            give(r, Kind::Corridor, "Corridor");
        } else if (area(r) >= 3 || small >= smallNames.size()) {
            // The names start over after the twelfth, but only the first room given one is of kind
            // Kitchen.
            give(r, next == 0 ? Kind::Kitchen : Kind::Private, roomNames[next % roomNames.size()]);
            ++next;
        }
    }
    return naming;
}

// Baths, stores and outdoor rooms are leaves; halls, corridors and the living room lead on; bedrooms lead only
// to their own bath, closet or balcony.
int DoorScore(Kind from, Kind into) {
    // Higher is better, and the rules add up: a hall into a bath scores 4 + 2 = 6, the living room
    // into a bath 3, a hall into an outdoor room 4 - 3 = 1, and a bath into a bedroom -8.
    int score = 0;
    if (from == Kind::Hall || from == Kind::Corridor)
        score += 4;
    if (from == Kind::Living)
        score += 3;
    if (from == Kind::Bath || from == Kind::Small || from == Kind::Outdoor)
        score -= 8;
    if (from == Kind::Private && into != Kind::Bath && into != Kind::Small && into != Kind::Outdoor)
        score -= 3;
    if (from == Kind::Kitchen && (into == Kind::Bath || into == Kind::Private))
        score -= 4;
    if (into == Kind::Outdoor && from != Kind::Living)
        score -= 3;
    if (into == Kind::Bath && (from == Kind::Private || from == Kind::Hall || from == Kind::Corridor))
        score += 2;
    return score;
}

// A square with no shaped corner. Doors and the front door are placed on such squares alone.
bool Full(const PlanSquare& square) { return square.Cut == Corner::None && square.Rounded == Corner::None; }

// The walls between two rooms, as (square of from, side).
std::vector<std::pair<std::pair<int, int>, Side>> SharedWalls(const HomePlan& plan, int from, int into) {
    std::vector<std::pair<std::pair<int, int>, Side>> walls;
    for (int j = 0; j < plan.Height; ++j)
        for (int i = 0; i < plan.Width; ++i)
            for (int side = 0; side < 4; ++side) {
                const int ni = i + StepI[static_cast<std::size_t>(side)];
                const int nj = j + StepJ[static_cast<std::size_t>(side)];
                if (plan.RoomAt(i, j) == from && plan.RoomAt(ni, nj) == into && Full(plan.At(i, j)) &&
                    Full(plan.At(ni, nj)))
                    walls.push_back({{i, j}, static_cast<Side>(side)});
            }
    return walls;
}

// Picks one of the shared walls with equal chance. Join has already checked that there is one, so
// it does not look at the result.
bool AddDoor(std::mt19937& random, HomePlan& plan, int from, int into, bool partition) {
    const auto walls = SharedWalls(plan, from, into);
    if (walls.empty())
        return false;
    const auto& [square, side] = walls[static_cast<std::size_t>(Roll(random, 0, static_cast<int>(walls.size()) - 1))];
    plan.Doors.push_back({from, into, square.first, square.second, side, partition});
    return true;
}

// Grows a tree from the entrance: each round adds the best door from a reached room to an
// unreached one. Success therefore means n - 1 doors, every room reachable and exactly one way
// between two rooms. Fails when the remaining rooms have no usable wall to a reached one.
bool Join(std::mt19937& random, HomePlan& plan, const std::vector<RoomFacts>& facts, const Naming& naming,
          bool partitions) {
    const int n = static_cast<int>(facts.size());
    std::vector<bool> reached(static_cast<std::size_t>(n), false);
    reached[static_cast<std::size_t>(naming.Entrance)] = true;
    for (int joined = 1; joined < n; ++joined) {
        int best = -1000, bestFrom = -1, bestInto = -1;
        for (int from = 0; from < n; ++from) {
            if (!reached[static_cast<std::size_t>(from)])
                continue;
            for (int into : facts[static_cast<std::size_t>(from)].Neighbours) {
                if (reached[static_cast<std::size_t>(into)] || SharedWalls(plan, from, into).empty())
                    continue;
                // Times 4 against a roll of 0 to 5 lets chance turn a difference of one point but
                // never of two. Hall into bedroom gives 16 to 21 and living room into bedroom 12
                // to 17, so the living room sometimes wins; a lead of two points is 8 and always
                // holds.
                const int score = DoorScore(naming.Kinds[static_cast<std::size_t>(from)],
                                            naming.Kinds[static_cast<std::size_t>(into)]) *
                                      4 +
                                  Roll(random, 0, 5);
                if (score > best) {
                    best = score;
                    bestFrom = from;
                    bestInto = into;
                }
            }
        }
        if (bestFrom < 0)
            return false;
        const auto fk = naming.Kinds[static_cast<std::size_t>(bestFrom)];
        const auto ik = naming.Kinds[static_cast<std::size_t>(bestInto)];
        const bool open = partitions && (fk == Kind::Living || ik == Kind::Living) &&
                          (fk == Kind::Kitchen || ik == Kind::Kitchen || fk == Kind::Outdoor || ik == Kind::Outdoor);
        // A bath, store or balcony that only another such room reaches makes no home.
        if (fk == Kind::Bath || fk == Kind::Small || fk == Kind::Outdoor)
            return false;
        AddDoor(random, plan, bestFrom, bestInto, open && Chance(random, 70));
        reached[static_cast<std::size_t>(bestInto)] = true;
    }
    return true;
}

// Takes a wall facing down when the room has one on an unshaped square, else any outside wall;
// false when shaped corners or inner walls leave none.
bool PlaceEntrance(std::mt19937& random, HomePlan& plan, int room) {
    std::vector<PlanEntrance> choices;
    for (int j = 0; j < plan.Height; ++j)
        for (int i = 0; i < plan.Width; ++i)
            for (int side = 0; side < 4; ++side)
                if (plan.RoomAt(i, j) == room && Full(plan.At(i, j)) &&
                    plan.RoomAt(i + StepI[static_cast<std::size_t>(side)], j + StepJ[static_cast<std::size_t>(side)]) <
                        0)
                    choices.push_back({room, i, j, static_cast<Side>(side)});
    std::vector<PlanEntrance> front;
    std::copy_if(choices.begin(), choices.end(), std::back_inserter(front),
                 [](const PlanEntrance& e) { return e.Toward == Side::Down; });
    const auto& from = front.empty() ? choices : front;
    if (from.empty())
        return false;
    plan.Entrance = from[static_cast<std::size_t>(Roll(random, 0, static_cast<int>(from.size()) - 1))];
    return true;
}

// A corner of the outline: a square whose two perpendicular sides face off the board. Returns the corner kept.
std::optional<Corner> OutlineCorner(const HomePlan& plan, int i, int j) {
    auto off = [&](Side s) {
        return plan.RoomAt(i + StepI[static_cast<std::size_t>(s)], j + StepJ[static_cast<std::size_t>(s)]) < 0;
    };
    if (off(Side::Up) && off(Side::Right) && !off(Side::Down) && !off(Side::Left))
        return Corner::DL;
    if (off(Side::Up) && off(Side::Left) && !off(Side::Down) && !off(Side::Right))
        return Corner::RD;
    if (off(Side::Down) && off(Side::Right) && !off(Side::Up) && !off(Side::Left))
        return Corner::LU;
    if (off(Side::Down) && off(Side::Left) && !off(Side::Up) && !off(Side::Right))
        return Corner::UR;
    return std::nullopt;
}

// Shapes at most two corners in a home, scanning from row 0, so corners met earlier get the first
// chance. Runs before Join and PlaceEntrance, which then keep doors off the shaped squares.
void ShapeCorners(std::mt19937& random, HomePlan& plan, const std::vector<RoomFacts>& facts, const HomeBrief& brief) {
    if (!brief.RoundCorners && !brief.CutCorners)
        return;
    int shaped = 0;
    for (int j = 0; j < plan.Height; ++j)
        for (int i = 0; i < plan.Width; ++i) {
            const int room = plan.RoomAt(i, j);
            const auto corner = OutlineCorner(plan, i, j);
            // An empty square can look like a corner too, so the room number is tested before it
            // indexes facts.
            if (room < 0 || !corner || facts[static_cast<std::size_t>(room)].Area < 3 || shaped >= 2 ||
                !Chance(random, 35))
                continue;
            // With both shapes allowed a toss decides; a square gets one of them, never both.
            const bool round = brief.RoundCorners && (!brief.CutCorners || Chance(random, 50));
            (round ? plan.At(i, j).Rounded : plan.At(i, j).Cut) = *corner;
            ++shaped;
        }
}

} // namespace

// A single attempt, with nullopt whenever a step fails. The draws of a failed attempt are spent,
// so calling again with the same generator gives a different home.
std::optional<HomePlan> HomeMaker::Make(std::mt19937& random, const HomeBrief& brief) {
    HomePlan plan;
    const Mask mask = Outline(random, brief.Rooms, plan.Width, plan.Height);
    const auto regions = Split(random, mask, plan.Width, plan.Height, brief.Rooms);
    if (!regions)
        return std::nullopt;
    // Squares outside the mask keep PlanSquare's default room, which the later steps must read as
    // negative, that is as outside.
    plan.Squares.assign(static_cast<std::size_t>(plan.Width * plan.Height), {});
    plan.Rooms.assign(regions->size(), {});
    for (std::size_t r = 0; r < regions->size(); ++r)
        for (const auto& [i, j] : CellsOf(mask, (*regions)[r]))
            plan.At(i, j).Room = static_cast<int>(r);
    const auto facts = Facts(plan);
    const Naming naming = NameRooms(random, plan, facts);
    if (std::any_of(plan.Rooms.begin(), plan.Rooms.end(), [](const PlanRoom& r) { return r.Name.empty(); }))
        return std::nullopt;
    ShapeCorners(random, plan, facts, brief);
    if (!Join(random, plan, facts, naming, brief.Partitions))
        return std::nullopt;
    if (!PlaceEntrance(random, plan, naming.Entrance))
        return std::nullopt;
    return plan;
}

} // namespace Levels
