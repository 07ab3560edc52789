#include "ProgramPictures.h"

#include "EditionLogo.h"
#include "RoofFanImage.h"
#include "TilePictures.h"
#include "program/Editions.h"
#include "sheets/SheetPages.h"

#include <string_view>

namespace qo::gui {

// The sheets ask for the logo by the name the window's chart uses.
static_assert(std::string_view(kLogoPicture) == kEditionLogoPicture);

QImage ProgramPicture(const std::string& name, int edition)
{
    if (name == kEditionLogoPicture) return EditionLogo(edition).toImage();
    const QImage tile = TilePicture(name);
    return tile.isNull() ? RoofFanPictures(name) : tile;
}

} // namespace qo::gui
