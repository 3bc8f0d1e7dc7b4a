/*
 * Turns MessagePack bytes into stage records and records back into bytes. For reading, one Reader
 * moves through the input while Read, ReadFields and ReadFieldAt call each other down the nested
 * records, with ReadInto chosen by the type of each field. Writing mirrors this with WriteArray
 * and the Write overloads, which append to one buffer. Fields carry no names in the data, only
 * their position, so the field list of a record's Read and that of its writer must stay in the
 * same order. A decoding error leaves as an exception, so no half-read record reaches the caller.
 */
#include "data/master/LevelMasterCodec.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <fmt/format.h>
#include <msgpack.hpp>

namespace Game::Master {

namespace {

// Nesting deeper than this in an element nobody reads is not a stage file.
constexpr int MaxSkipDepth = 64;

// A forward cursor over bytes it does not own; they must outlive it. _pos never passes the end of
// the input, and the length checks below depend on that. After a throw the cursor may stand inside
// a value, so the reader cannot be used further.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : _bytes(bytes) {}

    // Moves on only when the byte is nil, so after false the caller can read the same byte as
    // another kind of value. At the end of the input it throws instead of returning false.
    bool TryNil() {
        if (Peek() != 0xc0)
            return false;
        ++_pos;
        return true;
    }

    // Consumes the header only and leaves the cursor at the first element. 0x93 gives 3 directly
    // from its low four bits; 0xdc 0x00 0x10 takes the count from the next two bytes and gives 16.
    std::uint32_t ArrayHeader() {
        const std::uint8_t tag = Take();
        std::uint32_t count = 0;
        if (tag >= 0x90 && tag <= 0x9f)
            count = tag & 0x0f;
        else if (tag == 0xdc)
            count = static_cast<std::uint32_t>(Big(2));
        else if (tag == 0xdd)
            count = static_cast<std::uint32_t>(Big(4));
        else
            Fail(fmt::format("expected an array, found 0x{:02x}", tag));
        return Counted(count);
    }

    std::int32_t Int() {
        // Every integer form is widened to 64 bits first, so the range test sees the true value:
        // 0xce followed by four 0xff bytes is 4294967295 and is refused, where a direct cast would
        // give -1.
        const std::int64_t value = Integer(Take());
        if (value < INT32_MIN || value > INT32_MAX)
            Fail(fmt::format("integer {} does not fit 32 bits", value));
        return static_cast<std::int32_t>(value);
    }

    float Float() {
        // Looks without consuming, because the integer branch at the end needs to take the tag
        // itself.
        const std::uint8_t tag = Peek();
        if (tag == 0xca) {
            ++_pos;
            return std::bit_cast<float>(static_cast<std::uint32_t>(Big(4)));
        }
        if (tag == 0xcb) {
            ++_pos;
            return static_cast<float>(std::bit_cast<double>(Big(8)));
        }
        return static_cast<float>(Integer(Take()));
    }

    bool Bool() {
        const std::uint8_t tag = Take();
        if (tag != 0xc2 && tag != 0xc3)
            Fail(fmt::format("expected a bool, found 0x{:02x}", tag));
        return tag == 0xc3;
    }

    std::optional<std::string> String() {
        if (TryNil())
            return std::nullopt;
        const std::uint8_t tag = Take();
        std::uint64_t length = 0;
        if (tag >= 0xa0 && tag <= 0xbf)
            length = tag & 0x1f;
        else if (tag >= 0xd9 && tag <= 0xdb)
            length = Big(1 << (tag - 0xd9));
        else
            Fail(fmt::format("expected a string, found 0x{:02x}", tag));
        const auto text = Bytes(length);
        return std::string(reinterpret_cast<const char*>(text.data()), text.size());
    }

