#include "properties/PropertiesLoad.h"

#include "model/UnitFamily.h"
#include "properties/FanPage.h"
#include "properties/SectionTabs.h"
#include "texts/LangText.h"
#include "unit/DataCh.h"

namespace qo {
namespace {

const LangText kFanMethods[] = {
    {"Частотное регулирование только при необходимости", "Frq Regulation Or Direct"},
    {"Обязательное частотное регулирование", "Frq Regulation Only"},
};

} // namespace

void PropFormLoad(Model& m)
{
    PropWindowState& p = m.view.props;
    ListControl& methods = p.Combo2;
    const int remembered = methods.ListIndex > 0 ? methods.ListIndex : 0;
    const std::string methodBefore = methods.SelectedText();
    methods.List.clear();
    methods.ListIndex = -1;
    // The size list shows the main window's sizes on the same entry:
    // activating the window then finds both on the same size and leaves the
    // results of the unit alone.
    p.Combo4.ListIndex = m.view.main.Combo2.ListIndex;
    p.Combo5.List = {"2", "3"};
    p.Combo5.ListIndex = 1;
    p.Combo6.List = {"2", "3", "4"};
    p.Combo6.ListIndex = 2;
    // Display lists: an element page selects the rows in use.
    p.Combo5.Enabled = p.Combo6.Enabled = false;
    for (const LangText& method : kFanMethods) methods.List.push_back(method.In(m.unit.LangEng));

    const std::uint8_t formFill = m.run.FormFill;
    m.run.FormFill = 1;
    // The two methods of the list; the captions of either never run the wheel list.
    methods.ListIndex = remembered < static_cast<int>(methods.List.size()) ? remembered : 0;
    DriveCaptions(m, static_cast<std::uint8_t>(methods.ListIndex));
    // The lists filled again are no change of the unit; the results go only
    // when the method shown is another one (another language, or an added
    // method the list no longer holds).
    if (methods.SelectedText() != methodBefore) DataCh(m, Invalidation::Recalculation);
    m.run.FormFill = formFill;
}

void PropSizeSelect(Model& m, int listIndex)
{
    if (m.view.props.Combo4.ListIndex == listIndex) return;
    m.view.props.Combo4.ListIndex = listIndex;
    FillWheelList(m);
}

void Form_Activate(Model& m, Prompt& prompt, PropertiesHost& host)
{
    PropWindowState& p = m.view.props;
    p.TabStrip1.List.clear();
    p.TabStrip1.ListIndex = -1;
    for (int i = 1; i <= m.sections.NSec; ++i)
        p.TabStrip1.List.push_back((m.unit.LangEng == 1 ? "Sect. " : "Секц. ") + std::to_string(i));
    if (m.run.FormFill == 1) return;
    if (Family(m) == UnitFamily::Sectional && p.Combo4.ListIndex != m.view.main.Combo2.ListIndex) {
        p.Combo4.ListIndex = m.view.main.Combo2.ListIndex;
        Combo4_Click(m, host);
    }
    SelectTab(m, prompt, m.sections.CurSec - 1);
    const bool fanSelection = Family(m) != UnitFamily::Compact;
    p.Frame8.Visible = fanSelection;
    p.Combo4.Visible = fanSelection;
    p.Combo2.Visible = fanSelection;
}

} // namespace qo
