// Every number field a project file holds passes the check of the box that
// shows it, whether or not the opened unit uses it: a value no box of the
// program takes is refused at Open, naming the field, the unit untouched.
#include <gtest/gtest.h>

#include <bit>
#include <string>
#include <vector>

#include "core/shell/LoaderFixture.h"
#include "core/support/FakeProjectWindows.h"
#include "core/support/TempFolder.h"
#include "platform/AtomicFile.h"
#include "project/ProjectFile.h"
#include "project/ProjectSave.h"
#include "shell/ProjectOpen.h"
#include "unit/UnsavedChanges.h"

namespace qo {
namespace {

// A file's bytes with one number field replaced.
std::string WithStoredNumber(std::string bytes, const NumberFieldAt& at, double value)
{
    const std::uint64_t bits = at.size == 8 ? std::bit_cast<std::uint64_t>(value)
                                            : std::bit_cast<std::uint32_t>(static_cast<float>(value));
    for (std::size_t i = 0; i < at.size; ++i) bytes[at.offset + i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
    return bytes;
}

// Numbers no box of the program shows: beyond seven whole digits, up to the
// largest that single precision holds.
const double kBeyondEveryBox[] = {1e7, -1e7, 1e30, -1e30, 3.4e38, -3.4e38};

class StoredNumberBounds : public test::LoaderTest {
protected:
    std::string SavedFile(int family)
    {
        EXPECT_EQ(mnuU_Click(m, prompt, family), LoadResult::Ok);
        m.view.info.Text3.clear();
        windows.saveAs = folder.File("bounds");
        mnuSave_Click(m, prompt, windows);
        std::string bytes;
        EXPECT_TRUE(ReadWholeFile(WithExtension(folder.File("bounds"), ".qop"), bytes));
        return bytes;
    }

    // Opens the bytes over the unit shown; the messages the open showed.
    std::vector<std::string> Open(const std::string& bytes)
    {
        const std::string path = folder.File("opened.qop");
        EXPECT_TRUE(WriteFileAtomically(path, bytes).ok);
        windows.openPath = path;
        ClearUnitChanged(m);
        prompt.shown.clear();
        mnuOpen_Click(m, prompt, windows);
        return prompt.texts();
    }

    test::TempFolder folder;
    test::FakeProjectWindows windows;
};

// The fields are those the file format's own walk finds, in every family's
// block: each refuses every number beyond the boxes, naming itself.
TEST_F(StoredNumberBounds, EveryFieldOfEveryFamilyRefusesANumberNoBoxShows)
{
    for (int family : {0, 1, 2, 3, 4, 8}) {
        SCOPED_TRACE(testing::Message() << "family " << family);
        const std::string good = SavedFile(family);
        ASSERT_EQ(DecodeProject(good, 0).status, DecodeStatus::Ok);
        for (const NumberFieldAt& at : ProjectNumberFields(family))
            for (double value : kBeyondEveryBox) {
                SCOPED_TRACE(testing::Message() << at.field->name.ru << " " << at.index << " = " << value);
                const DecodeResult read = DecodeProject(WithStoredNumber(good, at, value), 0);
                ASSERT_EQ(read.status, DecodeStatus::Refused);
                EXPECT_EQ(read.refused.field, at.field);
                EXPECT_EQ(read.refused.index, at.index);
            }
    }
}

// A date beyond the years the date label writes is refused with its value
// as stored, however large: a finite date is never named an infinity.
TEST_F(StoredNumberBounds, ADateBeyondItsYearsIsNamedWithItsValue)
{
    const std::string good = SavedFile(0);
    const NumberFieldAt date = ProjectNumberFields(0)[0];
    ASSERT_EQ(date.size, 8u);
    const struct {
        std::string bytes;
        const char* refusal;
    } cases[] = {
        {WithStoredNumber(good, date, -1.6e308), "Поле \"Дата сохранения\", не принято: -1.6E+308"},
        {WithStoredNumber(good, date, 1e300), "Поле \"Дата сохранения\", не принято: 1E+300"},
        {WithStoredNumber(good, date, -1e39), "Поле \"Дата сохранения\", не принято: -1E+39"},
        {WithStoredNumber(good, date, 3e6), "Поле \"Дата сохранения\", не принято: 3000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal);
        EXPECT_EQ(Open(c.bytes), std::vector<std::string>{std::string("Ошибка при загрузке файла. (File error)\n") + c.refusal});
    }
}

// A one-tier sectional unit does not use its exhaust flow: a flow no flow
// box holds is refused all the same, naming the field and the air side, and
// the unit shown stays; the largest flow the box holds opens.
TEST_F(StoredNumberBounds, AnUnusedExhaustFlowIsCheckedAsItsBoxChecksIt)
{
    const std::string good = SavedFile(0);
    ASSERT_EQ(m.sections.TwoTier, 0);
    const auto fields = ProjectNumberFields(0);
    const NumberFieldAt exhaust = fields[2];
    ASSERT_EQ(exhaust.field, &AirFlowField());
    ASSERT_EQ(exhaust.index, 1);
    ASSERT_EQ(mnuU_Click(m, prompt, 4), LoadResult::Ok); // another unit in the window
    const std::string shownFlow = m.view.main.Text4[1].Text;
    const struct {
        double flow;
        const char* refusal; // nullptr: the file opens
    } cases[] = {
        {1e30, "Поле \"Расход воздуха, м3/ч\", вытяжка, не принято: 1E+30"},
        {3.4e38, "Поле \"Расход воздуха, м3/ч\", вытяжка, не принято: 3.4E+38"},
        {100000, "Поле \"Расход воздуха, м3/ч\", вытяжка, не принято: 100000"},
        {99999, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flow);
        const std::vector<std::string> shown = Open(WithStoredNumber(good, exhaust, c.flow));
        if (c.refusal == nullptr) {
            EXPECT_EQ(shown, std::vector<std::string>{});
            EXPECT_EQ(m.circuits.AirFlowIn[1], 99999);
            EXPECT_EQ(m.view.main.Text4[1].Text, "99999");
            ASSERT_EQ(mnuU_Click(m, prompt, 4), LoadResult::Ok);
            continue;
        }
        EXPECT_EQ(shown, std::vector<std::string>{std::string("Ошибка при загрузке файла. (File error)\n") + c.refusal})
            << testing::PrintToString(shown.empty() ? std::string() : shown[0]);
        EXPECT_EQ(m.unit.UnitType, 4);
        EXPECT_EQ(m.view.main.Text4[1].Text, shownFlow);
    }
}

} // namespace
} // namespace qo
