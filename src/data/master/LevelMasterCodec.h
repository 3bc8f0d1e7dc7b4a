#pragma once
// MessagePack of the stage records, byte for byte the editor's form: shortest integer and array headers, float 32,
// nil for absent. Reading takes any integer form that fits 32 bits, float 64 or integers for floats, skips extra
// array elements and leaves missing ones at their defaults. Anything else throws MasterDecodeError; the reader never
// reads past the input and refuses counts the input cannot hold before allocating for them.
#include "data/master/LevelMaster.h"

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace Game::Master {

class MasterDecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

LevelMaster DecodeLevelMaster(std::span<const std::uint8_t> bytes);
MyHouseBlockMaster DecodeMyHouseBlockMaster(std::span<const std::uint8_t> bytes);
// Single records, for the editor and for tests of the exact forms.
BlockCellMaster DecodeBlockCellMaster(std::span<const std::uint8_t> bytes);
GridLockMaster DecodeGridLockMaster(std::span<const std::uint8_t> bytes);
BlockMaster DecodeBlockMaster(std::span<const std::uint8_t> bytes);
EntranceMaster DecodeEntranceMaster(std::span<const std::uint8_t> bytes);
PropsMaster DecodePropsMaster(std::span<const std::uint8_t> bytes);

std::vector<std::uint8_t> Encode(const LevelMaster& record);
std::vector<std::uint8_t> Encode(const MyHouseBlockMaster& record);
std::vector<std::uint8_t> Encode(const BlockCellMaster& record);

} // namespace Game::Master
