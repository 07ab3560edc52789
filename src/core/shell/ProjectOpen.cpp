#include "shell/ProjectOpen.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "calc/FanChart.h"
#include "calc/SectionDrops.h"
#include "channel/ElementProperties.h"
#include "channel/ElementWindow.h"
#include "inputs/MainInputs.h"
#include "model/SaveOffer.h"
#include "model/UnitFamily.h"
#include "numbers/Numbers.h"
#include "platform/AtomicFile.h"
#include "platform/CatalogueColumns.h"
#include "platform/CatalogueScan.h"
#include "program/Editions.h"
#include "project/OpenedSectionalName.h"
#include "project/SectionsAsListed.h"
#include "project/WindowCaption.h"
#include "shell/FamilySwitch.h"
#include "shell/DriveMethodNotes.h"
#include "shell/OpenedVariants.h"
#include "shell/StoredCodes.h"
#include "texts/LangText.h"
#include "treatment/ElementDefaults.h"
#include "treatment/ElementNumbering.h"
#include "treatment/HeatingLists.h"
#include "unit/ChannelLine.h"
#include "unit/CompactTables.h"
#include "unit/DataCh.h"
#include "unit/ElementComposition.h"
#include "unit/Layout.h"
#include "unit/OpenedUnitName.h"
#include "unit/PositionRoles.h"
#include "unit/UnsavedChanges.h"

