// The row-walking rules every catalogue reader follows.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/support/TempCatalogue.h"
#include "platform/CatalogueBounds.h"
#include "platform/CatalogueFiles.h"
#include "platform/CatalogueScan.h"

namespace qo {
namespace {

// Each test gets its own built file "T" and its reader: an empty table, and a Coils table whose
// rows differ in exactly one key each. Rows 1 and 2 share size 12, model 'N1' and f8 = 2. Row 3
// differs only in f8. Row 4 holds its size as the text '12' and its model in lower case. Row 5 has
// Null keys. Row 1 also has a Null in f5.
class CatalogueScanTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        cat.Build("T", R"sql(
            CREATE TABLE Empty (f0 INTEGER, f1 TEXT);
            -- a coil table: size, model, five coefficients (one Null), rows
            CREATE TABLE Coils (f0 INTEGER, f1 INTEGER, f2 TEXT, f3 REAL, f4 REAL, f5 REAL, f6 REAL, f7 REAL, f8 INTEGER);
            INSERT INTO Coils VALUES (1, 12, 'N1', 0.1, 0.2, NULL, 0.4, 5.0, 2);
            INSERT INTO Coils VALUES (2, 12, 'N1', 9.1, 9.2, 9.3, 9.4, 9.5, 2);
            INSERT INTO Coils VALUES (3, 12, 'N1', 1.0, 1.0, 1.0, 1.0, 1.0, 3);
            INSERT INTO Coils VALUES (4, '12', 'n1', 7.0, 7.0, 7.0, 7.0, 7.0, 2);
            INSERT INTO Coils VALUES (5, NULL, NULL, 8.0, 8.0, 8.0, 8.0, 8.0, NULL);
        )sql");
        // If opening fails, the ASSERT stops SetUp with a fatal failure, and gtest then skips the
        // test body, so no test runs on a null `db`.
        db = OpenCatalogue(cat.path(), "T");
        ASSERT_TRUE(db);
    }

    test::TempCatalogue cat;
    std::shared_ptr<Database> db;
};

TEST_F(CatalogueScanTest, EmptyTableReadsNothingAndLeavesValues)
{
    auto rs = db->OpenRecordset("Empty");
    ASSERT_TRUE(rs);
    std::string value = "as before";
    // A key is a pair of column and wanted value. With no rows, ScanLast reports 0 matches and
    // never calls its reader, so `value` keeps what it held.
    EXPECT_EQ(ScanLast(rs.get(), RowCounter::Bits8, {{1, "x"}}, [&](const Recordset& r) { value = FieldText(r, 1); }), 0);
    // The predicate form of ScanFirst behaves the same: on an empty table it returns false without
    // reading.
    EXPECT_FALSE(ScanFirst(rs.get(), RowCounter::Bits16, [](const Recordset&) { return true; },
                           [&](const Recordset&) { value = "changed"; }));
    EXPECT_EQ(value, "as before");
    EXPECT_FALSE(MoveToRow(rs.get(), 1));
}

TEST_F(CatalogueScanTest, DuplicateKeysLastAndFirstMatch)
{
    auto rs = db->OpenRecordset("Coils");
    double last = 0, first = 0;
    // Rows 1 and 2 match all three keys, so the count is 2, and `last` ends with row 2's f3 (9.1).
    const int found = ScanLast(rs.get(), RowCounter::Bits16, {{1, 12}, {2, "N1"}, {8, 2}},
                               [&](const Recordset& r) { last = FieldNumber(r, 3); });
    EXPECT_EQ(found, 2); // rows 1 and 2; row 3 has other rows, row 4 another model text
    EXPECT_DOUBLE_EQ(last, 9.1);
    // ScanFirst stops at row 1, so `first` gets row 1's 0.1 rather than row 2's 9.1.
    EXPECT_TRUE(ScanFirst(rs.get(), RowCounter::Bits16, {{1, 12}, {2, "N1"}, {8, 2}},
                          [&](const Recordset& r) { first = FieldNumber(r, 3); }));
    EXPECT_DOUBLE_EQ(first, 0.1);
    EXPECT_DOUBLE_EQ(FieldNumber(*rs, 0), 1); // the reader stays on the matching row
}

