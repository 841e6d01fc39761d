/*
 * Checks how comma-separated configuration text becomes typed objects through a table of field
 * names and members or setters. Records end at CR LF and fields at commas; what happens to a
 * record of the wrong length depends on the BadRow mode.
 */
#include "velmor/module/ConfigTable.h"

#include <gmock/gmock.h>

#include <cmath>

namespace velmor::model {
namespace {

struct Sample {
    static Table<Sample> table() {
        return {"Sample", {{"BaseId", &Sample::BaseId}, {"Rate", &Sample::Rate}, {"Name", &Sample::setName}}};
    }
    void setName(const std::string& text) { name = "<" + text + ">"; }

    int BaseId = 0;
    double Rate = 0;
    std::string name;
};

TEST(ConfigTable, ConvertsEachFieldToItsTypeAndKeepsTheLaterOfTwoIds) {
    // The lone LF stays inside the name. 7.9 is cut to 7, an empty number becomes 0, and "x"
    // becomes NaN in a double. Both 7s remain in the list, but the lookup by id finds the later.
    const auto rows = createObjectList<Sample>("7.9,2.5, a\nb\r\n-3,,\r\n7,x,last");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(std::tuple(rows[0]->BaseId, rows[0]->Rate, rows[0]->name), std::tuple(7, 2.5, "< a\nb>"));
    EXPECT_EQ(std::tuple(rows[1]->BaseId, rows[1]->Rate), std::tuple(-3, 0.0));
    EXPECT_TRUE(std::isnan(rows[2]->Rate));
    EXPECT_EQ(lookUp(byBaseId(rows), 7), rows[2]);
}

TEST(ConfigTable, ABadRowIsADataFaultNamingTheRecordAfterTheRowsBeforeIt) {
    // A final CR LF leaves an empty last row; an LF-only line end runs two rows into one.
    for (const std::string text : {"1,2,a\r\n", "1,2,a\r\n2,2,b\n3,2,c"}) {
        int delivered = 0;
        const auto count = [&](const Ref<Sample>&) { ++delivered; };
        EXPECT_THAT([&] { createObjectListCallBack<Sample>(text, count); },
                    testing::ThrowsMessage<DataFault>("[class Sample] 无法解析数据，配置表字段长度不一样"));
        // Each text has one good row before its bad one. The throwing pass delivers that row and
        // the skipping pass delivers it again, making 2.
        createObjectListCallBack<Sample>(text, count, BadRow::Skip);
        EXPECT_EQ(delivered, 2);
    }
}

}  // namespace
}  // namespace velmor::model