    // Skips one whole value of any kind.
    void Skip(int depth = 0) {
        // Each container level adds one to the depth, so a long run of nested one-element arrays
        // ends in an exception and does not exhaust the stack.
        if (depth > MaxSkipDepth)
            Fail("values nested too deeply");
        const std::uint8_t tag = Take();
        // These tags are whole values in a single byte: small positive and negative integers, nil,
        // false and true.
        if (tag <= 0x7f || tag >= 0xe0 || tag == 0xc0 || tag == 0xc2 || tag == 0xc3)
            return;
        // A map of n pairs is skipped as 2n values, so 0x82 skips four.
        if (tag >= 0x80 && tag <= 0x8f)
            return SkipMany(2ull * (tag & 0x0f), depth);
        if (tag >= 0x90 && tag <= 0x9f)
            return SkipMany(tag & 0x0f, depth);
        if (tag >= 0xa0 && tag <= 0xbf)
            return void(Bytes(tag & 0x1f));
        switch (tag) {
        case 0xc4:
        case 0xd9:
            return void(Bytes(Big(1)));
        case 0xc5:
        case 0xda:
            return void(Bytes(Big(2)));
        case 0xc6:
        case 0xdb:
            return void(Bytes(Big(4)));
        // An extension value has a type byte between its length and its data; the length does not
        // count it, hence the added one.
        case 0xc7:
            return void(Bytes(Big(1) + 1));
        case 0xc8:
            return void(Bytes(Big(2) + 1));
        case 0xc9:
            return void(Bytes(Big(4) + 1));
        case 0xca:
        case 0xce:
        case 0xd2:
            return void(Bytes(4));
        case 0xcb:
        case 0xcf:
        case 0xd3:
            return void(Bytes(8));
        case 0xcc:
        case 0xd0:
            return void(Bytes(1));
        case 0xcd:
        case 0xd1:
        // The fixed extension sizes 1, 2, 4, 8 and 16 also carry a type byte, which makes them 2,
        // 3, 5, 9 and 17 bytes after the tag.
        case 0xd4:
            return void(Bytes(2));
        case 0xd5:
            return void(Bytes(3));
        case 0xd6:
            return void(Bytes(5));
        case 0xd7:
            return void(Bytes(9));
        case 0xd8:
            return void(Bytes(17));
        case 0xdc:
            return SkipMany(Big(2), depth);
        case 0xdd:
            return SkipMany(Big(4), depth);
        case 0xde:
            return SkipMany(2 * Big(2), depth);
        case 0xdf:
            // Big returns 64 bits, so doubling even the largest 32-bit pair count cannot wrap
            // before Counted checks it.
            return SkipMany(2 * Big(4), depth);
        default:
            Fail(fmt::format("unknown MessagePack byte 0x{:02x}", tag));
        }
    }

    // Being noreturn, it lets callers go on without a return value. The position reported is that
    // of the cursor, which for a wrong tag taken with Take is one past the tag.
    [[noreturn]] void Fail(const std::string& what) const {
        throw MasterDecodeError(fmt::format("Bad stage data at byte {}: {}", _pos, what));
    }

private:
    std::uint8_t Peek() const {
        if (_pos >= _bytes.size())
            Fail("data ends inside a value");
        return _bytes[_pos];
    }
    std::uint8_t Take() {
        const std::uint8_t byte = Peek();
        ++_pos;
        return byte;
    }
    std::span<const std::uint8_t> Bytes(std::uint64_t count) {
        // Compares with what is left and does not add count to _pos, since that sum could wrap for
        // a huge count. The subtraction cannot wrap while _pos stays within the input.
        if (count > _bytes.size() - _pos)
            Fail("data ends inside a value");
        const auto bytes = _bytes.subspan(_pos, count);
        _pos += count;
        return bytes;
    }
    // Joins the next bytes with the highest first, as MessagePack stores numbers: 0x01 0x02 gives
    // 258. The size must not exceed 8, or the leading bytes would be shifted out.
    std::uint64_t Big(int size) {
        std::uint64_t value = 0;
        for (std::uint8_t byte : Bytes(static_cast<std::uint64_t>(size)))
            value = (value << 8) | byte;
        return value;
    }
    // Every element takes at least one byte, so a count beyond what is left cannot be true.
    std::uint32_t Counted(std::uint64_t count) {
        if (count > _bytes.size() - _pos)
            Fail(fmt::format("array of {} elements in {} bytes", count, _bytes.size() - _pos));
        return static_cast<std::uint32_t>(count);
    }
    void SkipMany(std::uint64_t count, int depth) {
        for (std::uint64_t i = 0, n = Counted(count); i < n; ++i)
            Skip(depth + 1);
    }
    // Expects the tag to be consumed already and reads only the bytes behind it.
    std::int64_t Integer(std::uint8_t tag) {
        if (tag <= 0x7f)
            return tag;
        // The tag itself is the value in two's complement: 0xff is -1 and 0xe0 is -32.
        if (tag >= 0xe0)
            return static_cast<std::int8_t>(tag);
        switch (tag) {
        case 0xcc:
            return static_cast<std::int64_t>(Big(1));
        case 0xcd:
            return static_cast<std::int64_t>(Big(2));
        case 0xce:
            return static_cast<std::int64_t>(Big(4));
        case 0xcf: {
            const std::uint64_t value = Big(8);
            // A value too large for int64 is held at the maximum and does not turn negative, so
            // Int still refuses it as out of range.
            return value > static_cast<std::uint64_t>(INT64_MAX) ? INT64_MAX : static_cast<std::int64_t>(value);
        }
        case 0xd0:
            // The cast to the narrow signed type restores the sign: 0xd0 0xfe reads 254 from Big
            // and becomes -2. The 16-bit and 32-bit cases do the same.
            return static_cast<std::int8_t>(Big(1));
        case 0xd1:
            return static_cast<std::int16_t>(Big(2));
        case 0xd2:
            return static_cast<std::int32_t>(Big(4));
        case 0xd3:
            return static_cast<std::int64_t>(Big(8));
        default:
            // Both callers have just taken the tag, so one step back makes the error name the
            // position of the tag.
            --_pos;
            Fail(fmt::format("expected an integer, found 0x{:02x}", tag));
        }
    }

