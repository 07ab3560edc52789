// The sample catalogue is one a user can trust: every section code holds the
// kind the program draws and prints for it, every code the wizard and the
// pickers produce has its row, every size is positive, element designations
// name the cross-section of their series, and no fan delivers more air power
// than its motor takes in.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "catalogue/WizardSections.h"
#include "channel/HeaterStages.h"
#include "core/shell/SampleTable.h"
#include "platform/CatalogueFiles.h"
#include "platform/CatalogueScan.h"

namespace qo {
namespace {

using test::SampleTable;

// Every row of a table, fields by ordinal.
void EachRow(const char* db, const char* table, const std::function<void(const Recordset&)>& onRow)
{
    auto rs = SampleTable(db, table);
    ASSERT_TRUE(rs) << db << " " << table;
    ScanAll(rs.get(), RowCounter::Bits16, onRow);
}

int IntField(const Recordset& r, int f) { return static_cast<int>(FieldNumber(r, f)); }

// The catalogue group of each section code: the kind that the drawing, the
// data sheets and the section properties give the code.
const std::map<int, int> kSectionalGroups{
    {1, 1},   {2, 1},   {3, 2},   {4, 2},   {5, 9},   {6, 9},   {7, 2},   {8, 3},   {9, 3},   {10, 4},  {11, 4},
    {12, 5},  {13, 6},  {14, 6},  {15, 7},  {16, 10}, {17, 10}, {18, 9},  {19, 10}, {20, 10}, {23, 2},  {24, 12},
    {25, 12}, {26, 13}, {27, 9},  {28, 13}, {29, 11}, {30, 11}, {31, 11}, {32, 14}, {33, 14}, {34, 14}, {35, 14},
    {38, 10}, {40, 10}, {41, 7},  {42, 15}, {43, 15}, {44, 15}, {45, 16}, {46, 17}, {47, 17}, {53, 9},
    {54, 15}, {55, 15}, {56, 15}, {57, 6},  {58, 2},  {59, 2},  {60, 12}, {62, 18}};
const std::map<int, int> kCompactGroups{
    {1, 1},   {3, 2},   {10, 4},  {11, 4},  {12, 5},  {13, 6},  {14, 6},  {15, 7},  {18, 9},  {19, 10}, {20, 10},
    {24, 12}, {40, 10}, {41, 7},  {42, 15}, {44, 15}, {48, 5},  {49, 2},  {50, 2},  {51, 2},  {52, 2},  {53, 9},
    {54, 15}, {55, 15}, {57, 6},  {60, 12}, {63, 2},  {64, 2}};

TEST(SampleCatalogueSoundness, SectionCodesHoldTheirKinds)
{
    for (const auto& [db, groups] : {std::pair{"Qo", &kSectionalGroups}, std::pair{"JXO", &kCompactGroups}}) {
        std::set<int> seen;
        EachRow(db, "Секции", [&, db = db, groups = groups](const Recordset& r) {
            const int code = IntField(r, 9);
            if (IntField(r, 11) == 8) return; // elements looked up for their free area
            seen.insert(code);
            ASSERT_TRUE(groups->count(code)) << db << " code " << code << " " << FieldText(r, 2);
            EXPECT_EQ(IntField(r, 11), groups->at(code)) << db << " code " << code << " " << FieldText(r, 2) << " " << FieldText(r, 3);
        });
        for (const auto& [code, group] : *groups) EXPECT_TRUE(seen.count(code)) << db << " code " << code;
    }
}

TEST(SampleCatalogueSoundness, EverySectionAndElementRowHasAPositiveSize)
{
    for (const char* db : {"Qo", "JXO"})
        EachRow(db, "Секции", [db](const Recordset& r) {
            for (int f : {4, 5, 6}) EXPECT_GT(FieldNumber(r, f), 0) << db << " " << FieldText(r, 2) << " size " << IntField(r, 1) << " field " << f;
            EXPECT_GT(FieldNumber(r, 10), 0) << db << " " << FieldText(r, 2) << " size " << IntField(r, 1);
        });
    for (const char* db : {"VOV", "VIR"})
        EachRow(db, "Mass", [db](const Recordset& r) {
            if (IntField(r, 2) == 10 && IntField(r, 4) >= 30) return; // the block's part of its heater's designation
            EXPECT_GT(FieldNumber(r, 6), 0) << db << " " << FieldText(r, 1);
            EXPECT_GT(FieldNumber(r, 5), 0) << db << " " << FieldText(r, 1);
            if (std::string(db) == "VIR") {
                for (int f : {7, 8}) EXPECT_GT(FieldNumber(r, f), 0) << FieldText(r, 1) << " field " << f;
            }
        });
    // The dimensions the composition tables show for the series themselves.
    EachRow("VOV", "BJX", [](const Recordset& r) {
        for (int f : {9, 10, 12, 13, 14}) EXPECT_GT(FieldNumber(r, f), 0) << FieldText(r, 1) << " field " << f;
    });
    for (const char* table : {"VOV", "DIJ", "GZ"})
        EachRow("VOV", table, [](const Recordset& r) {
            for (int f : {12, 13, 19}) EXPECT_GT(FieldNumber(r, f), 0) << FieldText(r, 1) << " field " << f;
        });
    EachRow("VIR", "VIR", [](const Recordset& r) {
        for (int f : {8, 9, 10}) EXPECT_GT(FieldNumber(r, f), 0) << FieldText(r, 1) << " field " << f;
    });
    EachRow("COQ", "COQ", [](const Recordset& r) {
        for (int f : {11, 13, 14, 16}) EXPECT_GT(FieldNumber(r, f), 0) << FieldText(r, 1) << " field " << f;
    });
    EachRow("QJDY", "DY", [](const Recordset& r) {
        for (int f : {13, 14}) EXPECT_GT(FieldNumber(r, f), 0) << FieldText(r, 1) << " field " << f;
        EXPECT_GT(FieldNumber(r, 15) + FieldNumber(r, 16) + FieldNumber(r, 17), 0) << FieldText(r, 1) << " height";
    });
}

TEST(SampleCatalogueSoundness, EveryCodeTheWizardComposesIsThereAtEveryWizardSize)
{
    std::set<int> codes;
    for (int bits = 0; bits < 1 << 7; ++bits)
        for (FilterClass fc : {FilterClass::EU3, FilterClass::EU5, FilterClass::EU3and5}) {
            WizardChoices c;
            c.mixing = bits & 1;
            c.filter = bits & 2;
            c.heater = bits & 4;
            c.cooler = bits & 8;
            c.freonCooler = bits & 16;
            c.silencer = bits & 32;
            c.filterClass = fc;
            for (bool combined : {false, true})
                for (std::uint8_t code : WizardSectionCodes(c, combined, (bits & 64) != 0)) codes.insert(code);
        }
    std::set<std::pair<int, int>> rows;
    EachRow("Qo", "Секции", [&](const Recordset& r) { rows.insert({IntField(r, 9), IntField(r, 1)}); });
    for (int code : codes)
        for (int size : {6, 7, 8, 12, 20, 25}) EXPECT_TRUE(rows.count({code, size})) << "code " << code << " size " << size;
    // The wizard's filter class 5 is the EU-5 filter section, its silencer after code 1 the silencer section.
    EXPECT_TRUE(codes.count(7));
    EXPECT_TRUE(codes.count(15));
}

// One element row of a duct-line catalogue.
struct Element {
    std::string designation;
    double mass = 0, length = 0, width = 0, height = 0;
};
using Elements = std::map<std::tuple<int, int, int>, Element>;

Elements ElementsOf(const char* db)
{
    Elements e;
    EachRow(db, "Mass", [&](const Recordset& r) {
        e[{IntField(r, 2), IntField(r, 3), IntField(r, 4)}] = {FieldText(r, 1), FieldNumber(r, 5), FieldNumber(r, 6), FieldNumber(r, 7), FieldNumber(r, 8)};
    });
    return e;
}

// The (code, variant) entries the composition table reads for the elements a
// line of the family can hold at one size.
std::vector<std::pair<int, int>> ListedEntries(bool round, bool monoblock, int size)
{
    std::vector<std::pair<int, int>> entries;
    if (round) {
        entries = {{1, 1}, {2, 3}, {3, 30}, {6, 1}, {6, 2}, {13, 1}};
    } else {
        entries = {{2, 1}, {2, 2}, {2, 3}, {3, 30}, {3, 31}, {4, 1}, {4, 2}, {6, 1}, {11, 1}, {11, 2}};
        if (monoblock) {
            entries.push_back({10, 1});
        } else {
            for (std::pair<int, int> e : {std::pair{1, 1}, {7, 1}, {9, 1}}) entries.push_back(e);
        }
    }
    // Every electric heater stage the selection can choose at this size.
    const UnitFamily family = round ? UnitFamily::RoundLine : monoblock ? UnitFamily::Monoblock : UnitFamily::RectangularLine;
    std::set<int> stages;
    for (float kW = 0.1f; kW <= 60; kW += 0.1f) {
        if (const auto stage = SmallestSufficientStage(family, size, kW)) stages.insert(stage->variant);
    }
    for (int v : stages) entries.push_back({3, v});
    return entries;
}

// The size index of each row of a series table and the cross-section its name gives ("40-20", "100").
std::map<int, std::string> SeriesSizes(const char* db, const char* table, int sizeField)
{
    std::map<int, std::string> sizes;
    int row = 0;
    EachRow(db, table, [&](const Recordset& r) {
        ++row;
        const int size = sizeField < 0 ? row : IntField(r, sizeField);
        const std::string name = FieldText(r, 1);
        const auto blank = name.find(' ');
        sizes[size] = blank == std::string::npos ? name : name.substr(blank + 1, name.find(' ', blank + 1) - blank - 1);
    });
    return sizes;
}

TEST(SampleCatalogueSoundness, EveryElementALineCanHoldIsThereAndNamesItsCrossSection)
{
    struct Line {
        const char* db;
        const char* series;
        int sizeField; // -1: the row is the size
        bool round, monoblock, namesCrossSection;
    };
    const Line lines[] = {{"VOV", "VOV", 9, false, false, true},   {"VOV", "DIJ", 9, false, false, true},
                          {"VOV", "GZ", 9, false, false, true},    {"VIR", "VIR", -1, true, false, true},
                          {"VOV", "BJX", -1, false, true, false}};
    for (const Line& line : lines) {
        const Elements elements = ElementsOf(line.db);
        std::map<int, std::string> sizes = SeriesSizes(line.db, line.series, line.sizeField);
        if (line.monoblock) {
            // Rows 1..4 are size index 6, 5..6 size 7, 7..8 size 8, 9..10 size 9.
            std::map<int, std::string> bySize;
            for (const auto& [row, name] : sizes) bySize[row <= 4 ? 6 : row <= 6 ? 7 : row <= 8 ? 8 : 9] = name;
            sizes = bySize;
        }
        for (const auto& [size, side] : sizes)
            for (const auto& [code, variant] : ListedEntries(line.round, line.monoblock, size)) {
                SCOPED_TRACE(std::string(line.series) + " size " + std::to_string(size) + " code " + std::to_string(code) +
                             " variant " + std::to_string(variant));
                const auto e = elements.find({code, size, variant});
                ASSERT_NE(e, elements.end());
                EXPECT_FALSE(e->second.designation.empty());
                EXPECT_GT(e->second.length, 0);
                EXPECT_GT(e->second.mass, 0);
                if (line.round) {
                    EXPECT_GT(e->second.width, 0);
                    EXPECT_GT(e->second.height, 0);
                }
                if (line.namesCrossSection) {
                    EXPECT_NE(e->second.designation.find(side), std::string::npos) << e->second.designation;
                }
            }
    }
}

// Air power in W of a flow in m3/h against a pressure in Pa.
double AirPower(double flow, double pressure) { return flow / 3600 * pressure; }

double Polynomial(const Recordset& r, int first, int count, double x, bool descending)
{
    return descending ? DescendingRowPolynomial(r, first, count, x) : RowPolynomial(r, first, count, x);
}

// Along the fan curve up to the largest flow: input power in W above the air
// power, and the air power at most 80 % of it.
void ExpectInputAboveAirPower(const std::string& fan, double lmax, const std::function<double(double)>& pressure,
                              const std::function<double(double)>& inputW)
{
    ASSERT_GT(lmax, 0) << fan;
    for (double q = lmax / 40; q <= lmax; q += lmax / 40) {
        const double p = pressure(q);
        if (p <= 0) break;
        const double air = AirPower(q, p);
        EXPECT_GT(inputW(q), air) << fan << " at " << q << " m3/h";
        EXPECT_LE(air, 0.8 * inputW(q)) << fan << " at " << q << " m3/h";
    }
}

TEST(SampleCatalogueSoundness, EveryFanTakesInMorePowerThanItsAirCarries)
{
    // Duct lines: the curve table follows the series row by row.
    struct Curves {
        const char* db;
        const char* series;
        const char* curves;
        int pressureFirst, pressureCount, powerFirst;
        double powerScale; // to W
    };
    for (const Curves& c : {Curves{"VOV", "VOV", "Fan", 2, 7, 9, 1}, Curves{"VOV", "DIJ", "FanDIJ", 2, 7, 9, 1000},
                            Curves{"VOV", "GZ", "FanDIJ", 2, 7, 9, 1000}, Curves{"VIR", "VIR", "Fan", 2, 4, 6, 1}}) {
        auto series = SampleTable(c.db, c.series);
        auto curves = SampleTable(c.db, c.curves);
        ASSERT_TRUE(series && curves) << c.series;
        for (int row = 1; row <= series->RecordCount(); ++row) {
            MoveToRow(series.get(), row);
            MoveToRow(curves.get(), row);
            const Recordset& curve = *curves;
            ExpectInputAboveAirPower(
                FieldText(*series, 1), FieldNumber(*series, 2),
                [&](double q) { return Polynomial(curve, c.pressureFirst, c.pressureCount, q, true); },
                [&](double q) { return c.powerScale * Polynomial(curve, c.powerFirst, 3, q, true); });
        }
    }
    // Monoblock, mini supply units and roof fans: the power of the model in kW against its fan's curve.
    struct Models {
        const char* db;
        const char* series;
        const char* curves;
        bool curveByField2; // the curve row is field 2, else the series row
        int lmaxField;
        std::function<double(const Recordset&)> inputKW;
    };
    const Models models[] = {
        {"VOV", "BJX", "FanBJX", false, 2, [](const Recordset& r) { return FieldNumber(r, 5); }},
        {"COQ", "COQ", "FanCOQ", true, 4, [](const Recordset& r) { return FieldNumber(r, 7) - FieldNumber(r, 3); }},
        {"QJDY", "DY", "FanDY", true, 3, [](const Recordset& r) { return FieldNumber(r, 8); }}};
    for (const Models& m : models) {
        auto series = SampleTable(m.db, m.series);
        auto curves = SampleTable(m.db, m.curves);
        ASSERT_TRUE(series && curves) << m.series;
        for (int row = 1; row <= series->RecordCount(); ++row) {
            MoveToRow(series.get(), row);
            ASSERT_TRUE(MoveToRow(curves.get(), m.curveByField2 ? IntField(*series, 2) : row)) << FieldText(*series, 1);
            const double input = 1000 * m.inputKW(*series);
            ExpectInputAboveAirPower(
                FieldText(*series, 1), FieldNumber(*series, m.lmaxField),
                [&](double q) { return Polynomial(*curves, 2, 7, q, true); }, [input](double) { return input; });
        }
    }
    // Compact plug fans (models 24 on): their second polynomial is the shaft power in W, ascending powers.
    auto compactFans = SampleTable("JXO", "Fan");
    int model = 0;
    EachRow("JXO", "JXO", [&](const Recordset& r) {
        if (++model < 24) return;
        ASSERT_TRUE(MoveToRow(compactFans.get(), IntField(r, 3))) << FieldText(r, 1);
        const Recordset& fan = *compactFans;
        ExpectInputAboveAirPower(
            FieldText(r, 1), FieldNumber(fan, 3), [&](double q) { return Polynomial(fan, 6, 7, q, false); },
            [&](double q) { return Polynomial(fan, 14, 5, q, false); });
    });
    EXPECT_GE(model, 31); // the plug fans of the eight sizes
    // Sectional wheels: efficiency in % below 80 wherever the selections evaluate it.
    EachRow("Qo", "Fans", [](const Recordset& r) {
        const double lmax = FieldNumber(r, 2);
        for (double q = 0; q <= 1.2 * lmax + 16; q += lmax / 50) EXPECT_LE(Polynomial(r, 11, 5, q, false), 80) << FieldText(r, 1) << " " << q;
    });
}

} // namespace
} // namespace qo
