#include "shell/StartUp.h"

#include <exception>

#include "platform/CatalogueInUse.h"
#include "platform/CatalogueVerdict.h"
#include "run/CatalogueCheck.h"
#include "texts/CatalogueFaultText.h"
#include "texts/LangText.h"
#include "shell/FamilyLoaders.h"
#include "shell/FamilySwitch.h"
#include "shell/LoaderTexts.h"
#include "shell/StartProg.h"
#include "unit/UnsavedChanges.h"

namespace qo {
namespace {

const LangText kExitQuestion{"Выйти из программы?", "Exit?"};
const char* const kHelpFileName = "QO.HLP";

} // namespace

StartUpResult Form_Load(Model& m, Prompt& prompt, const std::string& appPath, StartUpWindows& windows)
{
    m.run.FormFill = 1;
    m.sections.LayoutOk = 1;
    if (windows.AnotherInstanceRunning()) {
        prompt.Show(kAlreadyRunningText, PromptIcon::Critical);
        return StartUpResult::AlreadyRunning;
    }
    m.unit.AppPath = appPath;
    try {
        windows.SetHelpFile(appPath + "/" + kHelpFileName);
        if (!windows.LanguageSwitch()) return StartUpResult::SettingsFailed;
        StartProg(m);
        // The program cannot start without its main catalogue; one that
        // another program holds is named, so that the user can close that
        // program and start again.
        for (const std::string& name : FamilyDatabases(UnitFamily::Sectional))
            if (CatalogueInUse(appPath, name)) {
                prompt.Show(MainDatabaseInUseText(m.unit.LangEng, name + ".db"), PromptIcon::Critical);
                return StartUpResult::DatabaseFailed;
            }
        if (!windows.mnuU_Click(0)) {
            prompt.Show(MainCatalogueFailure(m), PromptIcon::Critical);
            return StartUpResult::DatabaseFailed;
        }
        // A main catalogue that opens but holds damage is named at once: the
        // unit's tables and drawing show nothing of it, and no run uses it.
        // No calculation has run yet, so the message names only the place.
        const CatalogueVerdict verdict = CheckedCatalogue(appPath, "Qo");
        if (verdict.state == CatalogueState::Damaged)
            Warn(prompt, DamagedPlaceText(m.unit.LangEng, "Qo.db", verdict.fault) + ".");
        else if (verdict.HoldsDamage())
            Warn(prompt, CatalogueVerdictText(m.unit.LangEng, "Qo.db", verdict));
    } catch (const std::exception&) {
        prompt.Show(kDatabaseFailureText, PromptIcon::Critical);
        return StartUpResult::DatabaseFailed;
    }
    return StartUpResult::Ready;
}

bool Form_Unload(const Model& m, Prompt& prompt)
{
    if (!UnitChanged(m)) return true;
    const PromptAnswer a =
        prompt.Ask({kExitQuestion.In(m.unit.LangEng), PromptIcon::Question, PromptButtons::YesNo, {}});
    return a == PromptAnswer::Yes;
}

} // namespace qo
