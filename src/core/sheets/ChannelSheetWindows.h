#pragma once
// The element results window and the acoustic window as the channel sheet
// reads them from the model: the element calculation and the acoustic
// calculation run on the model and leave their windows' captions there.
#include "platform/Prompt.h"
#include "sheets/SheetResultWindows.h"

namespace qo {

class ModelSheetWindows : public SheetElementResults, public SheetAcoustics {
public:
    explicit ModelSheetWindows(Prompt& prompt) : prompt_(prompt) {}

    void RaschTeplo(Model& m) override;
    std::string Label(int n) const override;
    void mnuAcoustic_Click(Model& m) override;
    std::string Heading(int i) const override;
    AcousticCell Cell(AcousticRow row, int i) const override;

private:
    Prompt& prompt_; // the element calculation's messages
};

} // namespace qo