    std::span<const std::uint8_t> _bytes;
    std::size_t _pos = 0;
};

// Reads an array into a record: element k goes to field k when `field` knows it, anything else is skipped.
template <typename T, typename Field>
T ReadFields(Reader& in, Field field) {
    // The record starts with its member defaults, which is what a shorter array leaves in place.
    // The field callback must consume exactly one value when it returns true and none when it
    // returns false; otherwise every later element would be read from the wrong place.
    T record{};
    const std::uint32_t count = in.ArrayHeader();
    for (std::uint32_t k = 0; k < count; ++k)
        if (!field(record, k))
            in.Skip();
    return record;
}

// Components arrive as x, y, z. A fourth element is refused here and so skipped by ReadFields.
glm::vec3 ReadVector(Reader& in) {
    return ReadFields<glm::vec3>(in, [&in](glm::vec3& v, std::uint32_t k) {
        if (k > 2)
            return false;
        v[static_cast<int>(k)] = in.Float();
        return true;
    });
}

// Has no general definition, so a new record type needs its own specialization. The language wants
// each one declared before code that instantiates it, which is why inner records stand above the
// records that hold them.
template <typename T>
T Read(Reader& in);

// Nil gives an absent list and 0x90 a present but empty one. Items go straight to Read, so a nil
// item fails there as something other than an array.
template <typename T>
MasterList<T> ReadList(Reader& in) {
    if (in.TryNil())
        return std::nullopt;
    const std::uint32_t count = in.ArrayHeader();
    std::vector<T> items;
    // The count is only known to fit the input's bytes; a record is far larger than a byte, so grow as they arrive.
    items.reserve(std::min<std::uint32_t>(count, 64));
    for (std::uint32_t i = 0; i < count; ++i)
        items.push_back(Read<T>(in));
    return items;
}

// A record inside a list or a top-level record: nil has no place to go.
template <typename T>
T ReadPresent(Reader& in) {
    if (in.TryNil())
        in.Fail("nil where a record is required");
    return Read<T>(in);
}

void ReadInto(Reader& in, std::int32_t& value) { value = in.Int(); }
void ReadInto(Reader& in, float& value) { value = in.Float(); }
void ReadInto(Reader& in, bool& value) { value = in.Bool(); }
void ReadInto(Reader& in, Direction& value) { value = static_cast<Direction>(in.Int()); }
void ReadInto(Reader& in, glm::vec3& value) { value = ReadVector(in); }
// An exact non-template match wins over the optional template below, so strings go through String
// and not through Read.
void ReadInto(Reader& in, std::optional<std::string>& value) { value = in.String(); }
// Chosen over the plain optional form for lists because it is the more specialized template.
template <typename T>
void ReadInto(Reader& in, MasterList<T>& value) {
    value = ReadList<T>(in);
}
// A stored nil clears the field, while an element missing from the array never gets here and
// leaves the default.
template <typename T>
void ReadInto(Reader& in, std::optional<T>& value) {
    value = in.TryNil() ? std::nullopt : std::optional<T>(Read<T>(in));
}

// Element k of a record's array goes to the k-th field, in the order WriteArray writes them; false past the last.
template <typename... Fields>
bool ReadFieldAt(Reader& in, std::uint32_t k, Fields&... fields) {
    std::uint32_t index = 0;
    // The fold tries the fields from left to right and stops at the first match. For k = 2 and the
    // fields I, J, Name, the index passes 0 and 1, matches at 2 and reads Name only. With no match
    // nothing is consumed, and ReadFields skips the element.
    return ((k == index++ ? (ReadInto(in, fields), true) : false) || ...);
}

// The argument order is the file format. Swapping two fields of the same type here still compiles
// but reads each into the other.
template <>
BlockCellMaster Read(Reader& in) {
    return ReadFields<BlockCellMaster>(in, [&in](BlockCellMaster& c, std::uint32_t k) {
        return ReadFieldAt(in, k, c.I, c.J, c.Up, c.Right, c.Down, c.Left, c.Diagonal, c.Round);
    });
}

template <>
PropsMaster Read(Reader& in) {
    return ReadFields<PropsMaster>(in, [&in](PropsMaster& p, std::uint32_t k) {
        return ReadFieldAt(in, k, p.I, p.J, p.Name, p.Rotation, p.Position);
    });
}

template <>
EntranceMaster Read(Reader& in) {
    return ReadFields<EntranceMaster>(
        in, [&in](EntranceMaster& e, std::uint32_t k) { return ReadFieldAt(in, k, e.I, e.J, e.Direction); });
}

template <>
BlockNameMaster Read(Reader& in) {
    return ReadFields<BlockNameMaster>(in, [&in](BlockNameMaster& n, std::uint32_t k) {
        return ReadFieldAt(in, k, n.Name, n.Position, n.Rotation, n.Width, n.Height);
    });
}

template <>
GimmickMaster Read(Reader& in) {
    return ReadFields<GimmickMaster>(
        in, [&in](GimmickMaster& g, std::uint32_t k) { return ReadFieldAt(in, k, g.Type, g.Param, g.Position); });
}

template <>
BlockMaster Read(Reader& in) {
    return ReadFields<BlockMaster>(in, [&in](BlockMaster& b, std::uint32_t k) {
        return ReadFieldAt(in, k, b.Cells, b.Props, b.BlockName, b.Gimmicks);
    });
}

template <>
GridLockCellMaster Read(Reader& in) {
    return ReadFields<GridLockCellMaster>(in, [&in](GridLockCellMaster& c, std::uint32_t k) {
        return ReadFieldAt(in, k, c.I, c.J, c.Up, c.Right, c.Down, c.Left);
    });
}

// Cells has no default list, so an array with no elements leaves it absent, unlike the lists of a
// block, which start out empty.
template <>
GridLockMaster Read(Reader& in) {
    return ReadFields<GridLockMaster>(
        in, [&in](GridLockMaster& g, std::uint32_t k) { return ReadFieldAt(in, k, g.Cells, g.Count, g.Position); });
}

// An array that ends after three elements leaves the remaining lists empty, while a nil in one of
// those places makes that list absent.
template <>
LevelMaster Read(Reader& in) {
    return ReadFields<LevelMaster>(in, [&in](LevelMaster& l, std::uint32_t k) {
        return ReadFieldAt(in, k, l.Blocks, l.OtherProps, l.Entrances, l.FakeBlocks, l.EntranceInsideLs,
                           l.EntranceInsideRs, l.GridLocks);
    });
}

template <>
MyHouseBlockMaster Read(Reader& in) {
    return ReadFields<MyHouseBlockMaster>(
        in, [&in](MyHouseBlockMaster& m, std::uint32_t k) { return ReadFieldAt(in, k, m.Cells, m.Props, m.ID); });
}

template <typename T>
T Decode(std::span<const std::uint8_t> bytes) {
    Reader in(bytes);
    return ReadPresent<T>(in);
}

using Packer = msgpack::packer<msgpack::sbuffer>;

// Lists and optional records nest both ways, so every form is declared before any is defined.
template <typename T>
void Write(Packer& out, const std::optional<T>& value);
template <typename T>
void Write(Packer& out, const std::vector<T>& items);
// The templates below look up Write where they are defined, and argument-dependent lookup does not
// search this unnamed namespace. A new record type used in a list or an optional therefore needs
// its Write declared above them.
void Write(Packer& out, const GridLockMaster& g);
void Write(Packer& out, const BlockMaster& b);

// The declared type of a field picks the overload and with it the bytes: a field changed from an
// integer to a float is written in another form.
void Write(Packer& out, std::int32_t value) { out.pack_int32(value); }
void Write(Packer& out, float value) { out.pack_float(value); }
void Write(Packer& out, bool value) { value ? out.pack_true() : out.pack_false(); }
void Write(Packer& out, Direction value) { out.pack_int32(static_cast<std::int32_t>(value)); }
void Write(Packer& out, const glm::vec3& v) {
    out.pack_array(3);
    Write(out, v.x);
    Write(out, v.y);
    Write(out, v.z);
}
// Absent text becomes nil and empty text a string of length zero, so String can tell them apart
// again. The header must announce exactly the number of bytes that the body adds.
void Write(Packer& out, const std::optional<std::string>& text) {
    if (!text)
        return void(out.pack_nil());
    out.pack_str(static_cast<std::uint32_t>(text->size()));
    out.pack_str_body(text->data(), static_cast<std::uint32_t>(text->size()));
}

// Declared here for the record writers below and defined after the last Write, so that its body
// can find every overload.
template <typename... Fields>
void WriteArray(Packer& out, const Fields&... fields);

void Write(Packer& out, const BlockCellMaster& c) {
    WriteArray(out, c.I, c.J, c.Up, c.Right, c.Down, c.Left, c.Diagonal, c.Round);
}
void Write(Packer& out, const PropsMaster& p) { WriteArray(out, p.I, p.J, p.Name, p.Rotation, p.Position); }
void Write(Packer& out, const EntranceMaster& e) { WriteArray(out, e.I, e.J, e.Direction); }
void Write(Packer& out, const BlockNameMaster& n) {
    WriteArray(out, n.Name, n.Position, n.Rotation, n.Width, n.Height);
}
void Write(Packer& out, const GimmickMaster& g) { WriteArray(out, g.Type, g.Param, g.Position); }
void Write(Packer& out, const GridLockCellMaster& c) { WriteArray(out, c.I, c.J, c.Up, c.Right, c.Down, c.Left); }

template <typename T>
void Write(Packer& out, const std::optional<T>& value) {
    if (!value)
        return void(out.pack_nil());
    Write(out, *value);
}

// The header has to come first with the exact count; an empty list is the single byte 0x90.
template <typename T>
void Write(Packer& out, const std::vector<T>& items) {
    out.pack_array(static_cast<std::uint32_t>(items.size()));
    for (const T& item : items)
        Write(out, item);
}

void Write(Packer& out, const GridLockMaster& g) { WriteArray(out, g.Cells, g.Count, g.Position); }
void Write(Packer& out, const BlockMaster& b) { WriteArray(out, b.Cells, b.Props, b.BlockName, b.Gimmicks); }

template <typename... Fields>
void WriteArray(Packer& out, const Fields&... fields) {
    // The array length is the number of arguments, so it cannot drift from the fields written: a
    // PropsMaster with five gives 0x95. The comma fold keeps them in argument order.
    out.pack_array(sizeof...(Fields));
    (Write(out, fields), ...);
}

template <typename T>
std::vector<std::uint8_t> EncodeRecord(const T& record) {
    msgpack::sbuffer buffer;
    Packer out(buffer);
    Write(out, record);
    // The buffer frees its memory on leaving the function, so the bytes are copied into the
    // returned vector.
    const auto* data = reinterpret_cast<const std::uint8_t*>(buffer.data());
    return {data, data + buffer.size()};
}

} // namespace

