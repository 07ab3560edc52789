#pragma once
// The acoustic result window (frmAcoustic): the sound power of the fan at
// its inlet, its outlet and into the surroundings per octave band, with the
// total and the A-weighted total, as the acoustic calculation left them.
#include <QDialog>

#include "model/Model.h"

namespace qo {

class AcousticWindow : public QDialog {
public:
    AcousticWindow(const Model& m, QWidget* parent = nullptr);
};

// Shows the window on the model's levels until its button or close box closes it.
void ShowAcousticWindow(QWidget* parent, const Model& m);

} // namespace qo
