#include "shell/SettingsVisit.h"

#include "model/RunResults.h"
#include "model/UnitFamily.h"
#include "shell/DriveMethodNotes.h"
#include "shell/FamilySwitch.h"
#include "texts/LangText.h"
#include "treatment/ElementDefaults.h"
#include "unit/DataCh.h"

namespace qo {
namespace {

const LangText kRunCleared{"Настройки изменены: результаты расчёта сброшены. Выполните расчёт снова.",
                           "The settings have changed: the results are cleared. Run the calculation again."};

// The settings differ from `before` in the language alone.
bool OnlyTheLanguageDiffers(SettingsStore now, const SettingsStore& before)
{
    now.Combo3 = before.Combo3;
    return now == before;
}

// Only a sectional unit's run reads the fan-selection method: the list
// filled again in another language, which drops the methods Ctrl+Z added,
// changes no other family's run.
bool RunReadsTheMethod(const Model& m) { return Family(m) == UnitFamily::Sectional; }

} // namespace

void SettingsVisit::Begin(const Model& m)
{
    before_.Take(m);
    settingsBefore_ = m.view.settings;
    beltDriveBefore_ = BeltDriveChosen(m);
    runBefore_ = SelectionOf(m);
    methodBefore_ = m.view.props.Combo2.ListIndex;
}

void SettingsVisit::Accept(Model& m, Prompt& prompt)
{
    if (!before_.Taken()) return;
    before_.Drop();
    // A duct line the user kept under another duct shape lists that shape's series.
    if (m.view.settings.Combo1 != settingsBefore_.Combo1) ShowSeriesOfDuctShape(m);
    bool followed = false;
    if (m.view.settings != settingsBefore_) {
        // The elements the user has not edited take the new design
        // conditions: the unit itself has changed, and Save keeps it so.
        followed = FollowSettings(m, prompt);
        if (followed) DataCh(m, Invalidation::UserChange);
        else if (SelectionShown(m)) DataCh(m, Invalidation::Recalculation);
    }
    // A run the visit has taken from the unit: the language alone gives it
    // back in the new language; whatever else the run reads has changed.
    if (runBefore_.shown && !SelectionShown(m)) {
        const bool sameInputs = !followed && RunGoneWithTheLanguageAlone(m);
        if (!(sameInputs && ShowSelectionAgain(m, runBefore_)))
            prompt.Show(kRunCleared.In(m.unit.LangEng), PromptIcon::Exclamation);
    }
    ReportDroppedBeltDrive(m, prompt, beltDriveBefore_);
}

void SettingsVisit::LanguageApplied(Model& m)
{
    if (before_.Taken() && RunGoneWithTheLanguageAlone(m)) ShowSelectionAgain(m, runBefore_);
}

bool SettingsVisit::RunGoneWithTheLanguageAlone(const Model& m) const
{
    return runBefore_.shown && !SelectionShown(m) && OnlyTheLanguageDiffers(m.view.settings, settingsBefore_) &&
           (!RunReadsTheMethod(m) || m.view.props.Combo2.ListIndex == methodBefore_);
}

bool SettingsVisit::Cancel(Model& m) { return before_.Restore(m); }

} // namespace qo
