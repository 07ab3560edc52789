// A duct-line series file that cannot be read when a run of both duct
// shapes, or the pick of a listed variant, opens it: held by another
// program, or damaged. The run stops with one message that names the file
// and why; no success is reported.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "channel/VariantList.h"
#include "core/shell/LoaderFixture.h"
#include "core/support/CatalogueLock.h"
#include "core/support/TempCatalogue.h"
#include "run/RunDriver.h"
#include "shell/StartProg.h"
#include "texts/CatalogueFaultText.h"

namespace qo {
namespace {

constexpr const char* kSampleFiles[] = {"Qo", "Frq", "JXO", "VOV", "VIR", "COQ", "QJDY"};

class UnreadableSeries : public test::LoaderTest {
protected:
    // The duct line of menu entry `entry` under the duct shape "both".
    void LineOfBothShapes(int entry)
    {
        for (const char* db : kSampleFiles) folder.CopySample(db);
        m.unit.AppPath = folder.path();
        m.view.settings.Combo1 = 2;
        StartProg(m);
        ASSERT_EQ(mnuU_Click(m, prompt, 0), LoadResult::Ok);
        ASSERT_EQ(mnuU_Click(m, prompt, entry), LoadResult::Ok);
        ASSERT_TRUE(prompt.shown.empty()) << prompt.shown[0].text;
    }

    // The run stops with one message naming the file and why.
    void ExpectRunStopped(const std::string& file, bool inUse)
    {
        EXPECT_EQ(mnuRun_Click(m, prompt), RunOutcome::Stopped);
        ASSERT_EQ(prompt.shown.size(), 1u);
        // The whole-file check of the run finds it before the line reads it.
        EXPECT_EQ(prompt.shown[0].text, inUse ? CatalogueInUseText(0, file) : UnreadableCatalogueText(0, file));
        EXPECT_NE(prompt.shown[0].text.find(file + (inUse ? " занят другой программой!" : " испорчен")),
                  std::string::npos);
        EXPECT_EQ(m.run.CalcOk(), 0);
        EXPECT_NE(m.view.main.Label4, "Расчёт выполнен успешно!");
    }

    test::TempCatalogue folder;
};

// Each series file of a line of both shapes, held or damaged after the line
// was loaded: the run stops naming it and why.
TEST_F(UnreadableSeries, RunOfBothShapesNamesTheFileAndWhy)
{
    for (bool inUse : {true, false})
        for (int entry : {3, 7})
            for (const char* db : {"VIR", "VOV"}) {
                SCOPED_TRACE("entry " + std::to_string(entry) + ", " + db + (inUse ? ".db held" : ".db damaged"));
                m = Model();
                prompt = ScriptedPrompt();
                SetUp();
                LineOfBothShapes(entry);
                std::optional<test::CatalogueLock> held;
                if (inUse) held.emplace(folder.path(), db);
                else folder.WriteBroken(db);
                ExpectRunStopped(std::string(db) + ".db", inUse);
            }
}

TEST_F(UnreadableSeries, PickOfARoundVariantNamesTheHeldFile)
{
    LineOfBothShapes(3);
    ASSERT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
    prompt.shown.clear();
    int round = -1;
    const auto& lines = m.view.main.List2.List;
    for (std::size_t i = 0; i < lines.size() && round < 0; ++i)
        if (lines[i].rfind("VIR", 0) == 0) round = static_cast<int>(i);
    ASSERT_GE(round, 0) << "the run of both shapes lists no round variant";
    const test::CatalogueLock held(folder.path(), "VIR");
    m.view.main.List2.ListIndex = round;
    EXPECT_EQ(List2_Click(m, prompt), VariantShown::Refused);
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, CatalogueFileText(0, "VIR.db", true));
    EXPECT_EQ(prompt.shown[0].text, "Файл базы данных VIR.db занят другой программой! Закройте её и повторите расчёт.");
}

} // namespace
} // namespace qo
