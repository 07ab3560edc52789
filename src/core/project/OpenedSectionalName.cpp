#include "project/OpenedSectionalName.h"

#include <cstdint>

#include "project/ProjectFile.h"
#include "unit/Designation.h"

namespace qo {
namespace {

// The start of a sectional designation before its first section: series,
// size and service side ("DOZ12L"); a two-stream one's first part is
// followed by "+".
std::string DesignationHead(const std::string& designation)
{
    return designation.substr(0, designation.find_first_of("/+"));
}

} // namespace

std::string SectionalNameAfterOpen(Model& m, const std::string& storedName)
{
    // The designation is composed as the status shows it; the side the
    // window shows stays.
    const std::uint8_t side = m.circuits.CurSide;
    NameUst(m);
    m.circuits.CurSide = side;
    const std::string own = m.view.main.StatusBar1Panel[1];
    if (!FillsTextField(storedName) && DesignationHead(storedName) == DesignationHead(own)) return storedName;
    return own;
}

} // namespace qo
