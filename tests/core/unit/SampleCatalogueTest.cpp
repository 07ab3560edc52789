// The sample section catalogue serves every code and unit size the unit
// operations and the section catalogue use.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "unit/DataCh.h"
#include "core/unit/UnitFixture.h"
#include "platform/Catalogue.h"
#include "unit/ElementComposition.h"
#include "unit/Layout.h"

namespace qo {
namespace {

// Unit sizes the sample catalogue must cover for every listed code.
constexpr int kSizes[] = {6, 7, 8, 12, 20, 25, 30, 35};

// Opens the sections table of Qo.db in QO_CATALOGUE_DIR. Returns null when the database does not
// open, which the tests' ASSERT_TRUE turns into a failure.
std::shared_ptr<Recordset> Sections()
{
    auto db = OpenDatabase(std::string(QO_CATALOGUE_DIR) + "/Qo.db");
    return db ? db->OpenRecordset("Секции") : nullptr;
}

// Rows are counted by (field 9, field 1), taken as (code, size). Each pair may occur only once,
// and every listed code must exist for every size in kSizes.
TEST(SampleSections, OneRowPerCodeAndSize)
{
    auto rs = Sections();
    ASSERT_TRUE(rs);
    std::map<std::pair<int, int>, int> rows;
    for (rs->MoveFirst(); !rs->EOF_(); rs->MoveNext())
        ++rows[{static_cast<int>(rs->Field(9).toDouble()), static_cast<int>(rs->Field(1).toDouble())}];
    for (const auto& [key, count] : rows) EXPECT_EQ(count, 1) << "code " << key.first << " size " << key.second;
    const int codes[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 23, 24,
                         25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 38, 40, 41, 42, 43, 44, 45, 46, 47, 53,
                         54, 55, 56, 57, 58, 59, 60, 62};
    for (int code : codes)
        for (int size : kSizes) EXPECT_EQ(rows.count({code, size}), 1u) << "code " << code << " size " << size;
}

// For every size, a four-section unit that is laid out and then run through DataCh must get names,
// lengths and positive element areas. AreaMin must lie within 0.05·size of 0.09·size, for example
// 1.08 ± 0.6 at size 12, and the Text11 total must exceed 300.
TEST(SampleSections, AUnitOfEverySizeGetsItsDimensionsAndFreeAreas)
{
    for (int size : kSizes) {
        SCOPED_TRACE(size);
        Model m;
        test::Compose(m, {{5, 0}, {32, 0}, {41, 0}, {13, 0}});
        m.catalogue.RsSec = Sections();
        m.unit.SizeNo = static_cast<std::uint8_t>(size);
        ReLayout(m);
        DataCh(m, Invalidation::UserChange);
        for (int i = 1; i <= 4; ++i) {
            EXPECT_FALSE(m.sections.SecName[i].empty()) << i;
            EXPECT_GT(m.sections.SecL[i], 0) << i;
        }
        EXPECT_EQ(m.sections.SecName[4], "V1");
        for (int i = 1; i <= 4; ++i)
            for (int j = 1; j <= m.sections.SecNElm[i]; ++j) EXPECT_GT(m.sections.ElmArea[i][j], 0) << m.sections.ElmName[i][j];
        EXPECT_NEAR(m.sections.AreaMin, 0.09f * static_cast<float>(size), 0.05f * static_cast<float>(size));
        EXPECT_GT(m.sections.AreaFan, 0);
        EXPECT_GT(std::stof(m.view.main.Text11.Text), 300);
    }
}

} // namespace
} // namespace qo
