#pragma once
// The pictures that the drawings, charts and sheets paste by name: the
// edition's logo, the tile pictograms and the roof-fan pictures. The screen
// and the printed pages take them from this one source, so that a printed
// drawing shows what the window shows.
#include <QImage>
#include <string>

namespace qo::gui {

// The picture `name` in the edition `edition` (its logo); a null image for
// a name that no drawing pastes.
QImage ProgramPicture(const std::string& name, int edition);

} // namespace qo::gui
