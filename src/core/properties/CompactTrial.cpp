#include "properties/CompactTrial.h"

namespace qo {
namespace {

// The element page's results a compact element calculation writes: the
// electric heater's designation, the heat recovery's efficiency, supply air
// and heat, the mixed air.
std::array<PropControl*, 5> PageResults(PropWindowState& p) { return {&p.Label14, &p.Label87, &p.Label27, &p.Label62, &p.Label36}; }

} // namespace

CompactTrial::CompactTrial(Model& m)
    : m_(m), elements_(m.elements), drops_(m.sections), user_(m.sections.ElmUser),
      flows_(m.circuits.AirFlow), losses_(m.circuits.DPint), recovery_(m.circuits.RecDP), carry_(m.view.props.TCarry),
      calcCode_(m.view.props.ElmCalcCode)
{
    const auto page = PageResults(m.view.props);
    for (std::size_t i = 0; i < page.size(); ++i) page_[i] = *page[i];
}

CompactTrial::~CompactTrial()
{
    m_.elements = elements_;
    static_cast<SectionDrops&>(m_.sections) = drops_;
    m_.sections.ElmUser = user_;
    m_.circuits.AirFlow = flows_;
    m_.circuits.DPint = losses_;
    m_.circuits.RecDP = recovery_;
    m_.view.props.TCarry = carry_;
    m_.view.props.ElmCalcCode = calcCode_;
    const auto page = PageResults(m_.view.props);
    for (std::size_t i = 0; i < page.size(); ++i) *page[i] = page_[i];
}

} // namespace qo