TEST_F(CatalogueScanTest, KeysCompareNumbersAsNumbersAndTextsExactly)
{
    auto rs = db->OpenRecordset("Coils");
    std::vector<int> ids;
    // The number key 12.0 matches the integer 12 in rows 1 to 3 and the text '12' in row 4. Row
    // 5's Null does not match.
    ScanLast(rs.get(), RowCounter::Bits8, {{1, 12.0}}, [&](const Recordset& r) { ids.push_back(static_cast<int>(FieldNumber(r, 0))); });
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4})); // the text "12" counts as the number 12
    ids.clear();
    // A text key must match character for character, so "n1" finds row 4 and no other row.
    ScanLast(rs.get(), RowCounter::Bits8, {{2, "n1"}}, [&](const Recordset& r) { ids.push_back(static_cast<int>(FieldNumber(r, 0))); });
    EXPECT_EQ(ids, (std::vector<int>{4})); // exact text: case matters
}

TEST_F(CatalogueScanTest, NullKeyNeverMatchesNullValueReadsAsZero)
{
    auto rs = db->OpenRecordset("Coils");
    // Row 5's Null f8 is not taken for 0, and its Null f2 is not taken for the empty text, so both
    // scans count nothing.
    EXPECT_EQ(ScanLast(rs.get(), RowCounter::Bits8, {{8, 0}}, [](const Recordset&) {}), 0);
    EXPECT_EQ(ScanLast(rs.get(), RowCounter::Bits8, {{2, ""}}, [](const Recordset&) {}), 0);
    double c2 = -1;
    // Row 1 is the first 'N1' row; its Null f5 reads as 0 and overwrites the -1.
    ScanFirst(rs.get(), RowCounter::Bits16, {{2, "N1"}}, [&](const Recordset& r) { c2 = FieldNumber(r, 5); });
    EXPECT_DOUBLE_EQ(c2, 0);
}

TEST_F(CatalogueScanTest, MissingTableAndFileReadNothing)
{
    // A table that is not there yields a null reader, not an empty one.
    EXPECT_EQ(db->OpenRecordset("NoSuchTable"), nullptr);
    bool ran = false;
    // Every row-walker given a null reader returns its "nothing found" value and never calls the
    // callback.
    EXPECT_EQ(ScanLast(nullptr, RowCounter::Bits8, {{1, 1}}, [&](const Recordset&) { ran = true; }), 0);
    EXPECT_FALSE(ScanFirst(nullptr, RowCounter::Bits8, {{1, 1}}, [&](const Recordset&) { ran = true; }));
    EXPECT_FALSE(MoveToRow(nullptr, 1));
    EXPECT_FALSE(ran);
    EXPECT_EQ(OpenCatalogue(cat.path(), "Missing"), nullptr);
    // A file that exists but cannot be opened as a catalogue gives a null database, just as a
    // missing file does.
    cat.WriteBroken("Broken");
    EXPECT_EQ(OpenCatalogue(cat.path(), "Broken"), nullptr);
}

TEST_F(CatalogueScanTest, CounterWidthLimitsTheRowsWalked)
{
    // The 300 inserts are wrapped in one transaction.
    std::string sql = "BEGIN; CREATE TABLE Big (f0 INTEGER, f1 INTEGER);";
    for (int i = 1; i <= 300; ++i) sql += "INSERT INTO Big VALUES (" + std::to_string(i) + ", " + std::to_string(i) + ");";
    sql += "COMMIT;";
    cat.Build("B", sql);
    auto rs = OpenCatalogue(cat.path(), "B")->OpenRecordset("Big");
    // The 8-bit counter stops after 255 rows and the 16-bit one walks all 300. So with Bits8 the
    // key 256, held in row 256, is never reached, while 255 still is.
    EXPECT_EQ(CountedRows(*rs, RowCounter::Bits8), 255);
    EXPECT_EQ(CountedRows(*rs, RowCounter::Bits16), 300);
    EXPECT_EQ(ScanLast(rs.get(), RowCounter::Bits8, {{1, 256}}, [](const Recordset&) {}), 0);
    EXPECT_EQ(ScanLast(rs.get(), RowCounter::Bits8, {{1, 255}}, [](const Recordset&) {}), 1);
    EXPECT_EQ(ScanLast(rs.get(), RowCounter::Bits16, {{1, 300}}, [](const Recordset&) {}), 1);
}

