#include "shell/FamilySwitch.h"

#include <string>
#include <vector>

#include "platform/CatalogueFiles.h"
#include "project/WindowCaption.h"
#include "shell/LoaderTexts.h"
#include "shell/MainInputs.h"

namespace qo {

namespace {

// The loaders an entry runs, in order, by the duct shape of the settings
// (0 rectangular, 1 round, 2 both; any other index loads no duct line).
std::vector<int> LoadersFor(int index, int ductShape)
{
    switch (index) {
    case 0: case 1: case 2: case 4: case 8: return {index};
    case 3: case 6: case 7:
        if (ductShape == 0) return {index == 7 ? 3 : index};
        if (ductShape == 1) return {7};
        if (ductShape == 2) return index == 7 ? std::vector<int>{7, 3} : std::vector<int>{index};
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
        if (db && !OpenCatalogue(m.AppPath, db)) return std::string(db) + ".db";
    }
    return {};
}

void SetMenuEditing(Model& m, bool enabled)
{
    m.mnuAdd.Enabled = enabled;
    m.Toolbar1Button[11].Enabled = enabled;
    m.mnuMove0.Enabled = enabled;
    m.Toolbar1Button[13].Enabled = enabled;
    m.Toolbar1Button[14].Enabled = enabled;
    m.mnuDel0.Enabled = enabled;
}

// Flow and pressure boxes of the duct families; their change handlers store the values.
void SetDuctInputs(Model& m)
{
    SetText4(m, 0, "1000");
    SetText13(m, 0, "300");
    m.Text12[0].Text = "0";
}

// Steps every entry takes before the family's own.
void CommonSteps(Model& m, int index)
{
    m.ElmUser = {};
    for (auto& entry : m.mnuU) entry.Checked = false;
    m.mnuU[index].Checked = true;
    m.UnitType = static_cast<std::uint8_t>(index);
    m.Frame7[0].ForeColor = QbColor::White;
    m.Frame7[1].ForeColor = QbColor::White;
    SetMenuEditing(m, true);
    m.mnuProp.Visible = true;
    m.Toolbar1.Enabled = true;
    m.Frame2.Enabled = true;
    m.Combo5.Enabled = true;
    m.Combo4.Enabled = true;
    m.Label19.Visible = false;
    m.Combo4.Visible = false;
    m.mnuPrint.Enabled = m.mnuEdit.Enabled = m.mnuR.Enabled = m.mnuOptions.Enabled = true;
    m.Label8.Visible = m.Text1[0].Visible = m.Text1[1].Visible = true;
    m.Label16.Visible = m.Text12[0].Visible = true;
    m.Label15.Visible = m.Text6[0].Visible = true;
    m.Label7.Visible = m.Text7[0].Visible = false;
    m.Frame7[1].Visible = false;
    m.Frame8.Visible = false;
    m.Label14.Caption = UnitLengthCaption(m.LangEng, false);
    m.MSFlexGrid3[0].Visible = m.MSFlexGrid3[1].Visible = false;
}

void ShowPictures(Model& m, bool unitDrawing)
{
    m.Picture1.Visible = unitDrawing;
    m.Picture2.Visible = !unitDrawing;
    m.Picture3.Visible = !unitDrawing;
}

void FamilySteps(Model& m, int index)
{
    switch (index) {
    case 8:
        m.Label8.Visible = m.Text1[0].Visible = m.Text1[1].Visible = false;
        m.Combo5.Visible = true;
        if (!m.Combo3.List.empty()) SetListIndex(m, "Combo3", 0);
        m.MSFlexGrid3[0].Visible = true;
        m.Frame7[0].ForeColor = QbColor::LightRed;
        m.Label7.Visible = m.Text7[0].Visible = true;
        m.Frame6.Visible = true;
        ShowPictures(m, true);
        m.mnuRaschVisible = false;
        m.Label14.Caption = UnitLengthCaption(m.LangEng, true);
        break;
    case 4:
        m.mnuRaschVisible = false;
        m.mnuProp.Visible = false;
        m.Label8.Visible = m.Text1[0].Visible = false;
        m.Frame6.Visible = true;
        m.Combo5.Visible = false;
        SetDuctInputs(m);
        ShowPictures(m, false);
        m.Picture2.Enabled = false;
        SetMenuEditing(m, false);
        break;
    case 1: case 3: case 6: case 7:
        m.mnuRaschVisible = true;
        m.Label8.Visible = m.Text1[0].Visible = false;
        SetDuctInputs(m);
        m.Frame6.Visible = m.Combo5.Visible = true;
        ShowPictures(m, false);
        m.Picture2.Enabled = true;
        m.StatusBar1Panel[1] = " ";
        break;
    case 2:
        m.Frame6.Visible = true;
        m.Combo5.Visible = false;
        m.Label8.Visible = m.Text1[0].Visible = false;
        m.Label15.Visible = m.Text6[0].Visible = false;
        SetDuctInputs(m);
        ShowPictures(m, false);
        m.Picture2.Enabled = true;
        m.StatusBar1Panel[1] = " COQ ";
        SetMenuEditing(m, false);
        break;
    case 0:
        m.Label16.Visible = m.Text12[0].Visible = m.Text12[1].Visible = false;
        m.Label7.Visible = m.Text7[0].Visible = true;
        m.Frame6.Visible = false;
        ShowPictures(m, true);
        m.mnuRaschVisible = false;
        m.Label14.Caption = UnitLengthCaption(m.LangEng, true);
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
    const std::vector<int> loaders = LoadersFor(index, m.Nastr.Combo1);
    // A series database that cannot be opened would leave the previous
    // family's catalogue under the new family: refuse before changing anything.
    const std::string missing = MissingSeriesDatabase(m, loaders);
    if (!missing.empty()) {
        prompt.Show(SeriesDatabaseFailureText(m.LangEng, missing), PromptIcon::Exclamation);
        return LoadResult::Refused;
    }
    CommonSteps(m, index);
    FamilySteps(m, index);
    for (int family : loaders)
        if (RunLoader(m, prompt, family) == LoadResult::Fatal) return LoadResult::Fatal;
    SetCaption(m, "");
    return LoadResult::Ok;
}

} // namespace qo
