// A project file's section list is the unit as it was saved, in its air
// path's order, which its unit name repeats. A file an earlier version saved
// after its layout had left the sections overlapping (the fan section grown
// by a run, a section placed before the one it follows) opens in the order
// of its list, laid out side by side, runs and saves as that unit; a file
// whose list no layout can keep is refused, naming the file. Never a unit
// other than the one saved.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/support/CatalogueAdding.h"
#include "core/support/FakeProjectWindows.h"
#include "core/support/TempFolder.h"
#include "core/shell/LoaderFixture.h"
#include "inputs/MainInputs.h"
#include "model/SectionCodes.h"
#include "platform/AtomicFile.h"
#include "project/ProjectFile.h"
#include "project/ProjectSave.h"
#include "run/RunDriver.h"
#include "shell/ProjectOpen.h"
#include "unit/AirFlowEntry.h"
#include "unit/UnsavedChanges.h"

namespace qo {
namespace {

constexpr int kBagFilterF4 = 4, kWaterHeaterN1 = 12, kSilencerH1 = 15;

// The codes of the unit's positions, in list order.
std::vector<int> CodesOf(const Model& m)
{
    std::vector<int> codes;
    for (int i = 1; i <= m.sections.NSec; ++i) codes.push_back(m.sections.SecType[static_cast<std::size_t>(i)]);
    return codes;
}

std::vector<int> CodesOf(const SectionalBlock& b)
{
    std::vector<int> codes;
    for (int i = 1; i <= b.NSec; ++i) codes.push_back(b.SecType[static_cast<std::size_t>(i)]);
    return codes;
}

class ListedSectionOrder : public test::LoaderTest {
protected:
    std::string Save(const std::string& name)
    {
        m.view.info.Text3.clear(); // no note to ask about on opening
        windows.saveAs = folder.File(name);
        mnuSave_Click(m, prompt, windows);
        return WithExtension(folder.File(name), ".qop");
    }

    ProjectData Read(const std::string& file)
    {
        std::string bytes;
        EXPECT_TRUE(ReadWholeFile(file, bytes));
        const DecodeResult read = DecodeProject(bytes, 0);
        EXPECT_EQ(read.status, DecodeStatus::Ok);
        return read.data;
    }

    // The project as a file of its own, as another version wrote it.
    std::string Write(const std::string& name, const ProjectData& d)
    {
        const std::string file = folder.File(name + ".qop");
        EXPECT_TRUE(WriteFileAtomically(file, EncodeProject(d, 0)).ok);
        return file;
    }

    void Open(const std::string& file)
    {
        ClearUnitChanged(m);
        prompt = ScriptedPrompt();
        windows.openPath = file;
        mnuOpen_Click(m, prompt, windows);
    }

    test::TempFolder folder;
    test::FakeProjectWindows windows;
};

// The default unit with a bag filter, a water heater and a silencer behind
// its fan, at 25000 m3/h and 600 Pa: the size check raises the unit to size
// 20 and the run gives the fan section 1625 mm. The earlier version laid
// out the lengthened fan section so that the silencer started 225 mm before
// the heater; its file's list and unit name keep the order V1, F4, N1, H1.
TEST_F(ListedSectionOrder, AFileWithOverlappingSectionsOpensInTheOrderOfItsList)
{
    ASSERT_EQ(mnuU_Click(m, prompt, 0), LoadResult::Ok);
    ASSERT_TRUE(test::AddFromCatalogue(m, {{CatalogueTreeId::Lower, test::CatalogueKey(kBagFilterF4)},
                                           {CatalogueTreeId::Lower, test::CatalogueKey(kWaterHeaterN1)},
                                           {CatalogueTreeId::Lower, test::CatalogueKey(kSilencerH1)}}));
    const std::vector<int> listed{section::kFan, kBagFilterF4, kWaterHeaterN1, kSilencerH1};
    ASSERT_EQ(CodesOf(m), listed);
    EnterAirFlow(m, 0, "25000");
    EnterFreePressure(m, 0, "600");
    prompt.answers = {PromptAnswer::Yes, PromptAnswer::Yes}; // the size check's question
    ASSERT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended) << testing::PrintToString(prompt.texts());
    ASSERT_EQ(m.run.CalcOk(), 1) << testing::PrintToString(prompt.texts());
    ASSERT_EQ(m.unit.SizeNo, 20);
    ASSERT_FLOAT_EQ(m.sections.SecL[1], 1625);

    ProjectData earlier = Read(Save("run"));
    ASSERT_EQ(CodesOf(earlier.sectional), listed);
    const std::string name = earlier.UnitName;
    ASSERT_TRUE(name.starts_with("DOZ20L/V1.1.") && name.ends_with("/F4/N1.2/H1")) << name;
    earlier.sectional.SecX1[4] = earlier.sectional.SecX1[3] - 225;
    const std::string file = Write("earlier", earlier);

    Open(file);
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{});
    EXPECT_EQ(CodesOf(m), listed);
    EXPECT_EQ(m.view.main.StatusBar1Panel[1], "Открыта установка: " + name);
    for (std::size_t i = 2; i <= 4; ++i) EXPECT_FLOAT_EQ(m.sections.SecX1[i], m.sections.SecX2[i - 1]) << "position " << i;