// A number kept as text is what a numeric column holds; an empty field and
// a text that is no number are damage, found in any row the counter reaches
// and in any of the columns asked for.
std::vector<BoundColumn> Coefficients(std::initializer_list<int> columns)
{
    // Each listed column is bound to the Coefficient bound, so only "is it a finite number within
    // range" is checked.
    std::vector<BoundColumn> bound;
    for (int column : columns) bound.push_back({column, ValueBound::Coefficient});
    return bound;
}

TEST_F(CatalogueScanTest, ATextOrAnEmptyFieldWhereANumberBelongsIsDamage)
{
    auto coils = db->OpenRecordset("Coils");
    // Columns 3, 4, 6 and 7 hold numbers in every Coils row. Column 5 fails on row 1's Null, and
    // column 2 fails on the model texts. A missing table fails, while a table with no rows passes.
    EXPECT_TRUE(NumbersRead(coils.get(), RowCounter::Bits8, Coefficients({3, 4, 6, 7})));
    EXPECT_FALSE(NumbersRead(coils.get(), RowCounter::Bits8, Coefficients({3, 5}))); // a coefficient is Null
    EXPECT_FALSE(NumbersRead(coils.get(), RowCounter::Bits8, Coefficients({1, 2}))); // the model is a text
    EXPECT_FALSE(NumbersRead(db->OpenRecordset("Missing").get(), RowCounter::Bits8, Coefficients({1})));
    EXPECT_TRUE(NumbersRead(db->OpenRecordset("Empty").get(), RowCounter::Bits8, Coefficients({0})));
    // This rebuilds "T" with a Fans table. Row 2 keeps numbers as text, and row 3 has 'n/a' in f3.
    cat.Build("T", R"sql(
        CREATE TABLE Fans (f0 INTEGER, f1 TEXT, f2 INTEGER, f3 REAL);
        INSERT INTO Fans VALUES (1, '450Z', 9000, 1.5);
        INSERT INTO Fans VALUES (2, '500Z', '12000', '1,5');
        INSERT INTO Fans VALUES (3, '630Z', 18000, 'n/a');
    )sql");
    auto fans = OpenCatalogue(cat.path(), "T")->OpenRecordset("Fans");
    // Column 2 passes although row 2 holds '12000' as text. Adding column 3 fails because of row
    // 3's 'n/a'.
    EXPECT_TRUE(NumbersRead(fans.get(), RowCounter::Bits8, Coefficients({0, 2})));
    EXPECT_FALSE(NumbersRead(fans.get(), RowCounter::Bits8, Coefficients({2, 3})));
    // HoldsNumber accepts integers, reals and number texts, including " 12" with a leading space.
    // It refuses Null, the empty text and "abc".
    for (const auto& [value, number] : {std::pair{Variant(), false}, {Variant(std::int64_t{3}), true}, {Variant(2.5), true},
                                         {Variant(std::string(" 12")), true}, {Variant(std::string("")), false},
                                         {Variant(std::string("abc")), false}})
        EXPECT_EQ(HoldsNumber(value), number) << value.toText();
}

