// Every catalogue column the program reads has its bound: a sweep of every
// family's runs (each drive method, the belt drive, two tiers, every duct
// shape), their redrawn windows and acoustic results records each (file,
// table, column) read, and each must be in the list of bounds.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <tuple>

#include "acoustics/Acoustic.h"
#include "channel/DuctComposition.h"
#include "core/channel/ChannelFixture.h"
#include "core/run/CompactUnits.h"
#include "core/run/SampleUnits.h"
#include "platform/CatalogueBounds.h"
#include "platform/CatalogueScan.h"
#include "platform/CatalogueVerdict.h"
#include "run/CatalogueCheck.h"
#include "run/RunDriver.h"
#include "shell/MainLayout.h"

namespace qo {
namespace {

using ReadColumn = std::tuple<std::string, std::string, int>;

class ColumnsRead : public FieldReadRecorder {
public:
    ColumnsRead() { SetFieldReadRecorder(this); }
    ~ColumnsRead() override { SetFieldReadRecorder(nullptr); }
    ColumnsRead(const ColumnsRead&) = delete;
    ColumnsRead& operator=(const ColumnsRead&) = delete;
    void Read(const std::string& file, const std::string& table, int column) override
    {
        columns.emplace(file, table, column);
        files.insert(file);
    }
    std::set<ReadColumn> columns;
    std::set<std::string> files; // since the last run began
};

ColumnsRead* recorder = nullptr;

// Runs the unit and shows what a user then looks at: the drawing and chart
// the main window redraws and the acoustic results. The files read meanwhile
// are among those the run checks first.
void RunAndShow(Model& m, Prompt& prompt)
{
    recorder->files.clear();
    mnuRun_Click(m, prompt);
    RedrawFamily(m, 1);
    mnuAcoustic_Click(m);
    std::set<std::string> checked;
    for (const std::string& name : FilesTheRunReads(m)) checked.insert(name + ".db");
    for (const std::string& file : recorder->files)
        EXPECT_TRUE(checked.count(file)) << file << " in family " << int(m.unit.UnitType);
}

void SweepSectional()
{
    for (int edition : {0, 4, 5})
    for (int method : {0, 1, 2, 3}) {
        ScriptedPrompt prompt;
        Model m;
        m.unit.AppPath = QO_CATALOGUE_DIR;
        m.view.settings.Combo2 = edition;
        m.unit.OfficeIdx = static_cast<std::uint8_t>(edition);
        StartProg(m);
        mnuU_Click(m, prompt, 0);
        test::ApplyWizardUnit(m, prompt, "10000", "300");
        test::AddExhaustTier(m, "10000", "300");
        if (method == 3) test::ChooseBeltDrive(m, "630Z");
        m.view.props.Combo2.List.resize(4);
        m.view.props.Combo2.ListIndex = method;
        RunAndShow(m, prompt);
    }
}

void SweepCompact()
{
    // Every fan section, the plug fan (57) among them, whose sound is kept
    // with the rectangular line's.
    for (int fan : {13, 14, 1, 57}) {
        Model m = test::CompactUnit({{3, 0, 0}, {10, 0, 1}, {12, 0, 2}, {fan, 0, 3}});
        ScriptedPrompt prompt;
        RunAndShow(m, prompt);
    }
}

void SweepDuctLines()
{
    const std::pair<int, int> families[] = {{1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}, {4, 0}, {6, 0}, {7, 1}, {7, 2}};
    for (int edition : {0, 5})
    for (const auto& [entry, shape] : families) {
        ScriptedPrompt prompt;
        Model m;
        m.unit.AppPath = QO_CATALOGUE_DIR;
        m.view.settings.Combo1 = shape;
        m.view.settings.Combo2 = edition;
        m.unit.OfficeIdx = static_cast<std::uint8_t>(edition);
        StartProg(m);
        mnuU_Click(m, prompt, entry);
        test::FakeChannelWindows windows(m, prompt);
        windows.pick = [](Model& mm) {
            for (int kind : {kDamperKind, kFilterKind, kHeaterKind, kSilencerKind}) frmElem_SetCheck1(mm, kind, 1, true);
        };
        if (entry == 3 || entry == 6 || entry == 7) AddDuctElem(m, prompt, windows);
        RunAndShow(m, prompt);
    }
}

TEST(CatalogueCoverage, EveryColumnReadHasItsBound)
{
    ColumnsRead read;
    recorder = &read;
    SweepSectional();
    SweepCompact();
    SweepDuctLines();
    std::ostringstream unbounded;
    for (const auto& [file, table, column] : read.columns)
        if (!FindColumnBound(file, table, column)) unbounded << file << " \"" << table << "\" f" << column << "\n";
    EXPECT_EQ(unbounded.str(), "");
    EXPECT_GT(read.columns.size(), 100u); // the sweep reached the catalogue
}

// The sample catalogue is whole: its pages, its schema, its keys and every
// listed column's values.
TEST(CatalogueCoverage, TheSampleCatalogueKeepsToEveryBound)
{
    std::set<std::string> files;
    for (const TableBounds& t : CatalogueTableBounds()) files.insert(t.file);
    for (const std::string& file : files) {
        const CatalogueVerdict verdict = CheckedCatalogue(QO_CATALOGUE_DIR, file.substr(0, file.size() - 3));
        EXPECT_EQ(verdict.state, CatalogueState::Whole) << file;
        EXPECT_EQ(verdict.fault, CataloguePlace{}) << file << " \"" << verdict.fault.table << "\" row " << verdict.fault.row
                                                   << " f" << verdict.fault.column;
    }
}

} // namespace
} // namespace qo
