#include "project/OpenedSectionalName.h"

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
    // The designation composed as the status shows it. It leaves CurSide
    // where every designation leaves it, where the open's invalidation has
    // already left it.
    NameUst(m);
    const std::string own = m.view.main.StatusBar1Panel[1];
    // The unit's own designation as the field gives it back, which may have
    // cut it: the same designation whole, without the blanks the field does
    // not keep.
    if (storedName == AsStoredText(own)) return Unpadded(own);
    const bool storedNamesTheUnit = DesignationHead(storedName) == DesignationHead(own);
    return storedNamesTheUnit && !FillsTextField(storedName) ? storedName : own;
}

} // namespace qo