// A number no catalogue holds is damage: beyond single precision or not
// finite anywhere; negative where the column holds an amount; a largest flow
// or a speed that the walks could not pass, or none.
TEST(CatalogueBounds, ValuesBeyondTheirBoundAreRefused)
{
    struct Case {
        Variant value;
        ValueBound bound;
        bool fits;
    };
    // Coefficient fits in single precision, so -1e30 passes while 1e300, the text "1e39" and "inf"
    // fail. Amount refuses negatives, whether number or text, and Null. LargestFlow accepts
    // 16777215 but not one more, and not 0. Speed refuses 0 and 65536.
    const Case cases[] = {
        {Variant(-1e30), ValueBound::Coefficient, true},      {Variant(1e300), ValueBound::Coefficient, false},
        {Variant(std::string("1e39")), ValueBound::Coefficient, false},
        {Variant(std::string("inf")), ValueBound::Coefficient, false},
        {Variant(0.0), ValueBound::Amount, true},              {Variant(-0.5), ValueBound::Amount, false},
        {Variant(std::string("-3")), ValueBound::Amount, false}, {Variant(), ValueBound::Amount, false},
        {Variant(16777215.0), ValueBound::LargestFlow, true},  {Variant(16777216.0), ValueBound::LargestFlow, false},
        {Variant(0.0), ValueBound::LargestFlow, false},        {Variant(2950.0), ValueBound::Speed, true},
        {Variant(0.0), ValueBound::Speed, false},              {Variant(65536.0), ValueBound::Speed, false},
    };
    for (const Case& c : cases) EXPECT_EQ(FieldFits(c.value, c.bound), c.fits) << c.value.toText();
}

// A curve is checked from no flow up to its largest flow, where a pressure
// curve may end at zero; below zero or no number inside the range is damage.
TEST(CatalogueBounds, ACurveHoldsInsideItsFlowRange)
{
    // At the largest flow 1500 this curve falls to about zero (600 − 0.000266667·1500² ≈ −0.0008),
    // which a pressure curve may do.
    EXPECT_TRUE(CurveHoldsInFlowRange([](double L) { return 600 - 0.000266667 * L * L; }, 1500));
    // This curve falls below zero near 1225 and reaches −300 at 1500.
    EXPECT_FALSE(CurveHoldsInFlowRange([](double L) { return 600 - 0.0004 * L * L; }, 1500));
    // From a flow of 700 up the curve gives NaN, which counts as no number inside the range.
    EXPECT_FALSE(CurveHoldsInFlowRange([](double L) { return L < 700 ? 100.0 : std::nan(""); }, 1500));
    // A largest flow of 0 still checks the curve at zero flow, where −1 fails.
    EXPECT_FALSE(CurveHoldsInFlowRange([](double) { return -1.0; }, 0));
}

TEST_F(CatalogueScanTest, MoveToRowAddressesRowsByPosition)
{
    auto rs = db->OpenRecordset("Coils");
    // Positions count from 1: position 3 is the row with f0 = 3. Position 6 is past the fifth and
    // last row, and position 0 is before the first.
    ASSERT_TRUE(MoveToRow(rs.get(), 3));
    EXPECT_DOUBLE_EQ(FieldNumber(*rs, 0), 3);
    EXPECT_FALSE(MoveToRow(rs.get(), 6));
    EXPECT_FALSE(MoveToRow(rs.get(), 0));
}

} // namespace
} // namespace qo

namespace qo {
namespace {

TEST(CatalogueFieldNumber, NumberTextReadsAsItsNumber)
{
    // A number kept as text reads as that number whatever its form.
    const struct {
        const char* text;
        double value;
    } cases[] = {{"+5", 5}, {" 12", 12}, {"1,5", 1.5}, {"-2.5", -2.5}, {"1e3", 1000}, {"abc", 0}};
    for (const auto& c : cases) {
        auto rs = MakeMemoryRecordset({{Variant(std::string(c.text))}});
        EXPECT_DOUBLE_EQ(FieldNumber(*rs, 0), c.value) << c.text;
        EXPECT_DOUBLE_EQ(rs->Field(0).toDouble(), c.value) << c.text;
    }
}

} // namespace
} // namespace qo
