/*
 * Keeps the unit's changed flag in m.unit.Changed and asks before a changed unit is replaced.
 * Marking also offers Save, while clearing leaves the save offer as it is.
 */
#include "unit/UnsavedChanges.h"

#include "model/SaveOffer.h"
#include "texts/LangText.h"

namespace qo {
namespace {

LangText Question(UnitReplacement path)
{
    // DuctLineSettings breaks out to the shared text below the switch, so each enumerator gets its
    // own question.
    switch (path) {
    case UnitReplacement::FamilyMenu:
        return {"Создать новую установку? Несохранённые изменения текущей установки будут потеряны.",
                "Create a new unit? Unsaved changes of the current unit will be lost."};
    case UnitReplacement::NewUnit:
        return {"Создать новый проект? Несохранённые изменения текущей установки будут потеряны.",
                "Start a new project? Unsaved changes of the current unit will be lost."};
    case UnitReplacement::OpenProject:
        return {"Открыть другой проект? Несохранённые изменения текущей установки будут потеряны.",
                "Open another project? Unsaved changes of the current unit will be lost."};
    case UnitReplacement::DuctLineSettings: break;
    }
    return {"Перейти к канальной линии? Несохранённые изменения текущей установки будут потеряны.",
            "Switch to the duct line? Unsaved changes of the current unit will be lost."};
}

} // namespace

void MarkUnitChanged(Model& m)
{
    m.unit.Changed = true;
    // Work that is not saved can always be saved.
    SetSaveOffered(m, true);
}

void ClearUnitChanged(Model& m) { m.unit.Changed = false; }

bool UnitChanged(const Model& m) { return m.unit.Changed; }

bool MayReplaceUnit(const Model& m, Prompt& prompt, UnitReplacement path)
{
    // An unchanged unit is replaced without asking.
    if (!UnitChanged(m)) return true;
    // The question comes in the unit's language (LangEng); only a Yes answer allows the
    // replacement, and any other answer keeps the unit.
    const PromptMessage question{Question(path).In(m.unit.LangEng), PromptIcon::Question, PromptButtons::YesNo, {}};
    return prompt.Ask(question) == PromptAnswer::Yes;
}

} // namespace qo
