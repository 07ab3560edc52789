#pragma once
// A sectional unit of given section codes with its elements numbered, and a
// host that records what the properties window asks of the program.
#include <initializer_list>
#include <string>
#include <vector>

#include "model/Model.h"
#include "properties/PropertiesHost.h"
#include "treatment/ElementNumbering.h"
#include "unit/ElementComposition.h"

namespace qo::test {

inline Model PropUnit(std::initializer_list<std::uint8_t> codes)
{
    Model m;
    m.unit.SizeNo = 12;
    for (std::uint8_t code : codes) m.sections.SecType[++m.sections.NSec] = code;
    ElmtNamCalc(m);
    ElmtChart(m);
    m.sections.CurSec = 1;
    return m;
}

class RecordingHost : public PropertiesHost {
public:
    void FanChart() override { calls.push_back("FanChart"); }
    void SelectUnitSize(int index) override { calls.push_back("size" + std::to_string(index)); }
    void ShowMethodDescription() override { calls.push_back("describe"); }
    void SectionDrops() override { calls.push_back("drops"); }
    void NameUst() override { calls.push_back("name"); }
    std::vector<std::string> calls;
};

} // namespace qo::test
