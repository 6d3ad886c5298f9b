/*
 * Checks the conversion dialog against its table: a press trades one recipe's worth of fruit for
 * one item, and the badge counts the rows that can be made, not the items.
 */
#include "activities/ClaimJourney.h"
#include "data/tables/ConvertCenterData.h"

namespace brakkovar {
namespace {

using ConvertCenterTest = ClaimJourney;

TEST_F(ConvertCenterTest, EachPressMakesOneItemUntilTheFruitRunsShort) {
  const ConvertCenterData& table = ConvertCenterData::Instance();
  const int near = 2;
  const int last = table.DataRow;
  // One fruit short of three items. At a cost of 5 that is 14: two presses use 10, and the 4 left
  // are too few for a third.
  Save().SetItemNum(table.GetFruitItemType(near), 3 * table.GetMaterialCount(near) - 1);
  Save().SetItemNum(table.GetFruitItemType(last), table.GetMaterialCount(last));
  Start();
  EXPECT_EQ(BadgeOf("ConvertButton"), "2");

  game.Run("tap ConversionOnClick; wait 1; tap ConvertItem2/Ready/SureButton");
  EXPECT_EQ(Held(table.GetItemType(near)), 1);
  EXPECT_EQ(BadgeOf("ConvertButton"), "2");
  game.Run("tap ConvertItem2/Ready/SureButton; wait 1");
  EXPECT_EQ(Held(table.GetFruitItemType(near)), table.GetMaterialCount(near) - 1);
  EXPECT_EQ(TextOf("List/View/Top/Content/ConvertItem2/Owned/Count"), "x2");

  game.Run(fmt::format("press ConvertItem{}/Ready/SureButton; wait 1; key Return", last));
  EXPECT_EQ(Held(table.GetItemType(last)), 1);
  EXPECT_EQ(Held(table.GetFruitItemType(last)), 0);
  EXPECT_EQ(BadgeOf("ConvertButton"), "");
}

}  // namespace
}  // namespace brakkovar
