/*
 * Turns a level's text source into one master record for each stage and stops at the first
 * mistake. ParseLevel feeds the lines to a StageReader: plan rows first, then ClosePlan, which
 * makes cells with default walls out of them, then Apply for the lines about rooms, doors and
 * gimmicks, and last Finish, which checks the stage as a whole and builds its record. The cells
 * are the shared state, and doors change their sides in place. Mistakes travel as SourceError
 * until ParseLevel adds the file and line.
 */
#include "LevelSource.h"

#include "data/grid/CellVocabulary.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fmt/format.h>
#include <fstream>
#include <glm/glm.hpp>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace Levels {
namespace {

using Game::Direction;
using Game::SideType;
using namespace Game::Master;

// ParseDirection casts a word's index straight to a Direction, and the table in Step follows the
// same order, so the words cannot be reordered alone.
constexpr std::array<const char*, 4> DirectionWords = {"up", "right", "down", "left"};
// The index, 1 to 4, is what a cell stores as its shape. The empty word holds place 0, which means
// a whole cell, and is never searched for.
constexpr std::array<const char*, 5> ShapeWords = {"", "ur", "rd", "dl", "lu"};
// A lock or bomb sits above the room's name and the name moves down, so neither covers the other. The editor gives
// a marker to every whole square within three quarters of a square of it, so each moves less than a quarter square
// and stays with the squares its room's middle has.
constexpr float BadgeLift = 0.24f;
constexpr float NameDrop = 0.24f;
// Squares from this column or row on are the decoy area, as the editor draws it.
constexpr int DecoyBorder = 8;

// One room's share of one square: column I, row J counted from the bottom. At most one of Diagonal
// and Round is set, to a ShapeWords index. Two cells can lie on the same square when rooms share
// it, so a square alone does not identify a cell. Sides is indexed by Direction.
struct PlanCell {
    char Room = 0;
    int I = 0;
    int J = 0;
    int Diagonal = 0;
    int Round = 0;
    std::array<SideType, 4> Sides{};
};

// What the lines say about a room. Its squares are not kept here: they are the cells that carry
// its letter.
struct Room {
    char Letter = 0;
    std::string Name;
    std::vector<GimmickMaster> Gimmicks;
};

// A mistake in the source text, worded for the person writing the level. It carries no place,
// since the code that throws it does not know the line.
class SourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Rows count upwards, so up adds one to J.
glm::ivec2 Step(Direction dir) {
    static constexpr std::array<glm::ivec2, 4> steps = {glm::ivec2{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    return steps[static_cast<std::size_t>(dir)];
}

// Half a turn in a circle of four: left, 3, gives (3 + 2) % 4 = 1, right.
Direction Opposite(Direction dir) { return static_cast<Direction>((static_cast<int>(dir) + 2) % 4); }

// The shape code names the corner the kept part touches, so the two sides meeting there are the solid ones.
bool Filled(const PlanCell& cell, Direction dir) {
    const int shape = cell.Diagonal != 0 ? cell.Diagonal : cell.Round;
    if (shape == 0)
        return true;
    // Shape 1, ur, keeps sides 0 and 1, up and right. Shape 4, lu, keeps 3 and, through 4 % 4,
    // side 0, left and up.
    const int d = static_cast<int>(dir);
    return d == shape - 1 || d == shape % 4;
}

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

int Number(const std::string& word, const char* what) {
    try {
        // std::stoi stops quietly at the first character it cannot use, so '12x' would read as 12;
        // comparing the used length with the word's refuses it.
        std::size_t used = 0;
        const int value = std::stoi(word, &used);
        if (used == word.size())
            return value;
    } catch (const std::exception&) {
    }
    // Words that are no number, that overflow an int or that have a tail all end here with the
    // same message. A negative number passes, so a caller that needs a positive one must check.
    throw SourceError(fmt::format("{} must be a whole number, not '{}'", what, word));
}

Direction ParseDirection(const std::string& word) {
    const auto found = std::find(DirectionWords.begin(), DirectionWords.end(), word);
    if (found == DirectionWords.end())
        throw SourceError(fmt::format("'{}' is not a side (up, right, down, left)", word));
    return static_cast<Direction>(found - DirectionWords.begin());
}

// One stage while it is read: the plan first, then lines that add names, doors and gimmicks to it.
class StageReader {
public:
    StageReader(std::string name, int time) : _name(std::move(name)), _time(time) {}

    // Rows are only stored here, because the row number of a square depends on how many rows
    // follow it.
    void AddPlanRow(const std::string& line) {
        if (_planClosed)
            throw SourceError("the plan must be drawn in one piece, before the lines about its rooms");
        _rows.push_back(Words(line));
    }
    bool HasPlan() const { return !_rows.empty(); }
    void ClosePlan() {
        // Called before each line that is not a plan row, and again by Finish, so repeats must do
        // nothing. Without rows it must not mark the plan closed either: the 'plan' line itself
        // comes through here before its first row.
        if (_rows.empty() || _planClosed)
            return;
        _planClosed = true;
        const std::size_t width = _rows.front().size();
        for (std::size_t r = 0; r < _rows.size(); ++r) {
            if (_rows[r].size() != width)
                throw SourceError(
                    fmt::format("plan row {} has {} squares, the first has {}", r + 1, _rows[r].size(), width));
            // The first row drawn is the top one and gets the highest number: of three rows, r 0
            // becomes j 2 and r 2 becomes j 0.
            const int j = static_cast<int>(_rows.size() - 1 - r);
            for (std::size_t i = 0; i < width; ++i)
                AddSquare(_rows[r][i], static_cast<int>(i), j);
        }
        // A second pass, since a side depends on the cells around it and these must all be there
        // first. From here on the cell list must not grow, because the edge searches hand out
        // pointers into it.
        for (PlanCell& cell : _cells)
            for (Direction dir : Game::DirectionUtils::Directions)
                cell.Sides[static_cast<std::size_t>(dir)] = DefaultSide(cell, dir);
    }

    // Carries out one line about the stage. The plan must be closed, as doors, locks and gimmicks
    // all look up cells.
    void Apply(const std::vector<std::string>& words, const std::set<std::string>& roomNames) {
        if (!_planClosed)
            throw SourceError("draw the plan before '" + words[0] + "'");
        const std::string& what = words[0];
        if (what == "room")
            return DeclareRoom(words, roomNames);
        if (what == "door" || what == "partition")
            return PlaceDoor(words);
        if (what == "entrance")
            return PlaceEntrance(words);
        if (what == "inside")
            return PlaceInsideEntrance(words);
        if (what == "gridlock")
            return AddGridLock(words);
        if (what == "lock" || what == "box" || what == "bomb" || what == "secret" || what == "axis")
            return AddGimmick(words);
        throw SourceError("'" + what + "' is not a word of the level source");
    }

    // Builds the stage's record, with checks that need the whole stage. It moves the collected
    // lists out of the reader, so call it once, as the last thing.
    StageSource Finish() {
        // Needed when the plan is the last thing in the file, with no line after it to close it.
        ClosePlan();
        // A plan drawn with nothing but dots also ends here, as a dot makes no cell.
        if (_cells.empty())
            throw SourceError("stage " + _name + " has no plan");
        if (_time <= 0)
            throw SourceError("stage " + _name + " needs a time limit: 'stage " + _name + " time SECONDS'");
        LevelMaster record;
        record.Entrances = _entrances;
        record.EntranceInsideLs = _insideLs;
        record.EntranceInsideRs = _insideRs;
        record.GridLocks = _gridLocks;
        CheckDecoyPlace();
        std::vector<BlockMaster> blocks;
        std::vector<BlockMaster> decoys;
        // Blocks come out in the order of the 'room' lines, not in that of the plan.
        for (const Room& room : _rooms) {
            BlockMaster block;
            std::vector<BlockCellMaster> cells;
            for (const PlanCell& c : _cells)
                if (c.Room == room.Letter)
                    cells.push_back({c.I, c.J, static_cast<int>(c.Sides[0]), static_cast<int>(c.Sides[1]),
                                     static_cast<int>(c.Sides[2]), static_cast<int>(c.Sides[3]), c.Diagonal, c.Round});
            if (cells.empty())
                throw SourceError(fmt::format("room {} ({}) is not on the plan", room.Letter, room.Name));
            block.Cells = cells;
            block.BlockName = Label(room);
            block.Gimmicks = room.Gimmicks;
            // Only now are all of a room's gimmicks known. A lock written after the secret still
            // moves the name down by NameDrop, and the cover has to follow it.
            for (GimmickMaster& g : *block.Gimmicks)
                if (g.Type == static_cast<int>(Game::GimmickType::SecretName))
                    g.Position = block.BlockName->Position; // the hidden name's cover lies on the name
            (IsDecoy(room.Letter) ? decoys : blocks).push_back(std::move(block));
        }
        // The loop above finds named rooms without squares; this one finds squares whose letter
        // was never named.
        for (const PlanCell& c : _cells)
            if (!FindRoom(c.Room))
                throw SourceError(fmt::format("the plan has room {} but no 'room {} NAME' line", c.Room, c.Room));
        record.Blocks = std::move(blocks);
        record.FakeBlocks = std::move(decoys);
        return {_name, _time, std::move(record)};
    }

private:
    void AddSquare(const std::string& token, int i, int j) {
        if (token == ".")
            return;
        std::istringstream parts(token);
        for (std::string part; std::getline(parts, part, '+');) {
            PlanCell cell{.Room = part[0], .I = i, .J = j};
            if (!std::isupper(static_cast<unsigned char>(cell.Room)))
                throw SourceError(fmt::format("'{}' at {},{}: a room is one capital letter", token, i, j));
            // In 'A/ur' the second character picks the kind of shape and the rest is looked up: ur
            // is 1, so Diagonal becomes 1. For a bare 'A/' the rest is empty, and it is refused
            // because the search starts after the empty word.
            if (part.size() > 1) {
                const auto shape = std::find(ShapeWords.begin() + 1, ShapeWords.end(), part.substr(2));
                if ((part[1] != '/' && part[1] != '~') || shape == ShapeWords.end())
                    throw SourceError(fmt::format("'{}' at {},{}: a shape is /ur, /rd, /dl, /lu (a half cell) or "
                                                  "~ur, ~rd, ~dl, ~lu (a rounded corner)",
                                                  token, i, j));
                (part[1] == '/' ? cell.Diagonal : cell.Round) = static_cast<int>(shape - ShapeWords.begin());
            }
            _cells.push_back(cell);
        }
    }

    // Gives the cells of each room that has a part of the square, or an empty list off the plan.
    // The pointers reach into _cells.
    std::vector<PlanCell*> CellsAt(glm::ivec2 square) {
        std::vector<PlanCell*> found;
        for (PlanCell& c : _cells)
            if (c.I == square.x && c.J == square.y)
                found.push_back(&c);
        return found;
    }

    // Finds the room's cell across the given side. A neighbour whose own side there is cut away
    // does not count, since the two do not touch along that edge; the answer is then null.
    PlanCell* FacingCell(const PlanCell& cell, Direction dir, char room) {
        const glm::ivec2 square = glm::ivec2(cell.I, cell.J) + Step(dir);
        for (PlanCell* other : CellsAt(square))
            if (other->Room == room && Filled(*other, Opposite(dir)))
                return other;
        return nullptr;
    }

    // A side is open where the shape is cut away or where the same room goes on, and a wall
    // otherwise. Between two rooms each cell therefore gets its own wall, and a door has to change
    // both.
    SideType DefaultSide(const PlanCell& cell, Direction dir) {
        if (!Filled(cell, dir))
            return SideType::None;
        return FacingCell(cell, dir, cell.Room) ? SideType::None : SideType::Wall;
    }

    Room* FindRoom(char letter) {
        const auto found =
            std::find_if(_rooms.begin(), _rooms.end(), [&](const Room& r) { return r.Letter == letter; });
        return found == _rooms.end() ? nullptr : &*found;
    }

    // The reference points into _rooms and holds until another room is declared.
    Room& RoomOf(const std::string& word) {
        if (word.size() != 1)
            throw SourceError("'" + word + "' is not a room letter");
        Room* room = FindRoom(word[0]);
        if (!room)
            throw SourceError("room " + word + " is used before its 'room " + word + " NAME' line");
        return *room;
    }

    // A name may have several words, which are joined with single spaces and must then match the
    // table exactly. Whether the letter is on the plan is left to Finish.
    void DeclareRoom(const std::vector<std::string>& words, const std::set<std::string>& roomNames) {
        if (words.size() < 3 || words[1].size() != 1)
            throw SourceError("write a room as 'room LETTER NAME'");
        std::string name = words[2];
        for (std::size_t k = 3; k < words.size(); ++k)
            name += " " + words[k];
        if (!roomNames.contains(name))
            throw SourceError("'" + name + "' is not in the block-name table");
        if (FindRoom(words[1][0]))
            throw SourceError("room " + words[1] + " is named twice");
        _rooms.push_back({words[1][0], name, {}});
    }

    // The optional tail 'at I,J [SIDE]' that picks one edge where several would do.
    struct EdgeFilter {
        std::optional<glm::ivec2> At;
        std::optional<Direction> Side;
    };
    // from is the index where 'at' would stand. In 'door A>B at 3,4 right' it is 2 and the line
    // has five words, from + 3, so a side is read too. A line that ends before it gives an empty
    // filter, which lets every edge through.
    static EdgeFilter ReadFilter(const std::vector<std::string>& words, std::size_t from) {
        EdgeFilter filter;
        if (words.size() <= from)
            return filter;
        if (words[from] != "at" || words.size() < from + 2 || words.size() > from + 3)
            throw SourceError("end the line with 'at I,J' or 'at I,J SIDE'");
        const std::string& at = words[from + 1];
        const auto comma = at.find(',');
        if (comma == std::string::npos)
            throw SourceError("'" + at + "' is not a square I,J");
        // Split at the first comma only: for '3,4,5' the second half is '4,5', which Number
        // refuses.
        filter.At = glm::ivec2(Number(at.substr(0, comma), "I"), Number(at.substr(comma + 1), "J"));
        if (words.size() == from + 3)
            filter.Side = ParseDirection(words[from + 2]);
        return filter;
    }

    // One side of one cell. Other is the cell across it for a door, null for an edge off the
    // board, and for an inside entrance the cell next to it that carries the door's second half.
    struct Edge {
        PlanCell* Cell;
        Direction Side;
        PlanCell* Other;
    };
    // The edges of a room's cells that face the other room (or, with none, off the board) and pass the filter.
    std::vector<Edge> Edges(char room, std::optional<char> other, const EdgeFilter& filter) {
        std::vector<Edge> edges;
        for (PlanCell& cell : _cells) {
            if (cell.Room != room || (filter.At && *filter.At != glm::ivec2(cell.I, cell.J)))
                continue;
            for (Direction dir : Game::DirectionUtils::Directions) {
                // A side that the shape cuts away has no wall to put a door in.
                if (!Filled(cell, dir) || (filter.Side && *filter.Side != dir))
                    continue;
                if (other) {
                    if (PlanCell* facing = FacingCell(cell, dir, *other))
                        edges.push_back({&cell, dir, facing});
                } else if (CellsAt(glm::ivec2(cell.I, cell.J) + Step(dir)).empty()) {
                    // Off the board means that no room has any part of the next square, so an
                    // empty square in the middle of the plan counts as well.
                    edges.push_back({&cell, dir, nullptr});
                }
            }
        }
        return edges;
    }
    // Refuses to guess: where two rooms meet along two squares the line must say which one is
    // meant. The message gives the number of choices.
    static Edge TheOnly(const std::vector<Edge>& edges, const std::string& what) {
        if (edges.empty())
            throw SourceError(what + ": no such wall on the plan");
        if (edges.size() > 1)
            throw SourceError(fmt::format("{}: {} walls would do; pick one with 'at I,J [SIDE]'", what, edges.size()));
        return edges.front();
    }

    // door A>B: a door of A that swings into B, whose wall takes it. partition A|B: sliding leaves on both.
    void PlaceDoor(const std::vector<std::string>& words) {
        const bool partition = words[0] == "partition";
        const char joint = partition ? '|' : '>';
        if (words.size() < 2 || words[1].size() != 3 || words[1][1] != joint)
            throw SourceError(partition ? "write 'partition A|B'" : "write 'door A>B' (A's door opens into B)");
        const Room& from = RoomOf(words[1].substr(0, 1));
        const Room& into = RoomOf(words[1].substr(2, 1));
        const Edge edge = TheOnly(Edges(from.Letter, into.Letter, ReadFilter(words, 2)), words[0] + " " + words[1]);
        // Both cells hold the wall between them, so both are written, the second on its opposite
        // side. For 'door A>B' with B to the right of A, A's right side becomes DoorOutside and
        // B's left side DoorInside.
        edge.Cell->Sides[static_cast<std::size_t>(edge.Side)] =
            partition ? SideType::DoorPartition : SideType::DoorOutside;
        edge.Other->Sides[static_cast<std::size_t>(Opposite(edge.Side))] =
            partition ? SideType::DoorPartition : SideType::DoorInside;
    }

    // entrance A SIDE: the front door, on the board's edge. The cell keeps its wall; the entrance list adds it.
    void PlaceEntrance(const std::vector<std::string>& words) {
        if (words.size() < 3)
            throw SourceError("write 'entrance ROOM SIDE'");
        const Room& room = RoomOf(words[1]);
        EdgeFilter filter = ReadFilter(words, 3);
        // The side is the line's third word and is required, so it replaces whatever the tail
        // after it gave.
        filter.Side = ParseDirection(words[2]);
        const Edge edge = TheOnly(Edges(room.Letter, std::nullopt, filter), "entrance " + words[1]);
        // The edge search looks at one room's cell only, so another room's part of the same square
        // has to be ruled out separately.
        if (CellsAt({edge.Cell->I, edge.Cell->J}).size() > 1)
            throw SourceError("a front door stays off a square two rooms share");
        _entrances.push_back({edge.Cell->I, edge.Cell->J, edge.Side});
    }

    // inside A SIDE [at I,J]: a front door two squares wide that room A carries; it must face off the board. The
    // square named is the left one for someone standing in the room and facing out.
    void PlaceInsideEntrance(const std::vector<std::string>& words) {
        if (words.size() < 3)
            throw SourceError("write 'inside ROOM SIDE [at I,J]'");
        const Room& room = RoomOf(words[1]);
        EdgeFilter filter = ReadFilter(words, 3);
        filter.Side = ParseDirection(words[2]);
        // A quarter turn clockwise from the way out: facing up, the second square lies at column +
        // 1; facing down, at column - 1.
        const glm::ivec2 right = Step(static_cast<Direction>((static_cast<int>(*filter.Side) + 1) % 4));
        std::vector<Edge> pairs;
        // Each edge is tried as the left half and kept if the square to its right has an outer
        // edge on the same side and both cells are whole. A top wall over columns 2 to 4 gives the
        // pairs 2-3 and 3-4, so 'at' must pick one; column 4 has no partner.
        for (const Edge& edge : Edges(room.Letter, std::nullopt, filter)) {
            const glm::ivec2 next = glm::ivec2(edge.Cell->I, edge.Cell->J) + right;
            const auto partner = Edges(room.Letter, std::nullopt, {next, filter.Side});
            if (partner.size() == 1 && Whole(*edge.Cell) && Whole(*partner[0].Cell))
                pairs.push_back({edge.Cell, edge.Side, partner[0].Cell});
        }
        const Edge pair = TheOnly(pairs, "inside " + words[1]);
        for (const PlanCell* cell : {pair.Cell, pair.Other})
            if (CellsAt({cell->I, cell->J}).size() > 1)
                throw SourceError("a front door stays off a square two rooms share");
        // The door's own sides are open in the record; the entrance lists say what stands there.
        pair.Cell->Sides[static_cast<std::size_t>(pair.Side)] = SideType::None;
        // The two lists below grow together, so the same index in both means the two halves of one
        // door.
        pair.Other->Sides[static_cast<std::size_t>(pair.Side)] = SideType::None;
        _insideLs.push_back({pair.Cell->I, pair.Cell->J, pair.Side});
        _insideRs.push_back({pair.Other->I, pair.Other->J, pair.Side});
    }

    // gridlock A N: the squares where room A belongs stay locked until N rooms are fixed; the counter stands where
    // A's name does.
    void AddGridLock(const std::vector<std::string>& words) {
        if (words.size() != 3)
            throw SourceError("write 'gridlock ROOM NUMBER'");
        const Room& room = RoomOf(words[1]);
        GridLockMaster lock{.Cells = std::vector<GridLockCellMaster>{},
                            .Count = Number(words[2], "the grid lock's count"),
                            .Position = Anchor(room.Letter)};
        // The four flags of a locked square tell whether the area goes on that way, so this asks
        // about the same room's squares, whatever their shape.
        auto inArea = [&](glm::ivec2 square) {
            return std::any_of(_cells.begin(), _cells.end(), [&](const PlanCell& c) {
                return c.Room == room.Letter && glm::ivec2(c.I, c.J) == square;
            });
        };
        std::set<std::pair<int, int>> seen;
        for (const PlanCell& c : _cells) {
            // A room can have two cells on one square, which must still give a single entry.
            if (c.Room != room.Letter || !seen.insert({c.I, c.J}).second)
                continue;
            const glm::ivec2 at(c.I, c.J);
            lock.Cells->push_back({.I = c.I,
                                   .J = c.J,
                                   .Up = inArea(at + Step(Direction::Up)),
                                   .Right = inArea(at + Step(Direction::Right)),
                                   .Down = inArea(at + Step(Direction::Down)),
                                   .Left = inArea(at + Step(Direction::Left))});
        }
        // Cells come from the plan row by row from the top; the record lists them by column, then
        // by row from the bottom.
        std::sort(lock.Cells->begin(), lock.Cells->end(),
                  [](const auto& a, const auto& b) { return std::pair(a.I, a.J) < std::pair(b.I, b.J); });
        _gridLocks.push_back(std::move(lock));
    }

    static bool Whole(const PlanCell& cell) { return cell.Diagonal == 0 && cell.Round == 0; }

    bool IsDecoy(char room) const {
        // Starts far beyond any plan, so the first cell of the room sets it. The lowest column and
        // the lowest row decide, and may come from different cells: a room over columns 7 to 9
        // counts as part of the home.
        glm::ivec2 lo(1 << 20);
        for (const PlanCell& c : _cells)
            if (c.Room == room)
                lo = glm::min(lo, glm::ivec2(c.I, c.J));
        return lo.x >= DecoyBorder || lo.y >= DecoyBorder;
    }

    // The editor stores decoys from the corner of their quarter of the drawing, a square further out where the
    // home reaches the border's last column or row; drawn anywhere else they would move when it reads them back.
    void CheckDecoyPlace() const {
        glm::ivec2 lo(1 << 20);
        // Stays at -1 when there is no home, which keeps the place at the plain border.
        glm::ivec2 homeHi(-1);
        bool any = false;
        for (const PlanCell& c : _cells) {
            if (IsDecoy(c.Room)) {
                lo = glm::min(lo, glm::ivec2(c.I, c.J));
                any = true;
            } else {
                homeHi = glm::max(homeHi, glm::ivec2(c.I, c.J));
            }
        }
        // Without decoys the home is not held to the border.
        if (!any)
            return;
        if (homeHi.x >= DecoyBorder || homeHi.y >= DecoyBorder)
            throw SourceError("a room of the home reaches into the decoy area, column or row 8 and beyond");
        // The base is the corner of the quarter the decoys use: 8,0 to the right, 0,8 above, or
        // 8,8.
        const glm::ivec2 base(lo.x >= DecoyBorder ? DecoyBorder : 0, lo.y >= DecoyBorder ? DecoyBorder : 0);
        // Each comparison adds 0 or 1. With a home up to column 7 and row 5 and decoys to the
        // right, the place is 8,0 plus 1,0, so they must start at 9,0; with a home that ends at
        // column 6 it would be 8,0.
        const glm::ivec2 place = base + glm::ivec2(homeHi.x >= DecoyBorder - 1, homeHi.y >= DecoyBorder - 1);
        if (lo != place)
            throw SourceError(fmt::format("the decoys must start at {},{}, not {},{}", place.x, place.y, lo.x, lo.y));
    }

    void AddGimmick(const std::vector<std::string>& words) {
        static const std::map<std::string, Game::GimmickType> types = {{"lock", Game::GimmickType::Lock},
                                                                       {"box", Game::GimmickType::Box},
                                                                       {"secret", Game::GimmickType::SecretName},
                                                                       {"bomb", Game::GimmickType::Bomb},
                                                                       {"axis", Game::GimmickType::RotationAxis}};
        // at cannot miss here, because Apply sends only the five words of the table.
        const Game::GimmickType type = types.at(words[0]);
        const bool counted = type != Game::GimmickType::SecretName;
        if (words.size() < (counted ? 3u : 2u))
            throw SourceError(counted ? "write '" + words[0] + " ROOM NUMBER'" : "write 'secret ROOM'");
        Room& room = RoomOf(words[1]);
        GimmickMaster gimmick{.Type = static_cast<int>(type),
                              .Param = counted ? Number(words[2], words[0].c_str()) : 0};
        const glm::vec3 anchor = Anchor(room.Letter);
        if (type == Game::GimmickType::RotationAxis) {
            const EdgeFilter at = ReadFilter(words, 3);
            // The anchor can lie on a half square, while an axis stands on a whole one: the square
            // named in the line, or else the rounded anchor.
            gimmick.Position = at.At ? glm::vec3(at.At->x, 0, at.At->y) : glm::round(anchor);
        } else if (type == Game::GimmickType::Lock || type == Game::GimmickType::Bomb) {
            gimmick.Position = anchor + glm::vec3(0, 0, BadgeLift); // above the name, which moves down for it
        } else {
            gimmick.Position = anchor; // a box covers the room; a hidden name stands where the name does
        }
        room.Gimmicks.push_back(gimmick);
    }

    // Where the name sits: the middle of the room's whole cells to the nearest half square, or the whole cell
    // nearest to it when the editor would hand that point to another room too (an L-shaped room). On a half square
    // the point keeps its cells when a badge or the name moves it by less than a quarter.
    glm::vec3 Anchor(char room) {
        // Cut and rounded cells are left out, so they do not pull the name to the room's rim; a
        // room made of nothing else falls back on all its cells.
        std::vector<const PlanCell*> whole;
        for (const PlanCell& c : _cells)
            if (c.Room == room && Whole(c))
                whole.push_back(&c);
        if (whole.empty())
            for (const PlanCell& c : _cells)
                if (c.Room == room)
                    whole.push_back(&c);
        glm::vec2 middle(0);
        for (const PlanCell* c : whole)
            middle += glm::vec2(c->I, c->J);
        // Doubling before the rounding and halving after it gives steps of a half: columns 2 to 5
        // average 3.5 and stay there. An L of 0,0, 1,0 and 0,1 averages a third on both axes,
        // which becomes 0.5, 0.5.
        middle = glm::round(middle / static_cast<float>(whole.size()) * 2.0f) / 2.0f;
        // The editor's claim: every whole cell within three quarters of a square, on both axes.
        auto ownAlone = [&](glm::vec2 p) {
            // The point must be near a whole cell of this room and near none of another. A room
            // without whole cells never passes and takes its nearest cell.
            bool own = false;
            for (const PlanCell& c : _cells) {
                if (!Whole(c) || std::abs(p.x - static_cast<float>(c.I)) > 0.75f ||
                    std::abs(p.y - static_cast<float>(c.J)) > 0.75f)
                    continue;
                if (c.Room != room)
                    return false;
                own = true;
            }
            return own;
        };
        if (ownAlone(middle))
            return {middle.x, 0, middle.y};
        // For the L above, another room's whole cell at 1,1 rules the middle out. Its three cells
        // are then equally far, and min_element keeps the first in plan order, the upper one at
        // 0,1.
        const PlanCell* nearest =
            *std::min_element(whole.begin(), whole.end(), [&](const PlanCell* a, const PlanCell* b) {
                return glm::distance(glm::vec2(a->I, a->J), middle) < glm::distance(glm::vec2(b->I, b->J), middle);
            });
        return {static_cast<float>(nearest->I), 0, static_cast<float>(nearest->J)};
    }

    BlockNameMaster Label(const Room& room) {
        glm::ivec2 lo(1 << 20);
        glm::ivec2 hi(-(1 << 20));
        for (const PlanCell& c : _cells)
            if (c.Room == room.Letter) {
                lo = glm::min(lo, glm::ivec2(c.I, c.J));
                hi = glm::max(hi, glm::ivec2(c.I, c.J));
            }
        // Both ends count, hence the one: columns 2 to 4 are 3 wide.
        const glm::ivec2 size = hi - lo + 1;
        // These three put something at the anchor that the name has to make way for; a box or a
        // secret leaves the name where it is.
        const bool badged = std::any_of(room.Gimmicks.begin(), room.Gimmicks.end(), [](const GimmickMaster& g) {
            return g.Type == static_cast<int>(Game::GimmickType::Lock) ||
                   g.Type == static_cast<int>(Game::GimmickType::Bomb) ||
                   g.Type == static_cast<int>(Game::GimmickType::RotationAxis);
        });
        const glm::vec3 at = Anchor(room.Letter) - glm::vec3(0, 0, badged ? NameDrop : 0);
        // A room one square wide reads its name upwards along its length, as a turned label always does.
        const bool upright = size.x == 1 && size.y > 1;
        // The width follows the direction of reading, less a quarter square of margin: a room of 1
        // by 3 gets 2.75 and is turned, one of 4 by 2 gets 3.75 and is not.
        const float width = static_cast<float>(upright ? size.y : size.x) - 0.25f;
        return {.Name = room.Name, .Position = at, .Rotation = upright ? 270 : 0, .Width = width, .Height = 0.45f};
    }

    std::string _name;
    int _time = 0;
    std::vector<std::vector<std::string>> _rows;
    bool _planClosed = false;
    // Filled by ClosePlan and fixed in length afterwards, as edges point into it.
    std::vector<PlanCell> _cells;
    std::vector<Room> _rooms;
    std::vector<EntranceMaster> _entrances;
    std::vector<EntranceMaster> _insideLs;
    std::vector<EntranceMaster> _insideRs;
    std::vector<GridLockMaster> _gridLocks;
};

} // namespace

// Reads a whole level file or throws a runtime_error; a half-read level is never returned.
LevelSource ParseLevel(const std::filesystem::path& file, const std::set<std::string>& roomNames) {
    std::ifstream in(file);
    if (!in)
        throw std::runtime_error(file.string() + ": cannot be read");
    LevelSource level;
    // The stage being read, empty until the first 'stage' line.
    std::optional<StageReader> stage;
    bool inPlan = false;
    int lineNumber = 0;
    try {
        for (std::string line; std::getline(in, line);) {
            ++lineNumber;
            // Cuts off a comment. Without a # the search gives npos, and the whole line stays.
            line = line.substr(0, line.find('#'));
            const std::vector<std::string> words = Words(line);
            // A blank line, or one with just a comment, ends the plan; an indented row after it is
            // taken as an ordinary line.
            if (words.empty()) {
                inPlan = false;
                continue;
            }
            // A plan row is told by its indentation alone, so its letters never get mixed up with
            // the words of the source. The line has at least one word here, so line[0] exists.
            if (inPlan && std::isspace(static_cast<unsigned char>(line[0]))) {
                stage->AddPlanRow(line);
                continue;
            }
            inPlan = false;
            // Closing the plan at the first line after it reports a crooked row there, not at the
            // end of the stage.
            if (stage)
                stage->ClosePlan();
            if (words[0] == "level") {
                // Zero means that no level line has been read yet.
                if (words.size() != 2 || level.Number != 0)
                    throw SourceError("one 'level NUMBER' line opens the file");
                level.Number = Number(words[1], "the level number");
            } else if (words[0] == "hard") {
                level.IsHard = true;
            } else if (words[0] == "stage") {
                if (level.Number == 0)
                    throw SourceError("'level NUMBER' comes before the stages");
                if (words.size() != 4 || words[2] != "time")
                    throw SourceError("write a stage as 'stage NAME time SECONDS'");
                // A stage ends where the next begins, so what Finish finds wrong is reported with
                // the line number of the new 'stage' line.
                if (stage)
                    level.Stages.push_back(stage->Finish());
                stage.emplace(words[1], Number(words[3], "the time limit"));
            } else if (words[0] == "plan") {
                if (!stage || stage->HasPlan())
                    throw SourceError("each stage has one plan, after its 'stage' line");
                inPlan = true;
            } else {
                if (!stage)
                    throw SourceError("'" + words[0] + "' belongs to a stage");
                stage->Apply(words, roomNames);
            }
        }
        if (!stage)
            throw SourceError("the level has no stage");
        // No line follows the last stage, so it is finished here, and its mistakes carry the
        // file's last line number.
        level.Stages.push_back(stage->Finish());
    } catch (const SourceError& e) {
        throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), lineNumber, e.what()));
    }
    return level;
}

} // namespace Levels
