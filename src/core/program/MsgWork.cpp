/*
 * Turns the outcome of a selection or calculation into the main window's state. MsgWork maps state
 * 0 to the no-variant view, 1 to the success view and every other value to the problem view.
 * ReportElementProblem reaches the same problem view, but with a known element position. Each path
 * writes the status label through ShowReport, enables or disables the variant list and the
 * element-calculation command, and sets the run verdict.
 */
#include "program/MsgWork.h"

#include "program/Editions.h"
#include "texts/LangText.h"

namespace qo {
namespace {

// The value of each report is its index into kReports, so the two must stay in the same order.
enum class Report { NoVariant, Success, EditionSuccess, ElementProblem };

const LangText kReports[] = {
    {"Нет вариантов", "There is no solution"},
    {"Расчёт выполнен успешно!", "Success!"},
    {"Подбор проведён!", "Подбор проведён!"},
    {"Проблема с элементом!", "Problem in element!"},
};
const char* const kNoVariantEntry = "Нет вариантов"; // the variant list's entry in either language

void ShowReport(Model& m, Report r, QbColor colour)
{
    // LangEng picks the Russian or English text of the report; Report::Success, for example, takes
    // kReports[1].
    m.view.main.Label4 = kReports[static_cast<int>(r)].In(m.unit.LangEng);
    m.view.main.Label4Color = colour;
}

// The problem state: the selection stays shown with the problem
// (SelectionShown), its failed element at `position` (0: not known).
void ShowProblem(Model& m, int position)
{
    m.view.main.List2.Enabled = true;
    ShowReport(m, Report::ElementProblem, QbColor::LightRed);
    m.view.main.mnuRaschEnabled = true;
    m.run.Set(Verdict::ElementProblem, position);
}

} // namespace

void MsgWork(Model& m, std::uint8_t state)
{
    if (state == 0) {
        // With no variant, the list keeps one entry with nothing selected (-1), and both it and
        // the command are disabled. The drawing is cleared and the busy pointer dropped, so
        // nothing of an earlier selection stays shown.
        m.view.main.List2.List = {kNoVariantEntry};
        m.view.main.List2.ListIndex = -1;
        m.view.main.List2.Enabled = false;
        ShowReport(m, Report::NoVariant, QbColor::LightRed);
        m.view.main.mnuRaschEnabled = false;
        m.run.Set(Verdict::NotCalculated);
        m.view.main.ClearPicture3(false);
        m.view.main.MousePointerBusy = false;
        return;
    }
    if (state == 1) {
        m.run.Set(Verdict::Valid);
        // During a run only the verdict changes; the label, list and command keep their state.
        if (m.run.InCalc != 0) return;
        m.view.main.List2.Enabled = true;
        // Edition 5 gets a report of its own, whose text is Russian in both languages.
        ShowReport(m, CurrentEdition(m).Index == 5 ? Report::EditionSuccess : Report::Success, QbColor::LightGreen);
        m.view.main.mnuRaschEnabled = true;
        return;
    }
    // Every state from 2 to 255 lands here with position 0, so no element is named.
    ShowProblem(m, 0);
}

void ReportElementProblem(Model& m, int position) { ShowProblem(m, position); }

} // namespace qo
