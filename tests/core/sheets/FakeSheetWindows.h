#pragma once
// The element results window and the acoustic window as the sheets' tests
// see them: every label shows its own name, every calculation is recorded.
#include <string>
#include <vector>

#include "sheets/SheetPages.h"

namespace qo::test {

// Label n shows "Ln"; each calculation records the position it ran for and
// the print mode it saw.
class FakeResults : public SheetElementResults {
public:
    void RaschTeplo(Model& m) override
    {
        calculated.push_back(m.sections.CurSec);
        prnModes.push_back(m.run.PrnMode);
    }
    std::string Label(int n) const override { return "L" + std::to_string(n); }
    std::vector<int> calculated;
    std::vector<int> prnModes;
};

// Heading i shows "Hi", cell i of a row "In"/"Out"/"Sur" and i; the inlet
// row can be hidden.
class FakeAcoustic : public SheetAcoustics {
public:
    void mnuAcoustic_Click(Model& m) override { prnModes.push_back(m.run.PrnMode); }
    std::string Heading(int i) const override { return "H" + std::to_string(i); }
    AcousticCell Cell(AcousticRow row, int i) const override
    {
        static const char* const kRows[] = {"In", "Out", "Sur"};
        const int r = static_cast<int>(row);
        return {std::string(kRows[r]) + std::to_string(i), !(row == AcousticRow::Inlet && inletHidden)};
    }
    std::vector<int> prnModes;
    bool inletHidden = false;
};

// Both windows together, as a sheet takes them.
struct FakeSheetWindows {
    FakeResults results;
    FakeAcoustic acoustic;
    SheetWindows Windows() { return {results, acoustic}; }
};

} // namespace qo::test