LevelMaster DecodeLevelMaster(std::span<const std::uint8_t> bytes) { return Decode<LevelMaster>(bytes); }
MyHouseBlockMaster DecodeMyHouseBlockMaster(std::span<const std::uint8_t> bytes) {
    return Decode<MyHouseBlockMaster>(bytes);
}
BlockCellMaster DecodeBlockCellMaster(std::span<const std::uint8_t> bytes) { return Decode<BlockCellMaster>(bytes); }
GridLockMaster DecodeGridLockMaster(std::span<const std::uint8_t> bytes) { return Decode<GridLockMaster>(bytes); }
BlockMaster DecodeBlockMaster(std::span<const std::uint8_t> bytes) { return Decode<BlockMaster>(bytes); }
EntranceMaster DecodeEntranceMaster(std::span<const std::uint8_t> bytes) { return Decode<EntranceMaster>(bytes); }
PropsMaster DecodePropsMaster(std::span<const std::uint8_t> bytes) { return Decode<PropsMaster>(bytes); }

// Names the fields here because LevelMaster has no Write overload of its own. The order has to
// match the Read specialization of LevelMaster, and a list that is absent or empty keeps that
// difference when read back.
std::vector<std::uint8_t> Encode(const LevelMaster& l) {
    msgpack::sbuffer buffer;
    Packer out(buffer);
    WriteArray(out, l.Blocks, l.OtherProps, l.Entrances, l.FakeBlocks, l.EntranceInsideLs, l.EntranceInsideRs,
               l.GridLocks);
    const auto* data = reinterpret_cast<const std::uint8_t*>(buffer.data());
    return {data, data + buffer.size()};
}

std::vector<std::uint8_t> Encode(const MyHouseBlockMaster& m) {
    msgpack::sbuffer buffer;
    Packer out(buffer);
    WriteArray(out, m.Cells, m.Props, m.ID);
    const auto* data = reinterpret_cast<const std::uint8_t*>(buffer.data());
    return {data, data + buffer.size()};
}

std::vector<std::uint8_t> Encode(const BlockCellMaster& record) { return EncodeRecord(record); }

} // namespace Game::Master
