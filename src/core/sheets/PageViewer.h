#pragma once
// The viewer of the channel-unit print window: which part of the page
// picture it paints, stretched over the whole viewer, for the zoom factor and
// the two scroll values (each in hundreds of page units).
#include "sheets/ChannelPrintWindow.h"

namespace qo {

// A rectangle of the page picture in its outer units (twips from its
// top-left corner).
struct PageRect {
    double Left = 0, Top = 0, Width = 0, Height = 0;
    bool operator==(const PageRect&) const = default;
};

// The part of the page picture the viewer shows: it starts h x 100 page
// units from the left and v x 100 from the top, spans 1 / zoom of the page's
// outer width and has the viewer's proportions, so the page is scaled alike
// in both directions. It may reach beyond the page picture.
PageRect ViewerSource(const ChannelPrintState& s);

} // namespace qo
