#pragma once
// The element results window and the acoustic window as the channel sheet
// reads them from the model: the element calculation and the acoustic
// calculation run on the model and leave what their windows show there.
#include "platform/Prompt.h"
#include "sheets/SheetResultWindows.h"

namespace qo {

class ModelSheetWindows : public SheetElementResults, public SheetAcoustics {
public:
    void RaschTeplo(Model& m) override;
    std::string Label(int n) const override;
    // The acoustic window's labels follow the model of the last calculation
    // and its language; none before the first.
    void mnuAcoustic_Click(Model& m) override;
    std::string Heading(int i) const override;
    AcousticCell Cell(AcousticRow row, int i) const override;

private:
    // The element calculation's messages are the run's and the results
    // window's to tell: the sheet shows its results and tells none.
    UnheardPrompt unheard_;
    Model* results_ = nullptr;   // the model whose element results window was last filled
    const Model* acoustic_ = nullptr;
};

} // namespace qo
