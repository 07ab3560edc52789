#include "model/ElementResultsState.h"

#include <gtest/gtest.h>

#include "model/Model.h"

namespace qo {
namespace {

TEST(ElementResultsWindow, LoadsOnTheFirstReferenceWithTheCaptionsOfTheLanguage)
{
    struct Case {
        int lang;
        const char* caption;
        const char* name;   // Label1
        const char* tin;    // Label3, copied to Label10_0 and Label33
        const char* tout;   // Label4, copied to Label9_0
        const char* flow;   // Label20, copied to Label22 and Label26
        const char* drop;   // Label6, copied to Label31
        const char* recirc; // Label43
        const char* ok;     // Command1
        const char* note;   // Label25
    };
    const Case cases[] = {
        {0, "Расчёт элемента", "Наименование", "tвх", "tвых", "Расход, м3/ч", "Потеря давления, Па", "% рец.", "Да",
         "Внимание: выполненные расчёты в некоторых случаях неточны!"},
        {1, "Analysis Section", "Name", "tin", "tout", "Flow, m3/h", "Pres. drop, Pa", "% recirc.", "Ok",
         "Attention: in some cases the calculations are approximate!"},
    };
    for (const Case& c : cases) {
        Model m;
        m.unit.LangEng = static_cast<std::uint8_t>(c.lang);
        EXPECT_FALSE(m.view.rasch.Loaded);
        EXPECT_EQ(frmRaschCtl(m, "Label1").Caption, c.name);
        EXPECT_TRUE(m.view.rasch.Loaded);
        EXPECT_EQ(frmRasch(m).Caption, c.caption);
        for (const char* tin : {"Label3", "Label10_0", "Label33"}) EXPECT_EQ(frmRaschCtl(m, tin).Caption, c.tin) << tin;
        for (const char* tout : {"Label4", "Label9_0"}) EXPECT_EQ(frmRaschCtl(m, tout).Caption, c.tout) << tout;
        for (const char* flow : {"Label20", "Label22", "Label26"}) EXPECT_EQ(frmRaschCtl(m, flow).Caption, c.flow) << flow;
        for (const char* drop : {"Label6", "Label31"}) EXPECT_EQ(frmRaschCtl(m, drop).Caption, c.drop) << drop;
        EXPECT_EQ(frmRaschCtl(m, "Label43").Caption, c.recirc);
        // The button and the note speak the language; the power caption waits for its filler.
        EXPECT_EQ(frmRaschCtl(m, "Command1").Caption, c.ok);
        EXPECT_EQ(frmRaschCtl(m, "Label25").Caption, c.note);
        EXPECT_EQ(frmRaschCtl(m, "Label5").Caption, "Мощность нагрева, кВт");
        // Panels at design: water shown, exhaust and mixing hidden.
        EXPECT_TRUE(frmRaschCtl(m, "Frame2").Visible);
        EXPECT_FALSE(frmRaschCtl(m, "Frame3").Visible);
        EXPECT_FALSE(frmRaschCtl(m, "Frame4").Visible);
        for (const std::string& value : ElementResultValueLabels()) EXPECT_EQ(frmRaschCtl(m, value).Caption, "Label8");
    }
}

TEST(ElementResultsWindow, KeepsItsCaptionsAfterALanguageSwitch)
{
    Model m;
    frmRasch(m);
    m.unit.LangEng = 1;
    EXPECT_EQ(frmRasch(m).Caption, "Расчёт элемента");
    EXPECT_EQ(frmRaschCtl(m, "Label3").Caption, "tвх");
}

TEST(ElementResultsWindow, UnknownControlIsAFault)
{
    Model m;
    EXPECT_THROW(frmRaschCtl(m, "Label99"), std::out_of_range);
}

} // namespace
} // namespace qo
