/*
 * Pins the MessagePack form of level data in both directions: hand-written bytes are decoded and
 * compared with records, and records are encoded and compared with bytes. A record is an array in
 * which position alone names the field, so a changed field order or integer width shows up here.
 * The later tests shorten, lengthen, corrupt and randomly mutate such arrays, and bad input has to
 * end in MasterDecodeError.
 */
#include "data/master/LevelMasterCodec.h"

#include <gtest/gtest.h>
#include <random>

namespace {

using namespace Game::Master;
using Bytes = std::vector<std::uint8_t>;

// 0x97 opens a level of seven fields, 0x91 0x94 a list of one block with four fields, and 0x91
// 0x98 a list of one cell with eight. 0xc0 is the absent block name, 0x90 an empty list, and 0x93
// 0x00 0x00 0x03 the entrance, with Left stored as 3.
const Bytes OneCellStage = {0x97, 0x91, 0x94, 0x91, 0x98, 0x00, 0x00, 0x01, 0x01, 0x01, 0x01, 0x00, 0x00,
                            0x90, 0xc0, 0x90, 0x90, 0x91, 0x93, 0x00, 0x00, 0x03, 0x90, 0x90, 0x90, 0x90};

// Must stay the decoded twin of OneCellStage. Lists not set here keep their defaults, which encode
// as 0x90.
LevelMaster OneCellLevel() {
    LevelMaster level;
    BlockMaster block;
    block.Cells = std::vector{BlockCellMaster{.I = 0, .J = 0, .Up = 1, .Right = 1, .Down = 1, .Left = 1}};
    level.Blocks = std::vector{block};
    level.Entrances = std::vector{EntranceMaster{.I = 0, .J = 0, .Direction = Game::Direction::Left}};
    return level;
}

TEST(LevelMasterCodec, TheTwoExamplesAreReadAndWrittenExactly) {
    const BlockCellMaster cell{.I = 2, .J = 0, .Up = 1, .Right = 2, .Down = 0, .Left = 1};
    const Bytes cellBytes = {0x98, 0x02, 0x00, 0x01, 0x02, 0x00, 0x01, 0x00, 0x00};
    EXPECT_EQ(Encode(cell), cellBytes);
    EXPECT_EQ(DecodeBlockCellMaster(cellBytes), cell);

    EXPECT_EQ(Encode(OneCellLevel()), OneCellStage);
    EXPECT_EQ(DecodeLevelMaster(OneCellStage), OneCellLevel());
}

TEST(LevelMasterCodec, IntegersTakeTheirShortestFormAndAreReadInAnyThatFits) {
    EXPECT_EQ(Encode(BlockCellMaster{.I = 200})[1], 0xcc);
    EXPECT_EQ(Encode(BlockCellMaster{.I = 200})[2], 0xc8);
    EXPECT_EQ(Encode(BlockCellMaster{.I = -5})[1], 0xfb);
    EXPECT_EQ(Encode(BlockCellMaster{.I = -200})[1], 0xd1);
    struct Case {
        Bytes i;
        std::int32_t value;
    };
    for (const Case& c :
         {Case{{0x02}, 2}, Case{{0xcc, 0x02}, 2}, Case{{0xcd, 0x00, 0x02}, 2},
          Case{{0xcf, 0, 0, 0, 0, 0, 0, 0, 0x02}, 2}, Case{{0xd3, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xfe}, -2},
          Case{{0xd2, 0x80, 0, 0, 0}, INT32_MIN}, Case{{0xce, 0x7f, 0xff, 0xff, 0xff}, INT32_MAX}}) {
        // A one-element array sets only I, so each integer form is tested by itself.
        Bytes bytes = {0x91};
        bytes.insert(bytes.end(), c.i.begin(), c.i.end());
        EXPECT_EQ(DecodeBlockCellMaster(bytes).I, c.value);
    }
    // 0x80000000 is 2147483648, one above INT32_MAX, and the next value is -2147483649, one below
    // INT32_MIN. Both must raise instead of wrapping.
    EXPECT_THROW(DecodeBlockCellMaster(Bytes{0x91, 0xce, 0x80, 0, 0, 0}), MasterDecodeError);
    EXPECT_THROW(DecodeBlockCellMaster(Bytes{0x91, 0xd3, 0xff, 0xff, 0xff, 0xff, 0x7f, 0xff, 0xff, 0xff}),
                 MasterDecodeError);
}

TEST(LevelMasterCodec, ShortArraysKeepDefaultsLongOnesAreSkippedAndNilIsAbsent) {
    const LevelMaster empty = DecodeLevelMaster(Bytes{0x90});
    EXPECT_EQ(empty, LevelMaster{});
    // The default here is a present but empty list, whereas the Cells of a grid lock are absent by
    // default.
    EXPECT_TRUE(empty.GridLocks && empty.GridLocks->empty());
    const GridLockMaster lock = DecodeGridLockMaster(Bytes{0x90});
    EXPECT_FALSE(lock.Cells);
    EXPECT_EQ(lock.Count, 0);

    // Gimmicks is the fourth field. Left off the end it keeps its empty list, but an explicit nil,
    // as in nils below, makes it absent.
    const BlockMaster three = DecodeBlockMaster(Bytes{0x93, 0x90, 0x90, 0xc0});
    EXPECT_TRUE(three.Gimmicks && three.Gimmicks->empty());
    // A fifth element of any kind, nested included, is skipped.
    const BlockMaster five =
        DecodeBlockMaster(Bytes{0x95, 0x90, 0x90, 0xc0, 0x90, 0x92, 0x81, 0xa1, 'k', 0x91, 0xc3, 0xc0});
    EXPECT_EQ(five, BlockMaster{});
    const BlockMaster nils = DecodeBlockMaster(Bytes{0x94, 0x90, 0x90, 0xc0, 0xc0});
    EXPECT_FALSE(nils.BlockName);
    EXPECT_FALSE(nils.Gimmicks);

    // The number is taken over as read, 7 included, so decoding is no range check on a direction.
    EXPECT_EQ(DecodeEntranceMaster(Bytes{0x93, 0x00, 0x00, 0x03}).Direction, Game::Direction::Left);
    EXPECT_EQ(static_cast<int>(DecodeEntranceMaster(Bytes{0x93, 0x00, 0x00, 0x07}).Direction), 7);
}

TEST(LevelMasterCodec, PositionsAcceptFloatsOfBothWidthsAndIntegers) {
    // The position is the fifth field. Its three components are a float32 1.5, the integer 2 and a
    // float64 1.5.
    const Bytes asFloat32 = {0x95, 0,    0,    0xc0, 0, 0x93, 0xca, 0x3f, 0xc0, 0, 0,
                             0x02, 0xcb, 0x3f, 0xf8, 0, 0,    0,    0,    0,    0};
    const PropsMaster prop = DecodePropsMaster(asFloat32);
    EXPECT_EQ(prop.Position, glm::vec3(1.5f, 2.0f, 1.5f));
    const PropsMaster shortVector = DecodePropsMaster(Bytes{0x95, 0, 0, 0xa1, 'x', 0, 0x92, 0x01, 0x02});
    EXPECT_EQ(shortVector.Position, glm::vec3(1, 2, 0));
    EXPECT_EQ(shortVector.Name, "x");
    // A position is not optional, so nil raises, while a vector of two components leaves z at 0.
    EXPECT_THROW(DecodePropsMaster(Bytes{0x95, 0, 0, 0xc0, 0, 0xc0}), MasterDecodeError);
}

TEST(LevelMasterCodec, MalformedInputRaisesTheDecodingError) {
    const std::vector<Bytes> bad = {
        {},                                   // nothing
        {0x80},                               // a map where a record belongs
        {0xa1, 'x'},                          // a string
        {0x97, 0x91},                         // ends inside a value
        {0x91, 0xdd, 0xff, 0xff, 0xff, 0xff}, // a count the input cannot hold
        {0x91, 0xdc, 0xff, 0xff, 0x90},       // the same in the short form
        {0x96, 0, 0, 0x01},                   // a bool field holding an integer
        {0x97, 0x91, 0xc0},                   // nil as a block inside a list
        {0xc1},                               // a byte MessagePack never uses
    };
    for (const Bytes& bytes : bad) {
        EXPECT_THROW((void)DecodeLevelMaster(bytes), MasterDecodeError) << bytes.size() << " bytes";
    }
    // One lock field, one cell and six cell fields put 0x01 on a bool, and 1 is not accepted as
    // true.
    EXPECT_THROW(DecodeGridLockMaster(Bytes{0x91, 0x91, 0x96, 0, 0, 0x01}), MasterDecodeError);
}

TEST(LevelMasterCodec, SeededMutationsOfAStageDecodeOrRaise) {
    LevelMaster level = OneCellLevel();
    BlockMaster named = level.Blocks->front();
    named.BlockName = BlockNameMaster{.Name = "Kitchen", .Position = {1, 0, 2}, .Rotation = 90, .Width = 2};
    named.Gimmicks = std::vector{GimmickMaster{.Type = 4, .Param = 30, .Position = {0.5f, 0, 0.5f}}};
    level.FakeBlocks = std::vector{named};
    level.GridLocks = std::vector{GridLockMaster{.Cells = std::vector{GridLockCellMaster{.I = 1, .Up = true}}}};
    const Bytes valid = Encode(level);
    ASSERT_EQ(DecodeLevelMaster(valid), level);

    // The fixed seed repeats the same mutations on each run, so a failure can be reproduced.
    std::mt19937 random(20261229);
    int decoded = 0;
    for (int round = 0; round < 20000; ++round) {
        Bytes bytes = valid;
        const int edits = 1 + static_cast<int>(random() % 4);
        for (int e = 0; e < edits; ++e) {
            const std::size_t at = random() % bytes.size();
            switch (random() % 3) {
            case 0:
                bytes[at] = static_cast<std::uint8_t>(random());
                break;
            case 1:
                bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at));
                break;
            default:
                bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), static_cast<std::uint8_t>(random()));
            }
            if (bytes.empty())
                bytes.push_back(0x90);
        }
        // Only MasterDecodeError is caught, so an exception of another type fails the test.
        try {
            (void)DecodeLevelMaster(bytes);
            ++decoded;
        } catch (const MasterDecodeError&) {
        }
    }
    // If all mutations were refused, the path that decodes altered data would go untested.
    EXPECT_GT(decoded, 0);
}

} // namespace
