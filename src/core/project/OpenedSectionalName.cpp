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

std::string WholeNameAfterOpen(const std::string& storedName, const std::string& ownName, bool storedNamesTheUnit)
{
    // The unit's own name as the field gives it back, which may have cut it:
    // the same name whole, without the blanks the field does not keep.
    if (storedName == AsStoredText(ownName)) {
        const std::size_t first = ownName.find_first_not_of(' ');
        return first == std::string::npos ? std::string() : ownName.substr(first, ownName.find_last_not_of(' ') - first + 1);
    }
    return storedNamesTheUnit && !FillsTextField(storedName) ? storedName : ownName;
}

std::string SectionalNameAfterOpen(Model& m, const std::string& storedName)
{
    // The designation is composed as the status shows it; the side the
    // window shows stays.
    const std::uint8_t side = m.circuits.CurSide;
    NameUst(m);
    m.circuits.CurSide = side;
    const std::string own = m.view.main.StatusBar1Panel[1];
    return WholeNameAfterOpen(storedName, own, DesignationHead(storedName) == DesignationHead(own));
}

} // namespace qo
