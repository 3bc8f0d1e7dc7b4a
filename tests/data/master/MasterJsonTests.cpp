/*
 * Parses small JSON tables and checks the rows that come out. Members missing from a row take
 * empty or zero values, a wrong shape raises std::invalid_argument, and lookups by id give an
 * optional-like result that is empty when no row matches.
 */
#include "data/master/HouseMasterJson.h"
#include "data/master/LevelListMasterJson.h"

#include <gtest/gtest.h>

namespace {

using namespace Game::Master;

TEST(MasterJson, TablesReadWithAbsentMembersAtZero) {
    const auto list = LevelListMasterJson::Parse(
        R"({"Levels":[{"Stage":"a","Stages":["s1","s2"],"Times":[60,90],"IsHard":true},{"Stages":["s3"]}]})");
    ASSERT_EQ(list.Levels.size(), 2u);
    EXPECT_EQ(list.Levels[0].Stages, (std::vector<std::string>{"s1", "s2"}));
    EXPECT_TRUE(list.Levels[0].IsHard);
    EXPECT_TRUE(list.Levels[1].Times.empty());
    EXPECT_FALSE(list.Levels[1].IsHard);
    // The root must be an object and Levels a list; neither mistake is read as an empty table.
    EXPECT_THROW(LevelListMasterJson::Parse("[1]"), std::invalid_argument);
    EXPECT_THROW(LevelListMasterJson::Parse(R"({"Levels":3})"), std::invalid_argument);
}

TEST(MasterJson, LookupsReturnTheFirstRowWithTheId) {
    const auto rooms = MyHouseBlockMasterJson::Parse(
        R"({"Blocks":[{"BlockId":2,"Cost":10},{"BlockId":2,"Cost":20},{"BlockId":3,"BlockNameKey":"Kitchen"}]})");
    // Two rows share id 2, and the earlier one, with cost 10, has to win.
    EXPECT_EQ(rooms.GetBlockMasterById(2)->Cost, 10);
    EXPECT_EQ(rooms.GetBlockMasterById(3)->BlockNameKey, "Kitchen");
    EXPECT_FALSE(rooms.GetBlockMasterById(4));
    const auto property = PropertyMasterJson::Parse(
        R"({"Extensions":[{"PropertyId":101,"Neighbors":[1],"Coordinates":[{"I":1,"J":2}]},{"PropertyId":101}]})");
    EXPECT_EQ(property.GetExtensionMasterJsonById(101)->Coordinates.at(0).J, 2);
    const auto upgrades =
        UpgradeMasterJson::Parse(R"({"Blocks":[{"BlockId":1,"Contents":[{"UpgradeId":7,"PropName":"Sofa"}]}]})");
    EXPECT_EQ(upgrades.Blocks.at(0).Contents.at(0).PropName, "Sofa");
}

} // namespace
