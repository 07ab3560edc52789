// Every list entry a project file stores, at the edge of its list: the last
// entry opens and is shown, the first index beyond the list is refused,
// naming the field, and leaves the unit shown as it was.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "catalogue/WizardSections.h"
#include "core/shell/LoaderFixture.h"
#include "core/support/FakeProjectWindows.h"
#include "core/support/TempFolder.h"
#include "platform/AtomicFile.h"
#include "project/ProjectFile.h"
#include "project/ProjectSave.h"
#include "shell/ProjectOpen.h"
#include "treatment/ElementNumbering.h"
#include "model/SectionCodes.h"
#include "unit/Layout.h"
#include "unit/PositionRoles.h"
#include "unit/UnsavedChanges.h"

namespace qo {
namespace {

// One stored list index. field is the name the refusal message gives; family is the mnuU index
// loaded before saving; index returns a reference into the decoded data, so assigning through it
// edits that byte in place; list reads the combo that shows the value once opened. PrintTo makes
// gtest print the case name.
struct StoredList {
    const char* name;  // of the case
    const char* field; // the name the refusal gives it
    int family;
    std::function<std::uint8_t&(ProjectData&)> index;
    std::function<const ListState&(const Model&)> list; // the list that shows the entry
    friend void PrintTo(const StoredList& c, std::ostream* os) { *os << c.name; }
};

// A heater before the humidifier: both heating lists hold "Нет" and the heater.
const std::vector<std::uint8_t> kHeatedHumidifier = {section::kHeater, section::kHumidifier, section::kFan};

// Families 0, 8, 1 and 3 are covered; one field name, such as "Исполнение", serves more than one
// family. The heating cases read Opt[2][1] and Opt[2][2]: row 2 is the humidifier's position,
// which is why SavedUnit builds the heater-humidifier-fan unit for family 0.
const StoredList kStoredLists[] = {
    {"SectionalExhaustDirection", "Направление вытяжки", 0, [](ProjectData& d) -> std::uint8_t& { return d.sectional.Combo1; },
     [](const Model& m) -> const ListState& { return m.view.main.Combo1; }},
    {"SectionalServiceSide", "Сторона обслуживания", 0, [](ProjectData& d) -> std::uint8_t& { return d.sectional.Combo3; },
     [](const Model& m) -> const ListState& { return m.view.main.Combo3; }},
    {"SectionalUnitSize", "Типоразмер", 0, [](ProjectData& d) -> std::uint8_t& { return d.sectional.Combo2; },
     [](const Model& m) -> const ListState& { return m.view.main.Combo2; }},
    {"SectionalFanWheel", "Колесо вентилятора", 0, [](ProjectData& d) -> std::uint8_t& { return d.sectional.PropCombo1; },
     [](const Model& m) -> const ListState& { return m.view.props.Combo1; }},
    {"SectionalFirstHeating", "1-й подогрев", 0, [](ProjectData& d) -> std::uint8_t& { return d.elements.Opt[2][1]; },
     [](const Model& m) -> const ListState& { return m.view.props.Combo9; }},
    {"SectionalSecondHeating", "2-й подогрев", 0, [](ProjectData& d) -> std::uint8_t& { return d.elements.Opt[2][2]; },
     [](const Model& m) -> const ListState& { return m.view.props.Combo10; }},
    {"CompactExhaustDirection", "Направление вытяжки", 8, [](ProjectData& d) -> std::uint8_t& { return d.sectional.Combo1; },
     [](const Model& m) -> const ListState& { return m.view.main.Combo1; }},
    {"CompactServiceSide", "Сторона обслуживания", 8, [](ProjectData& d) -> std::uint8_t& { return d.sectional.Combo3; },
     [](const Model& m) -> const ListState& { return m.view.main.Combo3; }},
    {"MonoblockMounting", "Исполнение", 1, [](ProjectData& d) -> std::uint8_t& { return d.duct.Combo5; },
     [](const Model& m) -> const ListState& { return m.view.main.Combo5; }},
    {"LineMounting", "Исполнение", 3, [](ProjectData& d) -> std::uint8_t& { return d.duct.Combo5; },
     [](const Model& m) -> const ListState& { return m.view.main.Combo5; }},
    {"LineCounterFlanges", "Контрфланцы", 3, [](ProjectData& d) -> std::uint8_t& { return d.duct.Combo6; },
     [](const Model& m) -> const ListState& { return m.view.vov.c.Combo6; }},
    {"LineFlexibleInserts", "Мягкие вставки", 3, [](ProjectData& d) -> std::uint8_t& { return d.duct.Combo7; },
     [](const Model& m) -> const ListState& { return m.view.vov.c.Combo7; }},
};

// The model m and the prompt come from LoaderTest; folder and windows below are this fixture's
// own.
class StoredListBounds : public test::LoaderTest, public ::testing::WithParamInterface<StoredList> {
protected:
    // The family's unit saved and read back: the sectional unit with a heated
    // humidifier at position 2, another family's default unit.
    ProjectData SavedUnit(int family)
    {
        EXPECT_EQ(mnuU_Click(m, prompt, family), LoadResult::Ok);
        // Only family 0 gets the custom sections; numbering, layout and the recuperator step then
        // run in this order on them. PosHum 2 confirms the humidifier sits at the row the heating
        // cases edit.
        if (family == 0) {
            SetWizardSections(m, kHeatedHumidifier);
            ElmtNamCalc(m);
            ReLayout(m);
            chkRecup(m);
            EXPECT_EQ(m.sections.PosHum, 2);
        }
        m.view.info.Text3.clear();
        // The fake save dialog returns this path; the file is read back with the .qop extension
        // added.
        windows.saveAs = folder.File("bounds");
        mnuSave_Click(m, prompt, windows);
        std::string bytes;
        EXPECT_TRUE(ReadWholeFile(WithExtension(folder.File("bounds"), ".qop"), bytes));
        // Reading back gives typed fields, so cases change one index instead of raw bytes.
        const DecodeResult read = DecodeProject(bytes, 0);
        EXPECT_EQ(read.status, DecodeStatus::Ok);
        return read.data;
    }

