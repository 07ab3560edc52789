#include "shell/FamilySwitch.h"

#include <memory>
#include <string>
#include <vector>

#include "charts/SeriesCatalogues.h"
#include "charts/SeriesLoad.h"
#include "model/Settings.h"
#include "program/Editions.h"
#include "platform/CatalogueFiles.h"
#include "project/WindowCaption.h"
#include "shell/LoaderTexts.h"
#include "inputs/MainInputs.h"
#include "unit/AirFlowEntry.h"

namespace qo {

namespace {

// The loaders an entry runs, in order, by the duct shape of the settings
// (none chosen loads no duct line).
std::vector<int> LoadersFor(int index, DuctShape ductShape)
{
    switch (index) {
    case 0: case 1: case 2: case 4: case 8: return {index};
    case 3: case 6: case 7:
        switch (ductShape) {
        case DuctShape::Rectangular: return {index == 7 ? 3 : index};
        case DuctShape::Round: return {7};
        case DuctShape::Both: return index == 7 ? std::vector<int>{7, 3} : std::vector<int>{index};
        case DuctShape::None: break;
        }
        return {};
    default: return {};
    }
}

// The series database a duct-line or single-fan loader needs, when it is
// missing or damaged; "" when all open.
std::string MissingSeriesDatabase(const Model& m, const std::vector<int>& loaders)
{
    for (int family : loaders) {
        const char* db = SeriesDatabase(family);
        if (db && !OpenCatalogue(m.unit.AppPath, db)) return std::string(db) + ".db";
    }
    return {};
}

// The series catalogues the loaders would read, in order, on a scratch copy:
// the message for the first that cannot be read whole; "" when all can. A
// database that does not open is left to the loaders' own checks.
std::string SeriesCatalogueFailure(const Model& m, const std::vector<int>& loaders)
{
    const int edition = CurrentEdition(m).Index;
    auto scratch = std::make_unique<SeriesCatalogue>(m.series);
    std::uint8_t size = m.unit.ChanSize;
    for (int family : loaders) {
        if (family == 0) continue;
        const char* name = family == 8 ? "JXO" : SeriesDatabase(family);
        auto db = OpenCatalogue(m.unit.AppPath, name);
        if (!db) continue;
        // The compact units' loader ends the program without its own tables.
        std::shared_ptr<Recordset> motors;
        if (family == 8) {
            motors = db->OpenRecordset(MotorTable(edition));
            if (!motors || !db->OpenRecordset("Секции") || !db->OpenRecordset("Fan") || !db->OpenRecordset("Rasmer")) continue;
        }
        const SeriesLoad load = LoadSeries(*scratch, size, db.get(), family, edition, motors.get());
        if (!load.whole) return SeriesCatalogueFailureText(m.unit.LangEng, std::string(name) + ".db", load.table);
    }
    return {};
}

void SetMenuEditing(Model& m, bool enabled)
{
    m.view.main.mnuAdd.Enabled = enabled;
    m.view.main.Toolbar1Button[11].Enabled = enabled;
    m.view.main.mnuMove0.Enabled = enabled;
    m.view.main.Toolbar1Button[13].Enabled = enabled;
    m.view.main.Toolbar1Button[14].Enabled = enabled;
    m.view.main.mnuDel0.Enabled = enabled;
}

// Flow and pressure boxes of the duct families; their change handlers store the values.
void SetDuctInputs(Model& m)
{
    EnterAirFlow(m, 0, "1000");
    EnterFreePressure(m, 0, "300");
    m.view.main.Text12[0].Text = "0";
}

// Steps every entry takes before the family's own.
void CommonSteps(Model& m, int index)
{
    m.sections.ElmUser = {};
    for (auto& entry : m.view.main.mnuU) entry.Checked = false;
    m.view.main.mnuU[index].Checked = true;
    m.unit.UnitType = static_cast<std::uint8_t>(index);
    m.view.main.Frame7[0].ForeColor = QbColor::White;
    m.view.main.Frame7[1].ForeColor = QbColor::White;
    SetMenuEditing(m, true);
    m.view.main.mnuProp.Visible = true;
    m.view.main.Toolbar1.Enabled = true;
    m.view.main.Frame2.Enabled = true;
    m.view.main.Combo5.Enabled = true;
    m.view.main.Combo4.Enabled = true;
    m.view.main.Label19.Visible = false;
    m.view.main.Combo4.Visible = false;
    m.view.main.mnuPrint.Enabled = m.view.main.mnuEdit.Enabled = m.view.main.mnuR.Enabled = m.view.main.mnuOptions.Enabled = true;
    m.view.main.Label8.Visible = m.view.main.Text1[0].Visible = m.view.main.Text1[1].Visible = true;
    m.view.main.Label16.Visible = m.view.main.Text12[0].Visible = true;
    m.view.main.Label15.Visible = m.view.main.Text6[0].Visible = true;
    m.view.main.Label7.Visible = m.view.main.Text7[0].Visible = false;
    m.view.main.Frame7[1].Visible = false;
    m.view.main.Frame8.Visible = false;
    m.view.main.Label14.Caption = UnitLengthCaption(m.unit.LangEng, false);
    m.view.main.MSFlexGrid3[0].Visible = m.view.main.MSFlexGrid3[1].Visible = false;
}

void ShowPictures(Model& m, bool unitDrawing)
{
    m.view.main.Picture1.Visible = unitDrawing;
    m.view.main.Picture2.Visible = !unitDrawing;
    m.view.main.Picture3.Visible = !unitDrawing;
}

void FamilySteps(Model& m, int index)
{
    switch (index) {
    case 8:
        m.view.main.Label8.Visible = m.view.main.Text1[0].Visible = m.view.main.Text1[1].Visible = false;
        m.view.main.Combo5.Visible = true;
        if (!m.view.main.Combo3.List.empty()) SelectLowerServiceSide(m, 0);
        m.view.main.MSFlexGrid3[0].Visible = true;
        m.view.main.Frame7[0].ForeColor = QbColor::LightRed;
        m.view.main.Label7.Visible = m.view.main.Text7[0].Visible = true;
        m.view.main.Frame6.Visible = true;
        ShowPictures(m, true);
        m.view.main.mnuRaschVisible = false;
        m.view.main.Label14.Caption = UnitLengthCaption(m.unit.LangEng, true);
        break;
    case 4:
        m.view.main.mnuRaschVisible = false;
        m.view.main.mnuProp.Visible = false;
        m.view.main.Label8.Visible = m.view.main.Text1[0].Visible = false;
        m.view.main.Frame6.Visible = true;
        m.view.main.Combo5.Visible = false;
        SetDuctInputs(m);
        ShowPictures(m, false);
        m.view.main.Picture2.Enabled = false;
        SetMenuEditing(m, false);
        break;
    case 1: case 3: case 6: case 7:
        m.view.main.mnuRaschVisible = true;
        m.view.main.Label8.Visible = m.view.main.Text1[0].Visible = false;
        SetDuctInputs(m);
        m.view.main.Frame6.Visible = m.view.main.Combo5.Visible = true;
        ShowPictures(m, false);
        m.view.main.Picture2.Enabled = true;
        m.view.main.StatusBar1Panel[1] = " ";
        break;
    case 2:
        m.view.main.Frame6.Visible = true;
        m.view.main.Combo5.Visible = false;
        m.view.main.Label8.Visible = m.view.main.Text1[0].Visible = false;
        m.view.main.Label15.Visible = m.view.main.Text6[0].Visible = false;
        SetDuctInputs(m);
        ShowPictures(m, false);
        m.view.main.Picture2.Enabled = true;
        m.view.main.StatusBar1Panel[1] = " COQ ";
        SetMenuEditing(m, false);
        break;
    case 0:
        m.view.main.Label16.Visible = m.view.main.Text12[0].Visible = m.view.main.Text12[1].Visible = false;
        m.view.main.Label7.Visible = m.view.main.Text7[0].Visible = true;
        m.view.main.Frame6.Visible = false;
        ShowPictures(m, true);
        m.view.main.mnuRaschVisible = false;
        m.view.main.Label14.Caption = UnitLengthCaption(m.unit.LangEng, true);
        break;
    default: break; // axial fans: nothing of their own
    }
}

LoadResult RunLoader(Model& m, Prompt& prompt, int family)
{
    switch (family) {
    case 0: return LoadUnitT0(m, prompt);
    case 8: return LoadUnitT8(m, prompt);
    case 1: LoadUnitT1(m); break;
    case 2: LoadUnitT2(m); break;
    case 3: LoadUnitT3(m); break;
    case 4: LoadUnitT4(m); break;
    case 6: LoadUnitT6(m); break;
    case 7: LoadUnitT7(m); break;
    default: break;
    }
    return LoadResult::Ok;
}

} // namespace

LoadResult mnuU_Click(Model& m, Prompt& prompt, int index)
{
    if (index < 0 || index > 8) return LoadResult::Ok;
    const std::vector<int> loaders = LoadersFor(index, Settings(m.view.settings).ChannelDuctShape());
    // A series database that cannot be opened would leave the previous
    // family's catalogue under the new family: refuse before changing anything.
    const std::string missing = MissingSeriesDatabase(m, loaders);
    if (!missing.empty()) {
        prompt.Show(SeriesDatabaseFailureText(m.unit.LangEng, missing), PromptIcon::Exclamation);
        return LoadResult::Refused;
    }
    const std::string unreadable = SeriesCatalogueFailure(m, loaders);
    if (!unreadable.empty()) {
        prompt.Show(unreadable, PromptIcon::Exclamation);
        return LoadResult::Refused;
    }
    CommonSteps(m, index);
    FamilySteps(m, index);
    for (int family : loaders)
        if (RunLoader(m, prompt, family) == LoadResult::Fatal) return LoadResult::Fatal;
    SetCaption(m, "");
    if (index != 0 && index != 5 && index != 8) ShowFirstVariant(m, prompt);
    return LoadResult::Ok;
}

} // namespace qo
