#pragma once
// The channel sheet drawn as its print window draws it on an A4 printer:
// the page set-up of a printable page of 11340 by 16271 twips, a logo of
// 4000 by 2000 hundredths of a millimetre and a fixed moment of drawing.
#include <optional>

#include "sheets/ChannelSheet.h"

namespace qo::test {

inline std::optional<SheetError> DrawChannelSheetOnA4(Model& m, Canvas& page, SheetElementResults& rasch,
                                                      SheetAcoustics& acoustic, Prompt& prompt)
{
    ChannelPrintState s;
    PrinterPage a4;
    a4.ScaleWidth = 11340;
    a4.ScaleHeight = 16271;
    Form_Activate(s, m, a4);
    return PrintKan(m, s, page, ChannelSheetContext{rasch, acoustic, prompt, 4000, 2000, 46000.5});
}

} // namespace qo::test
