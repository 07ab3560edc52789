// Every number a data sheet prints reads as the screen writes it: a fraction
// below 1 keeps its leading zero (" 0.67 ", never " .67 "), on every sheet
// of every family that prints one.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "core/run/CompactUnits.h"
#include "core/run/SampleUnits.h"
#include "core/sheets/PrintedTexts.h"
#include "run/RunDriver.h"

namespace qo {
namespace {

struct PrintedUnit {
    const char* name;
    Model (*made)();
};

// A sectional unit, a compact unit with a heater and a duct line, each
// calculated.
const PrintedUnit kPrintedUnits[] = {
    {"sectional unit", [] { return test::WizardUnit("4000", "300"); }},
    {"compact unit", [] { return test::CompactUnit({{3, 0, 0}, {12, 0, 1}, {13, 0, 2}}, "800"); }},
    {"duct line", [] {
         Model m;
         m.unit.AppPath = QO_CATALOGUE_DIR;
         m.view.settings.Combo1 = 0; // rectangular
         StartProg(m);
         ScriptedPrompt prompt;
         mnuU_Click(m, prompt, 3);
         return m;
     }},
};

TEST(SheetNumbers, AFractionBelowOneKeepsItsLeadingZero)
{
    // A point that begins a number: after a blank, a sign or a bracket (not
    // an abbreviation's point, "номин.2700") and before a digit.
    static const std::regex withoutZero(R"((^|[ (-])\.[0-9])");
    static const std::regex fraction(R"((^|[ (-])0\.[0-9])");
    for (const PrintedUnit& unit : kPrintedUnits) {
        SCOPED_TRACE(unit.name);
        Model m = unit.made();
        ScriptedPrompt prompt;
        ASSERT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
        ASSERT_EQ(m.run.CalcOk(), 1);
        bool fractionPrinted = false;
        for (const std::string& text : test::SheetTexts(m).texts) {
            EXPECT_FALSE(std::regex_search(text, withoutZero)) << "[" << text << "]";
            fractionPrinted = fractionPrinted || std::regex_search(text, fraction);
        }
        EXPECT_TRUE(fractionPrinted) << "the sheets print no fraction below 1";
    }
}

} // namespace
} // namespace qo