namespace qo {
namespace {

const LangText kNotForMe{"Этот файл не для меня, найди другой!", "This file is corrupt!"};
const LangText kNotMyVersion{"Этот файл не для меня или не моей версии! Я его загрузить не могу!",
                             "This file is corrupt or he have old version!"};
const LangText kNotRead{"Файл не прочитан.", "The file could not be read."};
const char* const kFileError = "Ошибка при загрузке файла. (File error)";
const LangText kOrderUnknown{"порядок секций не определить: их места в файле не дают порядка их списка",
                             "the order of the sections cannot be told: their places in the file do not give the order of their list"};
const char* const kNoteQuestion = "В открытом файле есть примечание. Информация может быть важной! (This file have "
                                  "note!)\rПоказать примечание? (Click 'Yes' for reading this note )";

// The file error, with what of the file did not fit on a line of its own
// when that is known.
void ShowFileError(Prompt& prompt, const std::string& cause)
{
    prompt.Show(cause.empty() ? std::string(kFileError) : kFileError + ("\n" + cause), PromptIcon::Exclamation);
}

// An element whose stored values its page of the element window does not take.
std::string ElementNotTakenText(int position, int lang)
{
    static const LangText kAt{"Элемент в позиции ", "Element at position "};
    static const LangText kNotTaken{": его окно не принимает сохранённые значения", ": its window does not take the stored values"};
    return kAt.In(lang) + std::to_string(position) + kNotTaken.In(lang);
}

// False, with `text` kept as the cause unless an earlier one is.
bool Refuse(std::string& cause, const std::string& text)
{
    if (cause.empty()) cause = text;
    return false;
}

std::string Lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool HasExtension(const std::string& path, const std::string& extension)
{
    return path.size() >= extension.size() && Lower(path.substr(path.size() - extension.size())) == extension;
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
bool ShowHumidifier(Model& m, std::string& cause)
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
    const struct {
        ListState* list;
        int index;
        const CodeField& field;
    } heatings[] = {{&p.Combo9, options[1], CodeField::FirstHeating}, {&p.Combo10, options[2], CodeField::SecondHeating}};
    for (const auto& [list, index, field] : heatings) {
        if (TakeStoredIndex(*list, index)) list->ListIndex = index;
        else ok = Refuse(cause, RefusedCodeText(field, 0, index, m.unit.LangEng));
    }
    return ok;
}

// The humidifier's entries of the file hold its page's boxes (shown by
// ShowHumidifier), not its element's values: its element starts as a new
// one does, with its design conditions and no outlet air.
void StartHumidifierElement(Model& m, Prompt& prompt)
{
    const int pos = m.sections.PosHum;
    if (pos == 0) return;
    const std::size_t e = m.sections.ElmNo[static_cast<std::size_t>(pos)][1];
    m.elements.ElmT2[e] = 0;
    m.elements.ElmRH2[e] = 0;
    SlotDefaults(m, prompt, pos, 1);
}

// A text the flow and pressure boxes hold: no more characters than they take.
bool FitsInputBox(const std::string& text) { return text.size() <= static_cast<std::size_t>(kInputBoxLength); }

// The drops of a sectional unit are no stored result: they are worked out
// for the opened flows, so that the element pages show the opened unit's own
// drops rather than the zeros of a cleared calculation. The calculation stays
// to be run.
void WorkOutSectionDrops(Model& m)
{
    QO_AD(m);
    dPQO(m, 0);
    dPQO(m, 1);
}

bool RestoreSectional(Model& m, Prompt& prompt, const ProjectData& d, std::string& cause, bool& orderUnknown)
{
    const SectionalBlock& b = d.sectional;
    // The main window's lists take the stored entries (checked before), as the user would select them.
    SetListIndex(m, "Combo1", b.Combo1);
    SetListIndex(m, "Combo3", b.Combo3);
    // The size list holds the sectional sizes; a compact unit takes its size
    // with its variant and leaves the list as its family left it.
    if (Family(m) != UnitFamily::Compact) {
        SetListIndex(m, "Combo2", b.Combo2);
        Combo2_Click(m);
    }
    bool ok = true;
    if (TakeStoredIndex(m.view.props.Combo1, b.PropCombo1)) {
        m.view.props.Combo1.ListIndex = b.PropCombo1;
        if (m.run.FormFill == 0) {
            FanChart(m);
            DataCh(m, Invalidation::Recalculation);
        }
    } else {
        ok = Refuse(cause, RefusedCodeText(CodeField::FanWheel, 0, b.PropCombo1, m.unit.LangEng));
    }

    if (!LayOutAsListed(m, b)) {
        orderUnknown = true;
        return Refuse(cause, kOrderUnknown.In(m.unit.LangEng));
    }
    SectionList& s = m.sections;
    s.EndOpt = b.EndOpt;
    ElmtNamCalc(m);
    ElmtChart(m);
    PutElements(m.elements, d.elements);
    chkRecup(m);
    ok = ShowHumidifier(m, cause) && ok;
    for (std::size_t i = 1; i <= s.NSec; ++i)
        for (std::size_t j = 1; j <= 3; ++j) s.ElmUser[i][j] = 1;
    StartHumidifierElement(m, prompt);
    if (Family(m) == UnitFamily::Compact) GridUnitT8(m);
    else ReLayout(m);
    DataCh(m, Invalidation::Recalculation);
    // Opened, the unit is to be calculated: its fan sections have the
    // catalogue's length, as after any change that clears the results.
    if (Family(m) != UnitFamily::Compact) WorkOutSectionDrops(m);
    // The coils hold the rows the saved calculation chose, until a change.
    m.elements.RowsOpened = true;
    return ok;
}

bool RestoreDuctLine(Model& m, const ProjectData& d, std::string& cause)
{
    const DuctLineBlock& b = d.duct;
    SetListIndex(m, "Combo5", b.Combo5);
    bool ok = true;
    m.sections.NSec = b.NSec;
    m.sections.SecType = b.SecType;
    PutElements(m.elements, d.elements);
    for (std::uint8_t i = 1; i <= m.sections.NSec; ++i) {
        m.sections.ElmSetK[i] = 1;
        if (m.sections.SecType[i] == 5) m.sections.CurSec = i;
        if (!ElmtPropRestore(m)) ok = Refuse(cause, ElementNotTakenText(i, m.unit.LangEng));
    }
    // The element window's fan page shows the file's counter-flanges and
    // flexible inserts; set after the restores, which load the window anew.
    const int lang = m.unit.LangEng;
    if (!frmPropVOV_SetList(m, ElementList::Combo6, b.Combo6))
        ok = Refuse(cause, RefusedCodeText(CodeField::CounterFlanges, 0, b.Combo6, lang));
    if (!frmPropVOV_SetList(m, ElementList::Combo7, b.Combo7))
        ok = Refuse(cause, RefusedCodeText(CodeField::FlexibleInserts, 0, b.Combo7, lang));
    // The line lists the series of the settings' duct shape, as the same
    // line never saved does under them.
    ShowSeriesOfDuctShape(m);
    return ok;
}

// The heater page's air boxes show element 1's temperatures; false when a
// box does not take its number. The file keeps no heater power: the loader
// worked one out at the flow of the unit shown before, so the page works it
// out anew from the opened temperatures at the opened flow, and the element
// holds what the page shows, as it did when it was saved.
bool RestoreMiniUnit(Model& m, const ProjectData& d, std::string& cause)
{
    m.elements.ElmT1[1] = d.mini.T1;
    m.elements.ElmT2[1] = d.mini.T2;
    const bool in = frmPropVOV_SetText(m, ElementField::Text2_0, SingleText(d.mini.T1));
    const bool out = frmPropVOV_SetText(m, ElementField::Text2_1, SingleText(d.mini.T2));
    if (!(in && out)) return Refuse(cause, ElementNotTakenText(1, m.unit.LangEng));
    HeaterKan(m);
    if (const std::optional<float> power = ParseSingle(m.view.vov.c.Text6)) m.elements.ElmEff[1] = *power;
    return true;
}

} // namespace

RestoreResult RestoreProject(Model& m, Prompt& prompt, const ProjectData& d)
{
    m.run.FileLoad = 1;
    InfoWindowState& info = m.view.info;
    info.Label2 = d.Date;
    // A family the edition does not offer (a family byte damaged) is no
    // unit the edition opens, as a byte that is no family is none.
    if (!OffersFamily(CurrentEdition(m), d.UnitType))
        return {false, RefusedCodeText(CodeField::UnitType, 0, d.UnitType, m.unit.LangEng)};
    if (LoadStoredFamily(m, prompt, d.UnitType) != LoadResult::Ok) return {};
    // The family's new unit is an unnamed project; this one is the file's.
    info.Text1 = d.Project;
    info.Text8 = d.Executor;
    if (std::string unfit = UnfitStoredCode(m, d); !unfit.empty()) return {false, std::move(unfit)};
    // The opened flows are the working flows too, so that the pages show the
    // opened unit before it is calculated again.
    for (std::size_t s = 0; s < 2; ++s) {
        m.circuits.AirFlowIn[s] = m.circuits.AirFlow[s] = d.AirFlowIn[s];
        m.view.main.Text4[s].Text = SingleText(d.AirFlowIn[s]);
    }
    for (std::size_t s = 0; s < 2; ++s) {
        m.circuits.FreeP[s] = d.FreeP[s];
        m.view.main.Text13[s].Text = SingleText(d.FreeP[s]);
        Text13_Change(m, static_cast<int>(s));
    }
    // The stored inputs of both sides pass the boxes' own check, whether or
    // not the unit uses the side, and fit in the boxes; a flow may be 0 (a
    // box left empty).
    for (std::size_t s = 0; s < 2; ++s) {
        const std::string& flow = m.view.main.Text4[s].Text;
        const std::string& pressure = m.view.main.Text13[s].Text;
        const int circuit = static_cast<int>(s);
        const int lang = m.unit.LangEng;
        if (!(flow == "0" || FlowFits(flow)) || !FitsInputBox(flow))
            return {false, RefusedNumberText({&AirFlowField(), circuit, d.AirFlowIn[s]}, lang)};
        if (!FreePressureFits(pressure) || !FitsInputBox(pressure))
            return {false, RefusedNumberText({&FreePressureField(), circuit, d.FreeP[s]}, lang)};
    }
    info.Text6 = d.Designation;
    info.Text3 = d.Note;

    bool ok = true;
    std::string cause;
    bool orderUnknown = false;
    switch (BlockOfFamily(m.unit.UnitType)) {
    case FamilyBlock::Sectional: ok = RestoreSectional(m, prompt, d, cause, orderUnknown); break;
    case FamilyBlock::DuctLine: ok = RestoreDuctLine(m, d, cause); break;
    case FamilyBlock::MiniUnit: ok = RestoreMiniUnit(m, d, cause); break;
    case FamilyBlock::None: break;
    }
    m.run.FileLoad = 0;
    std::string unitName = UnitNameInStatus(d.UnitName);
    if (ok) {
        if (const RefusedNumber low = FlowNoRunTook(m, unitName, d.AirFlowIn); low.field)
            return {false, RefusedNumberText(low, m.unit.LangEng)};
        unitName = Family(m) == UnitFamily::Sectional ? SectionalNameAfterOpen(m, unitName)
                                                      : ChooseStoredVariants(m, prompt, unitName);
    }
    // Every family's caption names the project.
    SetCaption(m, info.Text1[0]);
    m.view.main.StatusBar1Panel[1] = OpenedUnitStatus(unitName);
    // The handlers above dated the project now; it keeps the date it was saved.
    info.Label2 = d.Date;
    // The unit is as the file holds it: nothing of it is unsaved.
    ClearUnitChanged(m);
    return {ok, ok ? std::string() : cause, !ok && orderUnknown};
}

void mnuOpen_Click(Model& m, Prompt& prompt, ProjectWindows& windows)
{
    const int lang = m.unit.LangEng;
    if (!MayReplaceUnit(m, prompt, UnitReplacement::OpenProject)) return;
    const Edition& edition = CurrentEdition(m);
    const std::optional<std::string> path = windows.ChooseOpenFile(edition.OpenFilter);
    if (!path || path->empty()) return;
    std::error_code ec;
    if (!HasExtension(*path, edition.FileExtension) || !std::filesystem::is_regular_file(*path, ec)) {
        prompt.Show(kNotForMe.In(lang), PromptIcon::Critical);
        return;
    }
    // A file far longer than any project is refused before it is read; one a
    // little longer (a project lengthened) is read and told by its size.
    std::string bytes;
    const FileReadResult file = ReadFileUpTo(*path, bytes, 2 * LargestProjectFileSize());
    if (file.tooLarge) {
        prompt.Show(kNotForMe.In(lang), PromptIcon::Critical);
        return;
    }
    if (!file.ok) {
        prompt.Show(std::string(kNotRead.In(lang)) + "\n" + file.error, PromptIcon::Critical);
        return;
    }
    // A file of the edition that is damaged is told what of it does not fit.
    const DecodeResult read = DecodeProject(bytes, edition.Index);
    switch (read.status) {
    case DecodeStatus::Ok: break;
    case DecodeStatus::ForeignHeader: prompt.Show(kNotMyVersion.In(lang), PromptIcon::Critical); return;
    case DecodeStatus::WrongSize: ShowFileError(prompt, WrongSizeText(bytes.size(), read.expectedSize, lang)); return;
    case DecodeStatus::Refused: ShowFileError(prompt, RefusedNumberText(read.refused, lang)); return;
    }
    Model opened = m;
    if (const RestoreResult restored = RestoreProject(opened, prompt, read.data); !restored) {
        ShowFileError(prompt, restored.sectionOrderUnknown ? *path + ": " + restored.cause : restored.cause);
        return;
    }
    m = std::move(opened);
    windows.ShowOpenedUnit();
    // The file holds the unit as it stands: Save waits for a change, an
    // invalidation or the information window's OK.
    SetSaveOffered(m, false);
    ReportOpenedDriveMethod(m, prompt, read.data.UnitName);
    if (!m.view.info.Text3.empty() &&
        prompt.Ask({kNoteQuestion, PromptIcon::Information, PromptButtons::YesNo, {}}) == PromptAnswer::Yes)
        windows.ShowProjectInfo();
}

} // namespace qo
