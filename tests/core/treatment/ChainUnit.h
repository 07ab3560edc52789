#pragma once
// A sectional unit of size 12 for the air-treatment chain tests, built
// directly in the model: two tiers, a plate recuperator spanning both, on
// the supply tier a heater, a spray humidifier, a water cooler, a second
// heater and the fan; on the exhaust tier a heater, a freon cooler and the
// fan. The coil tables come from the sample catalogue.
#include <string>
#include <vector>

#include "model/Model.h"
#include "platform/CatalogueFiles.h"
#include "treatment/ElementNumbering.h"

namespace qo::test {

struct ChainSection {
    std::uint8_t code;
    std::uint8_t tier, side;
    std::vector<std::string> names; // element designations of slots 1..
    float area;                     // free area of every slot, m2
};

// Positions of the sample unit.
enum ChainPos : std::uint8_t {
    kRecuperator = 1,
    kHeater = 2,
    kHumidifier = 3,
    kCooler = 4,
    kSecondHeater = 5,
    kSupplyFan = 6,
    kExhaustHeater = 7,
    kFreonCooler = 8,
    kExhaustFan = 9,
};

inline void BuildSections(Model& m, const std::vector<ChainSection>& sections)
{
    m.sections.NSec = 0;
    for (const auto& s : sections) {
        const int i = ++m.sections.NSec;
        m.sections.SecType[i] = s.code;
        m.sections.SecTier[i] = s.tier;
        m.sections.SecSide[i] = s.side;
        m.sections.SecStream[i] = s.side;
        m.sections.SecNElm[i] = static_cast<std::uint8_t>(ElementSlotCount(s.code));
        for (std::size_t j = 0; j < s.names.size(); ++j) m.sections.ElmName[i][j + 1] = s.names[j];
        for (int j = 1; j <= 3; ++j) m.sections.ElmArea[i][j] = s.area;
    }
    ElmtNamCalc(m);
}

inline Model ChainUnit()
{
    Model m;
    SetFamily(m, UnitFamily::Sectional);
    m.unit.SizeNo = 12;
    m.sections.TwoTier = 1;
    BuildSections(m, {
                         {42, 2, 0, {"R1"}, 1.5f},
                         {12, 0, 0, {"N1"}, 1.2f},
                         {62, 0, 0, {"U1"}, 1.2f},
                         {10, 0, 0, {"C1"}, 1.2f},
                         {12, 0, 0, {"N1"}, 1.2f},
                         {13, 0, 0, {"V1"}, 1.1f},
                         {12, 1, 1, {"N1"}, 1.1f},
                         {11, 1, 1, {"C2"}, 1.1f},
                         {13, 1, 1, {"V1"}, 1.0f},
                     });
    m.sections.SecShift[kHeater] = 1; // follows the section spanning both tiers
    m.sections.PosRec = kRecuperator;
    m.sections.PosHum = kHumidifier;
    m.sections.FanPos = {kSupplyFan, kExhaustFan};
    m.sections.AreaFan = 1.1f;
    m.circuits.AirFlowIn = {10000, 9000};
    m.circuits.AirFlow = m.circuits.AirFlowIn;
    m.view.settings.Check1 = 1; // the recuperator's outlet goes into the next heater
    m.catalogue.DbMain = OpenCatalogue(QO_CATALOGUE_DIR, "Qo");
    if (m.catalogue.DbMain) m.catalogue.RsTeplo = m.catalogue.DbMain->OpenRecordset("Teploobm");
    return m;
}

} // namespace qo::test
