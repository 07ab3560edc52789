#include "shell/ProjectOpen.h"

#include <algorithm>
#include <filesystem>

#include "calc/FanChart.h"
#include "channel/ElementProperties.h"
#include "inputs/MainInputs.h"
#include "model/UnitFamily.h"
#include "numbers/Numbers.h"
#include "platform/AtomicFile.h"
#include "program/Editions.h"
#include "project/WindowCaption.h"
#include "shell/FamilySwitch.h"
#include "texts/LangText.h"
#include "treatment/ElementNumbering.h"
#include "treatment/HeatingLists.h"
#include "unit/CompactTables.h"
#include "unit/DataCh.h"
#include "unit/ElementComposition.h"
#include "unit/Layout.h"
#include "unit/PositionRoles.h"

namespace qo {
namespace {

const LangText kNotForMe{"Этот файл не для меня, найди другой!", "This file is corrupt!"};
const LangText kNotMyVersion{"Этот файл не для меня или не моей версии! Я его загрузить не могу!",
                             "This file is corrupt or he have old version!"};
const LangText kUnsavedUnit{"Открыть другой проект? Несохранённые изменения текущей установки будут потеряны.",
                            "Open another project? Unsaved changes of the current unit will be lost."};
const LangText kNotRead{"Файл не прочитан.", "The file could not be read."};
const char* const kFileError = "Ошибка при загрузке файла. (File error)";
const char* const kOpened = "Открыта установка: ";
const char* const kNoteQuestion = "В открытом файле есть примечание. Информация может быть важной! (This file have "
                                  "note!)\rПоказать примечание? (Click 'Yes' for reading this note )";

std::string Lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool HasExtension(const std::string& path, const std::string& extension)
{
    return path.size() >= extension.size() && Lower(path.substr(path.size() - extension.size())) == extension;
}

// Selects a main-window list entry as the user would (its handler runs on a
// change); false when the list has no such entry.
bool SelectStored(Model& m, const char* list, const ListState& state, int index)
{
    if (index >= static_cast<int>(state.List.size())) return false;
    SetListIndex(m, list, index);
    return true;
}

// A list of a window that comes later holds its stored index as it is; a
// filled list takes only an entry it has.
bool TakeStoredIndex(const ListState& list, int index)
{
    return list.List.empty() || index < static_cast<int>(list.List.size());
}

void PutElements(ElementData& e, const ElementBlock& b)
{
    e.ElmT1 = b.T1; e.ElmT2 = b.T2; e.ElmTw1 = b.Tw1; e.ElmTw2 = b.Tw2;
    e.ElmI1 = b.I1; e.ElmI2 = b.I2; e.ElmEff = b.Eff;
    e.ElmB1 = b.B1; e.ElmRH1 = b.RH1; e.ElmRH2 = b.RH2; e.ElmRows = b.Rows;
    e.ElmOpt = b.Opt;
}

// The humidifier page shows its element's stored values and options; false
// when a heating list has no such entry.
bool ShowHumidifier(Model& m)
{
    const int pos = m.sections.PosHum;
    if (pos == 0) return true;
    const std::size_t e = m.sections.ElmNo[static_cast<std::size_t>(pos)][1];
    PropWindowState& p = m.view.props;
    p.Text25 = SingleText(m.elements.ElmT1[e]);
    p.Text26 = SingleText(m.elements.ElmT2[e]);
    p.Text24 = std::to_string(m.elements.ElmRH1[e]);
    p.Text27 = std::to_string(m.elements.ElmRH2[e]);
    const auto& options = m.elements.ElmOpt[static_cast<std::size_t>(pos)];
    p.Check4 = options[0];
    chkHeaters(m);
    m.sections.CurSec = static_cast<std::uint8_t>(pos);
    bool ok = true;
    for (auto [list, index] : {std::pair{&p.Combo9, options[1]}, std::pair{&p.Combo10, options[2]}}) {
        if (TakeStoredIndex(*list, index)) list->ListIndex = index;
        else ok = false;
    }
    return ok;
}

bool RestoreSectional(Model& m, const ProjectData& d)
{
    const SectionalBlock& b = d.sectional;
    MainWindowState& w = m.view.main;
    bool ok = SelectStored(m, "Combo1", w.Combo1, b.Combo1);
    ok = SelectStored(m, "Combo3", w.Combo3, b.Combo3) && ok;
    if (SelectStored(m, "Combo2", w.Combo2, b.Combo2)) Combo2_Click(m);
    else ok = false;
    if (TakeStoredIndex(m.view.props.Combo1, b.PropCombo1)) {
        m.view.props.Combo1.ListIndex = b.PropCombo1;
        if (m.run.FormFill == 0) {
            FanChart(m);
            DataCh(m);
        }
    } else {
        ok = false;
    }

    SectionList& s = m.sections;
    s.NSec = b.NSec;
    s.SecType = b.SecType;
    s.SecTier = b.SecTier;
    s.SecShift = b.SecShift;
    for (std::size_t i = 1; i <= 20; ++i) s.SecX1[i] = b.SecX1[i];
    ReLayout(m);
    s.EndOpt = b.EndOpt;
    ElmtNamCalc(m);
    ElmtChart(m);
    PutElements(m.elements, d.elements);
    chkRecup(m);
    ok = ShowHumidifier(m) && ok;
    for (std::size_t i = 1; i <= s.NSec; ++i)
        for (std::size_t j = 1; j <= 3; ++j) s.ElmUser[i][j] = 1;
    if (Family(m) == UnitFamily::Compact) GridUnitT8(m);
    else ReLayout(m);
    DataCh(m);
    SetCaption(m, m.view.info.Text1[0]);
    return ok;
}

bool RestoreDuctLine(Model& m, const ProjectData& d)
{
    const DuctLineBlock& b = d.duct;
    const bool ok = SelectStored(m, "Combo5", m.view.main.Combo5, b.Combo5);
    m.sections.NSec = b.NSec;
    m.sections.SecType = b.SecType;
    m.view.propVOV.Combo6 = b.Combo6;
    m.view.propVOV.Combo7 = b.Combo7;
    PutElements(m.elements, d.elements);
    for (std::uint8_t i = 1; i <= m.sections.NSec; ++i) {
        m.sections.ElmSetK[i] = 1;
        if (m.sections.SecType[i] == 5) m.sections.CurSec = i;
        ElmtPropRestore(m);
    }
    return ok;
}

void RestoreMiniUnit(Model& m, const ProjectData& d)
{
    m.elements.ElmT1[1] = d.mini.T1;
    m.elements.ElmT2[1] = d.mini.T2;
    m.view.propVOV.Text2 = {SingleText(d.mini.T1), SingleText(d.mini.T2)};
}

} // namespace

bool RestoreProject(Model& m, Prompt& prompt, const ProjectData& d)
{
    m.run.FileLoad = 1;
    InfoWindowState& info = m.view.info;
    info.Label2 = d.Date;
    info.Text1 = d.Project;
    info.Text8 = d.Executor;
    if (mnuU_Click(m, prompt, d.UnitType) != LoadResult::Ok) return false;
    for (std::size_t s = 0; s < 2; ++s) {
        m.circuits.AirFlowIn[s] = d.AirFlowIn[s];
        m.view.main.Text4[s].Text = SingleText(d.AirFlowIn[s]);
    }
    for (std::size_t s = 0; s < 2; ++s) {
        m.circuits.FreeP[s] = d.FreeP[s];
        m.view.main.Text13[s].Text = SingleText(d.FreeP[s]);
        Text13_Change(m, static_cast<int>(s));
    }
    // The stored inputs pass the boxes' own check; a flow may be 0 (a box left empty).
    for (std::size_t s = 0; s < 2; ++s) {
        const std::string& flow = m.view.main.Text4[s].Text;
        if (!(flow == "0" || FlowFits(flow)) || !FreePressureFits(m.view.main.Text13[s].Text)) return false;
    }
    info.Text6 = d.Designation;
    info.Text3 = d.Note;

    bool ok = true;
    switch (BlockOfFamily(m.unit.UnitType)) {
    case FamilyBlock::Sectional: ok = RestoreSectional(m, d); break;
    case FamilyBlock::DuctLine: ok = RestoreDuctLine(m, d); break;
    case FamilyBlock::MiniUnit: RestoreMiniUnit(m, d); break;
    case FamilyBlock::None: break;
    }
    m.view.main.mnuSaveEnabled = false;
    m.view.main.Toolbar1Button[3].Enabled = false;
    m.view.main.StatusBar1Panel[1] = kOpened + d.UnitName;
    // The handlers above dated the project now; it keeps the date it was saved.
    info.Label2 = d.Date;
    m.run.FileLoad = 0;
    return ok;
}

void mnuOpen_Click(Model& m, Prompt& prompt, ProjectWindows& windows)
{
    const int lang = m.unit.LangEng;
    if (m.view.main.mnuSaveEnabled &&
        prompt.Ask({kUnsavedUnit.In(lang), PromptIcon::Question, PromptButtons::YesNo, {}}) != PromptAnswer::Yes)
        return;
    const Edition& edition = CurrentEdition(m);
    const std::optional<std::string> path = windows.ChooseOpenFile(edition.OpenFilter);
    if (!path || path->empty()) return;
    std::error_code ec;
    if (!HasExtension(*path, edition.FileExtension) || !std::filesystem::is_regular_file(*path, ec)) {
        prompt.Show(kNotForMe.In(lang), PromptIcon::Critical);
        return;
    }
    // A file longer than any project is refused before it is read.
    std::string bytes;
    const FileReadResult file = ReadFileUpTo(*path, bytes, LargestProjectFileSize());
    if (file.tooLarge) {
        prompt.Show(kNotForMe.In(lang), PromptIcon::Critical);
        return;
    }
    if (!file.ok) {
        prompt.Show(std::string(kNotRead.In(lang)) + "\n" + file.error, PromptIcon::Critical);
        return;
    }
    const DecodeResult read = DecodeProject(bytes, edition.Index);
    if (read.status != DecodeStatus::Ok) {
        prompt.Show((read.status == DecodeStatus::ForeignHeader ? kNotMyVersion : kNotForMe).In(lang),
                    PromptIcon::Critical);
        return;
    }
    Model opened = m;
    if (!RestoreProject(opened, prompt, read.data)) {
        prompt.Show(kFileError, PromptIcon::Exclamation);
        return;
    }
    m = std::move(opened);
    windows.ShowOpenedUnit();
    if (!m.view.info.Text3.empty() &&
        prompt.Ask({kNoteQuestion, PromptIcon::Information, PromptButtons::YesNo, {}}) == PromptAnswer::Yes)
        windows.ShowProjectInfo();
}

} // namespace qo
