/*
 * Checks MsgWork, which reports a run's outcome by state: 0 is no variant, 1 is success, and the
 * tested values from 2 up are a problem with an element. It sets the status label and its colour,
 * the run's CalcOk, the enabling of the calculation menu and List2, and what the main view shows,
 * by language and edition. ReportElementProblem records a failed position, which MsgWork clears on
 * the next success or no-variant report.
 */
#include "program/MsgWork.h"

#include <gtest/gtest.h>

namespace qo {
namespace {

struct Case {
    int state, lang, office;
    const char* label;
    QbColor colour;
    int calcOk;
};

TEST(MsgWork, ReportsByStateLanguageAndEdition)
{
    // For a success, edition 5 gives the same Russian label in either language; states 7 and 255
    // read as 2 does.
    const Case cases[] = {
        {0, 0, 0, "Нет вариантов", QbColor::LightRed, 0},
        {0, 1, 0, "There is no solution", QbColor::LightRed, 0},
        {1, 0, 0, "Расчёт выполнен успешно!", QbColor::LightGreen, 1},
        {1, 1, 0, "Success!", QbColor::LightGreen, 1},
        {1, 1, 5, "Подбор проведён!", QbColor::LightGreen, 1},
        {1, 0, 5, "Подбор проведён!", QbColor::LightGreen, 1},
        {2, 0, 0, "Проблема с элементом!", QbColor::LightRed, 0},
        {7, 1, 0, "Problem in element!", QbColor::LightRed, 0},
        {255, 0, 3, "Проблема с элементом!", QbColor::LightRed, 0},
    };
    for (const Case& c : cases) {
        Model m;
        m.unit.LangEng = static_cast<std::uint8_t>(c.lang);
        m.view.settings.Combo2 = c.office;
        // The run starts with the opposite verdict, so each row shows MsgWork setting CalcOk
        // itself.
        m.run.Set(c.calcOk == 1 ? Verdict::NotCalculated : Verdict::Valid);
        MsgWork(m, static_cast<std::uint8_t>(c.state));
        EXPECT_EQ(m.view.main.Label4, c.label) << c.state << "/" << c.lang;
        EXPECT_EQ(m.view.main.Label4Color, c.colour);
        EXPECT_EQ(m.run.CalcOk(), c.calcOk);
        EXPECT_EQ(m.view.main.mnuRaschEnabled, c.state != 0);
        EXPECT_EQ(m.view.main.List2.Enabled, c.state != 0);
        // A problem keeps the run's selection shown though not valid.
        EXPECT_EQ(ElementProblemShown(m), c.state >= 2);
        EXPECT_EQ(SelectionShown(m), c.state != 0);
    }
}

// The element a problem is first reported for stays the failed one of the
// run's selection until a success or no variant is reported.
TEST(MsgWork, TheFirstFailedElementIsKeptUntilTheNextOutcome)
{
    Model m;
    ReportElementProblem(m, 2);
    ReportElementProblem(m, 4);
    EXPECT_EQ(m.run.ProblemPos(), 2);
    EXPECT_TRUE(ElementProblemShown(m));
    // Each outcome follows a fresh report at 3, so the clearing is seen from a set position.
    for (std::uint8_t state : {0, 1}) {
        ReportElementProblem(m, 3);
        MsgWork(m, state);
        EXPECT_EQ(m.run.ProblemPos(), 0);
        EXPECT_FALSE(ElementProblemShown(m));
    }
}

TEST(MsgWork, NoVariantListsRussianEntryInEnglish)
{
    Model m;
    m.unit.LangEng = 1;
    m.view.main.List2.List = {"A", "B"};
    // Even in English the no-variant list holds the single Russian entry, and the chart and logo
    // are hidden.
    MsgWork(m, 0);
    EXPECT_EQ(m.view.main.List2.List, std::vector<std::string>{"Нет вариантов"});
    EXPECT_FALSE(m.view.main.Picture3Chart.shown);
    EXPECT_FALSE(m.view.main.Picture3Logo);
}

TEST(MsgWork, SuccessDuringRunOnlySetsCalcOk)
{
    Model m;
    // A nonzero InCalc means a run is going on: a success then changes only CalcOk.
    m.run.InCalc = 2;
    m.view.main.Label4 = "before";
    m.view.main.Label4Color = QbColor::LightRed;
    m.view.main.List2.Enabled = false;
    MsgWork(m, 1);
    EXPECT_EQ(m.run.CalcOk(), 1);
    EXPECT_EQ(m.view.main.Label4, "before");
    EXPECT_EQ(m.view.main.Label4Color, QbColor::LightRed);
    EXPECT_FALSE(m.view.main.List2.Enabled);
    EXPECT_FALSE(m.view.main.mnuRaschEnabled);
    MsgWork(m, 3); // a problem is reported also during a run
    EXPECT_EQ(m.run.CalcOk(), 0);
    EXPECT_EQ(m.view.main.Label4, "Проблема с элементом!");
}

} // namespace
} // namespace qo