    // It runs as the unit saved, and is saved in its order.
    prompt = ScriptedPrompt();
    prompt.answers = {PromptAnswer::Yes, PromptAnswer::Yes};
    EXPECT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended) << testing::PrintToString(prompt.texts());
    EXPECT_EQ(m.run.CalcOk(), 1) << testing::PrintToString(prompt.texts());
    EXPECT_EQ(CodesOf(Read(Save("again")).sectional), listed);
}

struct Listed {
    int code, tier, shift;
    bool operator==(const Listed&) const = default;
    friend void PrintTo(const Listed& l, std::ostream* os) { *os << l.code << "/" << l.tier << "/" << l.shift; }
};

std::vector<Listed> ListOf(const Model& m)
{
    std::vector<Listed> list;
    for (std::size_t i = 1; i <= m.sections.NSec; ++i)
        list.push_back({m.sections.SecType[i], m.sections.SecTier[i], m.sections.SecShift[i]});
    return list;
}

// Every unit of sections on both tiers the catalogue window offers, with
// either exhaust direction, saved with its places scrambled as an earlier
// layout may have left them (all at one place; in reverse): each opens as
// the list it was saved with.
TEST_F(ListedSectionOrder, EveryTwoTierUnitOpensInTheOrderOfItsListWhateverItsPlaces)
{
    ASSERT_EQ(mnuU_Click(m, prompt, 0), LoadResult::Ok);
    std::vector<test::CatalogueEntry> units = test::OfferedSections(m, CatalogueTreeId::Both);
    units.push_back({CatalogueTreeId::Upper, test::CatalogueKey(kBagFilterF4), "F4 above"});
    ASSERT_GT(units.size(), 3u);
    std::size_t built = 0;
    for (const test::CatalogueEntry& unit : units)
        for (int direction : {0, 1}) {
            SCOPED_TRACE(unit.text + (direction == 0 ? ", exhaust along the supply" : ", exhaust against it"));
            ASSERT_EQ(mnuU_Click(m, prompt, 0), LoadResult::Ok);
            SetListIndex(m, "Combo1", direction);
            if (!test::AddAsTheUserDoes(m, unit.tree, unit.key)) continue;
            ++built;
            ASSERT_TRUE(test::AddFromCatalogue(m, {{CatalogueTreeId::Lower, test::CatalogueKey(kSilencerH1)}}));
            const std::vector<Listed> saved = ListOf(m);
            const ProjectData data = Read(Save("unit"));
            for (bool reversed : {false, true}) {
                SCOPED_TRACE(reversed ? "places in reverse" : "all at one place");
                ProjectData earlier = data;
                for (int i = 1; i <= earlier.sectional.NSec; ++i)
                    earlier.sectional.SecX1[static_cast<std::size_t>(i)] =
                        reversed ? data.sectional.SecX1[static_cast<std::size_t>(earlier.sectional.NSec + 1 - i)] : 0;
                Open(Write("earlier", earlier));
                EXPECT_EQ(prompt.texts(), std::vector<std::string>{});
                EXPECT_EQ(ListOf(m), saved);
            }
        }
    EXPECT_GE(built, 2 * (units.size() - 1));
}

// A two-tier unit without a section spanning both tiers lists its lower
// tier first: a list that puts an upper section first is kept by no layout.
TEST_F(ListedSectionOrder, AListNoLayoutKeepsIsRefusedNamingTheFile)
{
    ASSERT_EQ(mnuU_Click(m, prompt, 0), LoadResult::Ok);
    ASSERT_TRUE(test::AddFromCatalogue(m, {{CatalogueTreeId::Lower, test::CatalogueKey(kBagFilterF4)}}));
    ASSERT_TRUE(test::AddFromCatalogue(m, {{CatalogueTreeId::Upper, test::CatalogueKey(section::kFan)}}));
    ProjectData saved = Read(Save("two tiers"));
    SectionalBlock& b = saved.sectional;
    ASSERT_EQ(b.NSec, 3);
    ASSERT_EQ(b.SecTier[3], 1);
    std::swap(b.SecType[1], b.SecType[3]);
    std::swap(b.SecTier[1], b.SecTier[3]);
    std::swap(b.SecShift[1], b.SecShift[3]);
    std::swap(b.SecX1[1], b.SecX1[3]);
    const std::string file = Write("upper first", saved);

    ASSERT_EQ(mnuU_Click(m, prompt, 4), LoadResult::Ok); // another unit in the window
    const std::vector<int> before = CodesOf(m);
    Open(file);
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{
                                  "Ошибка при загрузке файла. (File error)\n" + file
                                  + ": порядок секций не определить: их места в файле не дают порядка их списка"});
    EXPECT_EQ(Family(m), UnitFamily::RoofFan);
    EXPECT_EQ(CodesOf(m), before);

    // The same list in its own order opens.
    std::swap(b.SecType[1], b.SecType[3]);
    std::swap(b.SecTier[1], b.SecTier[3]);
    std::swap(b.SecShift[1], b.SecShift[3]);
    std::swap(b.SecX1[1], b.SecX1[3]);
    Open(Write("lower first", saved));
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{});
    EXPECT_EQ(CodesOf(m), CodesOf(b));
}

} // namespace
} // namespace qo
