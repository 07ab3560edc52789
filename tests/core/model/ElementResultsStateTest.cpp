#include "model/ElementResultsState.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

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
        const ElementResultsState& w = frmRasch(m);
        EXPECT_TRUE(m.view.rasch.Loaded);
        EXPECT_EQ(w.Label1.Caption, c.name);
        EXPECT_EQ(w.Caption, c.caption);
        for (const LabelState* tin : {&w.Label3, &w.Label10[0], &w.Label33}) EXPECT_EQ(tin->Caption, c.tin);
        for (const LabelState* tout : {&w.Label4, &w.Label9[0]}) EXPECT_EQ(tout->Caption, c.tout);
        for (const LabelState* flow : {&w.Label20, &w.Label22, &w.Label26}) EXPECT_EQ(flow->Caption, c.flow);
        for (const LabelState* drop : {&w.Label6, &w.Label31}) EXPECT_EQ(drop->Caption, c.drop);
        EXPECT_EQ(w.Label43.Caption, c.recirc);
        // The button and the note speak the language; the power caption waits for its filler.
        EXPECT_EQ(w.Command1.Caption, c.ok);
        EXPECT_EQ(w.Label25.Caption, c.note);
        EXPECT_EQ(w.Label5.Caption, "Мощность нагрева, кВт");
        // Panels at design: water shown, exhaust and mixing hidden.
        EXPECT_TRUE(w.Frame2.Visible);
        EXPECT_FALSE(w.Frame3.Visible);
        EXPECT_FALSE(w.Frame4.Visible);
        for (const LabelState* value : ElementResultValueLabels(frmRasch(m))) EXPECT_EQ(value->Caption, "Label8");
    }
}

TEST(ElementResultsWindow, KeepsItsCaptionsAfterALanguageSwitch)
{
    Model m;
    frmRasch(m);
    m.unit.LangEng = 1;
    EXPECT_EQ(frmRasch(m).Caption, "Расчёт элемента");
    EXPECT_EQ(frmRasch(m).Label3.Caption, "tвх");
}

// Each control of the window is one field under one name: the names are
// the window's, none repeats, and a name the window does not have finds nothing.
TEST(ElementResultsWindow, EveryControlHasItsOwnFieldAndName)
{
    Model m;
    ElementResultsState& w = frmRasch(m);
    std::set<std::string> names;
    std::set<const LabelState*> fields;
    ForEachElementResultsControl(w, [&](const std::string& name, const LabelState& control) {
        names.insert(name);
        fields.insert(&control);
        EXPECT_EQ(FindElementResultsControl(w, name), &control) << name;
    });
    EXPECT_EQ(names.size(), 46U);
    EXPECT_EQ(fields.size(), 46U);
    for (const char* name : {"Label10_0", "Label9_0", "Frame4", "Command1"}) EXPECT_TRUE(names.count(name)) << name;
    for (const char* name : {"Label99", "Label10", "Label29", ""}) EXPECT_EQ(FindElementResultsControl(w, name), nullptr) << name;
}

} // namespace
} // namespace qo
