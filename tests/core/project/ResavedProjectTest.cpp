// A project opened, run and saved again without a change is the project it
// was: the same sections at the same places, the same bytes apart from the
// date of the save, however many times the user goes round.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "core/project/ProjectSteps.h"
#include "core/run/CompactUnits.h"
#include "core/support/CatalogueAdding.h"
#include "model/SectionCodes.h"
#include "unit/AirFlowEntry.h"

namespace qo {
namespace {

// Where the x starts of positions 1..20 lie in a sectional project.
constexpr std::size_t kSectionStarts = 710;
// Where the date of the save lies, and its width.
constexpr std::size_t kSaveDateAt = 16, kSaveDateWidth = 8;

float SectionStart(const std::string& file, int position)
{
    std::uint32_t bits = 0;
    for (std::size_t b = 0; b < 4; ++b)
        bits |= std::uint32_t{static_cast<std::uint8_t>(file[kSectionStarts + 4 * static_cast<std::size_t>(position - 1) + b])}
                << (8 * b);
    return std::bit_cast<float>(bits);
}

// The offsets at which two files of one size differ, the date of the save left out.
std::vector<std::size_t> ChangedOffsets(const std::string& a, const std::string& b)
{
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        if ((i < kSaveDateAt || i >= kSaveDateAt + kSaveDateWidth) && a[i] != b[i]) at.push_back(i);
    return at;
}

// The side mixing section SM1.
constexpr int kSideMixing = 53;

// Sections added to the sectional unit the program starts with (the fan V1),
// or a compact unit of a damper, a heater, a cooler and a fan.
struct AddedSections {
    const char* name;
    std::vector<int> codes;
    bool compact = false;
    friend void PrintTo(const AddedSections& a, std::ostream* os) { *os << a.name; }
};

// The unit as the program starts, the sections added from the catalogue, at
// 10000 m3/h; the compact unit at 3000 m3/h.
class ResavedProject : public ::testing::TestWithParam<AddedSections>, protected test::ProjectSteps {
protected:
    void SetUp() override
    {
        m.unit.AppPath = QO_CATALOGUE_DIR;
        StartProg(m);
        if (GetParam().compact) {
            ASSERT_EQ(mnuU_Click(m, prompt, 8), LoadResult::Ok);
            test::ComposeCompact(m, {{3, 0, 0}, {10, 0, 1}, {12, 0, 2}, {13, 0, 3}});
            return;
        }
        ASSERT_EQ(mnuU_Click(m, prompt, 0), LoadResult::Ok);
        for (int code : GetParam().codes) ASSERT_TRUE(test::AddFromCatalogue(m, {{CatalogueTreeId::Lower, test::CatalogueKey(code)}}));
        EnterAirFlow(m, 0, "10000");
    }

    Model m;
    ScriptedPrompt prompt;
};

TEST_P(ResavedProject, KeepsItsSectionsWhereTheyWereCycleAfterCycle)
{
    test::RunAsTheUserDoes(m);
    const std::string first = Save(m, "cycle0");
    ASSERT_EQ(first.size(), 2556u);
    for (int cycle = 1; cycle <= 3; ++cycle) {
        SCOPED_TRACE(cycle);
        m = OpenedInto(m, "cycle" + std::to_string(cycle - 1));
        test::RunAsTheUserDoes(m);
        const std::string last = Save(m, "cycle" + std::to_string(cycle));
        for (int p = 1; p <= m.sections.NSec; ++p) EXPECT_EQ(SectionStart(last, p), SectionStart(first, p)) << "position " << p;
        ASSERT_EQ(last.size(), first.size());
        EXPECT_EQ(ChangedOffsets(last, first), std::vector<std::size_t>{});
    }
}

INSTANTIATE_TEST_SUITE_P(Units, ResavedProject,
                         ::testing::Values(AddedSections{"SM1", {kSideMixing}}, AddedSections{"N1", {section::kHeater}},
                                           AddedSections{"N1AndSM1", {section::kHeater, kSideMixing}},
                                           AddedSections{"Compact", {}, true}),
                         [](const ::testing::TestParamInfo<AddedSections>& info) { return std::string(info.param.name); });

} // namespace
} // namespace qo
