// Compact units under the shipped settings, run (F5) and each listed variant
// chosen in turn: the variant table and the unit each choice shows, pinned
// as a user sees them. The cases pin what the enumeration weighs: the
// losses of each unit size at each flow of the band, the elements' rows
// and stages where they change within it, the failure marks of an element
// at one size, the drops of the block A1 alone, the band's first and last
// flow, and the rule that only a speed-regulated fan runs at the entered
// flow. Every success shown keeps to the physics of a run (RangePhysics.h).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/run/CompactUnits.h"
#include "core/run/RangeWalk.h"
#include "model/SectionCodes.h"
#include "run/RunDriver.h"
#include "run/VariantChoice.h"

namespace qo {
namespace {
namespace variant_lists {

// Short names for the section codes, matching the designations the case descriptions use; kA1 is a
// single block that carries its own filter, heater and fan, so a unit of it alone still gets fan
// variants.
constexpr int kA1 = section::kFilterHeaterFan, kF3 = section::kFilterEU3, kC1 = section::kWaterCooler,
              kN1 = section::kHeater, kV1 = section::kFan;
// The filters with a built-in damper; the case descriptions call them F63 and F64.
constexpr int kF3Z = section::kFilterEU3Damper, kF4Z = section::kBagFilterEU3Damper;

// A listed variant: its designation and power as the table lists them, and
// the duty its choice shows: flow, fan pressure, loss, free pressure,
// throttling and power; whether the choice shows success (else an element
// problem).
struct ShownVariant {
    // `listed` is the variant's designation and its power column, joined by one space, as the
    // lambda below builds it. `duty` is the supply boxes of the main window after the choice, in
    // the fixed order L, P, loss, free, thr, N, each as shown, so the rounding of every box is
    // pinned too.
    std::string listed, duty;
    // True only when Label4 shows the success message; any other message, such as an element's
    // problem, is pinned as false. In the F3 C1 N1 V1 300/400 case, sizes 70-40 and up fail while
    // 40-20 to 60-30 succeed.
    bool success;
    // The defaulted comparison covers all three members, so the vector comparison in the test
    // fails on any changed text, flag, count or order of rows.
    bool operator==(const ShownVariant&) const = default;
    // Lets a failing comparison print each row readably; " | problem" is added only to rows
    // without success.
    friend void PrintTo(const ShownVariant& v, std::ostream* os) { *os << v.listed << " | " << v.duty << (v.success ? "" : " | problem"); }
};

// One unit to run: its sections, the entered flow and free pressure as typed, and the whole supply
// variant list expected, in table order.
struct ListCase {
    const char* what;
    std::vector<test::PlacedCompact> sections;
    const char *flow, *pressure;
    std::vector<ShownVariant> shown;
    // Printing only `what` makes a failure name the case by its description rather than by dumping
    // the expected rows.
    friend void PrintTo(const ListCase& c, std::ostream* os) { *os << c.what; }
};

// Each row reads as fan pressure equal to loss plus free pressure plus throttling, to the rounding
// of each box. For F3 V1 800/100, JXO 60-30 at motor speed gives 177 = 27 + 100 + 50, while a
// "(R)" row has thr 0 and runs at the entered flow (190 = 90 + 100). Rows of one size share a loss
// whichever fan they hold, as the two 60-30 rows at 1500 m3/h (loss 68 each) show.
const ListCase kCases[] = {
    {"F3 V1 800/100: a fan's losses worked out at its own unit size: JXO 50-25 V1.KR250-4 at motor speed",
     {{kF3, 0, 0}, {kV1, 0, 1}}, "800", "100",
     {
          {"JXO 40-20 V1.KR200-2(R) 0.1", "L 800 P 190 loss 90 free 100 thr 0 N 0.06", true},
          {"JXO 50-25 V1.KR250-4(N) 0.1", "L 785 P 140 loss 44 free 96 thr 0 N 0.05", true},
          {"JXO 60-30 V1.KR280-4(N) 0.1", "L 801 P 177 loss 27 free 100 thr 50 N 0.07", true},
          {"JXO 70-40 V1.KR315-4(N) 0.1", "L 801 P 207 loss 15 free 100 thr 92 N 0.09", true},
          {"JXO 80-40 V1.KR355-4(R) 0.0", "L 800 P 112 loss 12 free 100 thr 0 N 0.05", true},
          {"JXO 80-50 V1.KR400-4(R) 0.0", "L 800 P 109 loss 9 free 100 thr 0 N 0.05", true},
          {"JXO 90-50 V1.KR450-4(R) 0.0", "L 800 P 108 loss 8 free 100 thr 0 N 0.05", true}}},
    {"F3 V1 1500/100: every size's losses its own",
     {{kF3, 0, 0}, {kV1, 0, 1}}, "1500", "100",
     {
          {"JXO 50-25 V1.KR225-2(N) 0.2", "L 1559 P 336 loss 128 free 108 thr 100 N 0.22", true},
          {"JXO 60-30 V1.KR250-2(R) 0.1", "L 1500 P 168 loss 68 free 100 thr 0 N 0.11", true},
          {"JXO 60-30 V1.KR280-4(R) 0.1", "L 1500 P 168 loss 68 free 100 thr 0 N 0.11", true},
          {"JXO 70-40 V1.KR315-4(N) 0.1", "L 1501 P 154 loss 35 free 100 thr 19 N 0.10", true},
          {"JXO 80-40 V1.KR355-4(N) 0.1", "L 1500 P 196 loss 27 free 100 thr 69 N 0.13", true},
          {"JXO 80-50 V1.KR400-4(N) 0.2", "L 1543 P 227 loss 21 free 106 thr 100 N 0.16", true},
          {"JXO 90-50 V1.KR450-4(R) 0.1", "L 1500 P 117 loss 17 free 100 thr 0 N 0.08", true},
          {"JXO 100-50 V1.KR500-4(R) 0.1", "L 1500 P 115 loss 15 free 100 thr 0 N 0.08", true},
          {"JXO 50-25 V1.KR225-2H(R) 0.1", "L 1500 P 221 loss 120 free 101 thr 0 N 0.14", true}}},
    {"F3 C1 N1 V1 300/400: an element failed at one size marks no other size's choice",
     {{kF3, 0, 0}, {kC1, 0, 1}, {kN1, 0, 2}, {kV1, 0, 3}}, "300", "400",
     {
          {"JXO 40-20 V1.KR200-2(N) 0.1", "L 300 P 479 loss 59 free 401 thr 19 N 0.12", true},
          {"JXO 50-25 V1.KR225-2(R) 0.1", "L 300 P 433 loss 33 free 400 thr 0 N 0.14", true},
          {"JXO 60-30 V1.KR250-2(R) 0.2", "L 300 P 421 loss 21 free 400 thr 0 N 0.16", true},
          {"JXO 70-40 V1.KR280-2(R) 0.2", "L 300 P 412 loss 12 free 400 thr 0 N 0.19", false},
          {"JXO 80-40 V1.KR315-2(R) 0.2", "L 300 P 410 loss 10 free 400 thr 0 N 0.20", false},
          {"JXO 100-50 V1.KR500-4(R) 0.3", "L 300 P 406 loss 6 free 400 thr 0 N 0.30", false},
          {"JXO 50-25 V1.KR225-2H(R) 0.1", "L 300 P 433 loss 33 free 400 thr 0 N 0.14", true},
          {"JXO 60-30 V1.KR250-2H(R) 0.2", "L 300 P 421 loss 21 free 400 thr 0 N 0.16", true},
          {"JXO 70-40 V1.KR280-2H(R) 0.2", "L 300 P 413 loss 12 free 401 thr 0 N 0.19", false}}},
    {"F3 N1 V1 4000/100: the heater's rows at the flows the band tries",
     {{kF3, 0, 0}, {kN1, 0, 1}, {kV1, 0, 2}}, "4000", "100",
     {
          {"JXO 80-40 V1.KR315-2(N) 0.7", "L 4001 P 404 loss 232 free 100 thr 72 N 0.74", true},
          {"JXO 80-50 V1.KR355-2(R) 0.4", "L 4000 P 221 loss 121 free 100 thr 0 N 0.43", true},
          {"JXO 90-50 V1.KR400-2(R) 0.4", "L 4000 P 201 loss 101 free 100 thr 0 N 0.38", true},
          {"JXO 100-50 V1.KR500-4(R) 0.3", "L 4000 P 187 loss 86 free 101 thr 0 N 0.30", true},
          {"JXO 70-40 V1.KR280-2H(N) 0.6", "L 3816 P 371 loss 280 free 91 thr 0 N 0.60", true},
          {"JXO 80-40 V1.KR315-2H(R) 0.5", "L 4000 P 272 loss 172 free 100 thr 0 N 0.46", true},
          {"JXO 80-50 V1.KR355-2H(R) 0.4", "L 4000 P 221 loss 121 free 100 thr 0 N 0.38", true}}},
    {"F3 N1 V1 3400/100: the heater's rows within the band where they change",
     {{kF3, 0, 0}, {kN1, 0, 1}, {kV1, 0, 2}}, "3400", "100",
     {
          {"JXO 70-40 V1.KR280-2(N) 0.5", "L 3401 P 326 loss 174 free 100 thr 52 N 0.49", true},
          {"JXO 80-40 V1.KR315-2(R) 0.4", "L 3400 P 233 loss 132 free 101 thr 0 N 0.37", true},
          {"JXO 80-50 V1.KR355-2(R) 0.3", "L 3400 P 195 loss 94 free 101 thr 0 N 0.31", true},
          {"JXO 90-50 V1.KR450-4(R) 0.3", "L 3400 P 179 loss 79 free 100 thr 0 N 0.27", true},
          {"JXO 100-50 V1.KR500-4(N) 0.2", "L 3240 P 154 loss 63 free 91 thr 0 N 0.20", true},
          {"JXO 70-40 V1.KR280-2H(N) 0.7", "L 3543 P 456 loss 248 free 108 thr 100 N 0.67", true},
          {"JXO 80-40 V1.KR315-2H(R) 0.3", "L 3400 P 233 loss 132 free 101 thr 0 N 0.33", true}}},
    {"A1 1500/100: the block A1 alone counts its own drops",
     {{kA1, 0, 0}}, "1500", "100",
     {
          {"JXO 50-25 A.3.KR225-2(N) 0.2", "L 1501 P 356 loss 198 free 101 thr 57 N 0.23", true},
          {"JXO 60-30 A.2.KR250-2(R) 0.1", "L 1500 P 172 loss 72 free 100 thr 0 N 0.11", true},
          {"JXO 60-30 A.2.KR280-4(R) 0.1", "L 1500 P 172 loss 72 free 100 thr 0 N 0.11", true},
          {"JXO 70-40 A.2.KR315-4(N) 0.1", "L 1501 P 154 loss 37 free 100 thr 17 N 0.10", true},
          {"JXO 80-40 A.2.KR355-4(N) 0.1", "L 1500 P 196 loss 33 free 100 thr 63 N 0.13", true},
          {"JXO 80-50 A.2.KR400-4(N) 0.2", "L 1522 P 229 loss 25 free 104 thr 100 N 0.16", true},
          {"JXO 90-50 A.2.KR450-4(R) 0.1", "L 1500 P 121 loss 21 free 100 thr 0 N 0.08", true},
          {"JXO 100-50 A.2.KR500-4(R) 0.1", "L 1500 P 118 loss 18 free 100 thr 0 N 0.08", true},
          {"JXO 50-25 A.3.KR225-2H(R) 0.2", "L 1500 P 299 loss 198 free 101 thr 0 N 0.18", true}}},
    {"A1 300/400: the block A1 alone counts its own drops",
     {{kA1, 0, 0}}, "300", "400",
     {
          {"JXO 40-20 A.2.KR200-2(N) 0.1", "L 300 P 479 loss 22 free 401 thr 56 N 0.12", true},
          {"JXO 50-25 A.2.KR225-2(R) 0.1", "L 300 P 412 loss 12 free 400 thr 0 N 0.13", true},
          {"JXO 60-30 A.2.KR250-2(R) 0.2", "L 300 P 407 loss 7 free 400 thr 0 N 0.16", true},
          {"JXO 70-40 A.2.KR280-2(R) 0.2", "L 300 P 404 loss 4 free 400 thr 0 N 0.18", true},
          {"JXO 80-40 A.2.KR315-2(R) 0.2", "L 300 P 404 loss 4 free 400 thr 0 N 0.20", true},
          {"JXO 100-50 A.2.KR500-4(R) 0.3", "L 300 P 402 loss 2 free 400 thr 0 N 0.29", true},
          {"JXO 50-25 A.2.KR225-2H(R) 0.1", "L 300 P 412 loss 12 free 400 thr 0 N 0.13", true},
          {"JXO 60-30 A.2.KR250-2H(R) 0.2", "L 300 P 407 loss 7 free 400 thr 0 N 0.16", true}}},
    {"F3 V1 2500/100: a fan at motor speed runs where the march takes it, not at the entered flow",
     {{kF3, 0, 0}, {kV1, 0, 1}}, "2500", "100",
     {
          {"JXO 60-30 V1.KR250-2(N) 0.4", "L 2500 P 313 loss 154 free 101 thr 58 N 0.34", true},
          {"JXO 70-40 V1.KR280-2(R) 0.2", "L 2500 P 175 loss 75 free 100 thr 0 N 0.20", true},
          {"JXO 80-40 V1.KR355-4(R) 0.2", "L 2500 P 157 loss 57 free 100 thr 0 N 0.17", true},
          {"JXO 80-50 V1.KR400-4(N) 0.2", "L 2500 P 145 loss 41 free 100 thr 4 N 0.16", true},
          {"JXO 90-50 V1.KR450-4(N) 0.2", "L 2501 P 178 loss 35 free 100 thr 43 N 0.19", true},
          {"JXO 100-50 V1.KR500-4(N) 0.2", "L 2501 P 215 loss 30 free 100 thr 85 N 0.22", true},
          {"JXO 60-30 V1.KR250-2H(R) 0.3", "L 2500 P 254 loss 154 free 100 thr 0 N 0.27", true},
          {"JXO 70-40 V1.KR280-2H(R) 0.2", "L 2500 P 175 loss 75 free 100 thr 0 N 0.18", true}}},
    {"F3 V1 590/400: the band's first flow a multiple of 5 m3/h within it, 565 for a foot of 560.5",
     {{kF3, 0, 0}, {kV1, 0, 1}}, "590", "400",
     {
          {"JXO 40-20 V1.KR200-2(R) 0.1", "L 590 P 456 loss 56 free 400 thr 0 N 0.14", true},
          {"JXO 50-25 V1.KR225-2(N) 0.2", "L 615 P 566 loss 31 free 435 thr 100 N 0.23", true},
          {"JXO 60-30 V1.KR250-2(R) 0.2", "L 590 P 418 loss 18 free 400 thr 0 N 0.18", true},
          {"JXO 70-40 V1.KR280-2(R) 0.2", "L 590 P 410 loss 10 free 400 thr 0 N 0.21", true},
          {"JXO 80-40 V1.KR315-2(R) 0.2", "L 590 P 408 loss 8 free 400 thr 0 N 0.22", true},
          {"JXO 100-50 V1.KR500-4(R) 0.3", "L 590 P 405 loss 5 free 400 thr 0 N 0.31", true},
          {"JXO 50-25 V1.KR225-2H(R) 0.2", "L 590 P 429 loss 29 free 400 thr 0 N 0.16", true},
          {"JXO 60-30 V1.KR250-2H(R) 0.2", "L 590 P 418 loss 18 free 400 thr 0 N 0.18", true},
          {"JXO 70-40 V1.KR280-2H(R) 0.2", "L 590 P 410 loss 10 free 400 thr 0 N 0.21", true}}},
    {"F63 V1 800/100: the band's flows from its foot",
     {{kF3Z, 0, 0}, {kV1, 0, 1}}, "800", "100",
     {
          {"JXO 40-20 V1.KR200-2(R) 0.1", "L 800 P 199 loss 99 free 100 thr 0 N 0.06", true},
          {"JXO 50-25 V1.KR250-4(N) 0.1", "L 775 P 141 loss 47 free 94 thr 0 N 0.05", true},
          {"JXO 60-30 V1.KR280-4(N) 0.1", "L 801 P 177 loss 29 free 100 thr 48 N 0.07", true},
          {"JXO 70-40 V1.KR315-4(N) 0.1", "L 801 P 207 loss 16 free 100 thr 91 N 0.09", true},
          {"JXO 80-40 V1.KR355-4(R) 0.0", "L 800 P 113 loss 13 free 100 thr 0 N 0.05", true},
          {"JXO 80-50 V1.KR400-4(R) 0.0", "L 800 P 110 loss 10 free 100 thr 0 N 0.05", true},
          {"JXO 90-50 V1.KR450-4(R) 0.0", "L 800 P 108 loss 8 free 100 thr 0 N 0.05", true}}},
    {"F64 N1 V1 800/400: the band's flows up to its top",
     {{kF4Z, 0, 0}, {kN1, 0, 1}, {kV1, 0, 2}}, "800", "400",
     {
          {"JXO 50-25 V1.KR225-2(N) 0.2", "L 801 P 536 loss 41 free 400 thr 95 N 0.24", true},
          {"JXO 60-30 V1.KR250-2(R) 0.2", "L 800 P 425 loss 24 free 401 thr 0 N 0.20", true},
          {"JXO 70-40 V1.KR280-2(R) 0.2", "L 800 P 413 loss 13 free 400 thr 0 N 0.22", true},
          {"JXO 80-40 V1.KR315-2(R) 0.2", "L 800 P 411 loss 11 free 400 thr 0 N 0.23", true},
          {"JXO 100-50 V1.KR500-4(R) 0.3", "L 800 P 406 loss 6 free 400 thr 0 N 0.33", true},
          {"JXO 50-25 V1.KR225-2H(R) 0.2", "L 800 P 441 loss 41 free 400 thr 0 N 0.18", true},
          {"JXO 60-30 V1.KR250-2H(R) 0.2", "L 800 P 425 loss 24 free 401 thr 0 N 0.20", true},
          {"JXO 70-40 V1.KR280-2H(R) 0.2", "L 800 P 414 loss 13 free 401 thr 0 N 0.22", true}}},
};

// No setup of its own: each instance builds a fresh Model from its ListCase, so the cases share no
// state.
class CompactVariantLists : public ::testing::TestWithParam<ListCase> {};

TEST_P(CompactVariantLists, ShowTheUnitsPinned)
{
    // The reference stays valid for the whole test, since kCases lives for the program.
    const ListCase& c = GetParam();
    // The shipped settings file sets the band and the allowed throttling, so every pinned number
    // depends on it; CompactUnit, without the file, would give other lists.
    Model m = test::ShippedCompactUnit(c.sections, c.flow, c.pressure);
    // Taken before the run but read only inside the callback: the reference names the supply table
    // member, which the run fills and which stays put while rows are chosen.
    const GridContents& table = m.sections.Tables.MSFlexGrid3[0];
    // Filled in table order, one entry per row chosen, so its order is the table's.
    std::vector<ShownVariant> shown;
    // Fails at once when F5 does not end with a table, such as a two-stream unit waiting for its
    // supply pick; a unit with no variants would pass here and fail only at the comparison, since
    // its table has just the header.
    ASSERT_TRUE(test::ForEachVariantChosen(m, [&](int row, const std::string& name) {
        const MainWindowState& w = m.view.main;
        // Success is told by the status message alone; the physics check below runs only for these
        // rows.
        const bool success = w.Label4 == "Расчёт выполнен успешно!";
        // Column 1 of the chosen row is the power the table lists, so the listed text joins
        // designation and power, e.g. "JXO 40-20 V1.KR200-2(R) 0.1".
        shown.push_back({name + " " + table.At(row, 1),
                         "L " + w.Text3[0].Text + " P " + w.Text2[0].Text + " loss " + w.Text9[0].Text + " free " +
                             w.Text10[0].Text + " thr " + w.Text12[0].Text + " N " + w.Text7[0].Text,
                         success});
        // A row shown with an element problem is pinned by its numbers only, with no physics
        // check, since it shows no successful run to hold to them.
        if (success) {
            // Any non-empty fault text names the rule of a run the shown success breaks; the
            // variant name tells which row.
            EXPECT_EQ(test::range::SuccessFault(m), "") << name;
        }
    }));
    // Compares the whole list at once, so an added, lost or reordered variant fails as surely as a
    // changed number.
    EXPECT_EQ(shown, c.shown);
}

// One test per entry of kCases; gtest names the instances by index, and the PrintTo of ListCase
// adds the description to a failure.
INSTANTIATE_TEST_SUITE_P(Shipped, CompactVariantLists, ::testing::ValuesIn(kCases));

} // namespace variant_lists
} // namespace
} // namespace qo