    // Opens the project over a roof fan; the messages the open showed.
    std::vector<std::string> Open(const ProjectData& d)
    {
        const std::string path = folder.File("opened.qop");
        EXPECT_TRUE(WriteFileAtomically(path, EncodeProject(d, 0)).ok);
        // A roof fan (family 4) is loaded before each open, so a refused file shows as UnitType
        // still 4.
        EXPECT_EQ(mnuU_Click(m, prompt, 4), LoadResult::Ok);
        windows.openPath = path;
        // The unit is marked unchanged and old messages are dropped, so the returned texts hold
        // only what this open showed.
        ClearUnitChanged(m);
        prompt.shown.clear();
        prompt.answers = {PromptAnswer::No}; // a note is not shown
        mnuOpen_Click(m, prompt, windows);
        return prompt.texts();
    }

    test::TempFolder folder;
    test::FakeProjectWindows windows;
};

TEST_P(StoredListBounds, TheLastEntryOpensAndTheNextIsRefusedNamingTheField)
{
    const StoredList& c = GetParam();
    ProjectData d = SavedUnit(c.family);
    // The untouched file must open with no message; later messages then come from the edited index
    // alone.
    ASSERT_TRUE(Open(d).empty());
    // The size is that of the list shown for the opened unit, not of the roof fan's.
    const int size = static_cast<int>(c.list(m).List.size());
    ASSERT_GE(size, 1);

    // The last valid index is size - 1: a two-entry list stores 1, opens silently, shows ListIndex
    // 1 and the saved family. The byte holds at most 255.
    c.index(d) = static_cast<std::uint8_t>(size - 1);
    EXPECT_EQ(Open(d), std::vector<std::string>{});
    EXPECT_EQ(m.unit.UnitType, c.family);
    EXPECT_EQ(c.list(m).ListIndex, size - 1);

    // size itself is the first index past the list: a two-entry "Контрфланцы" list stores 2 and is
    // refused with "Поле \"Контрфланцы\", не принято: 2", leaving the roof fan shown.
    c.index(d) = static_cast<std::uint8_t>(size);
    EXPECT_EQ(Open(d), std::vector<std::string>{"Ошибка при загрузке файла. (File error)\nПоле \"" + std::string(c.field)
                                                + "\", не принято: " + std::to_string(size)});
    EXPECT_EQ(m.unit.UnitType, 4);
}

// Each instance is named by its case name.
INSTANTIATE_TEST_SUITE_P(EveryList, StoredListBounds, ::testing::ValuesIn(kStoredLists), [](const auto& info) {
    return std::string(info.param.name);
});

} // namespace
} // namespace qo
