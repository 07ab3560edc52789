#pragma once
// The controls of the settings window as designed: every control carries its
// control name as objectName ("Text1_0", "Combo2", "Frame11", "Command1"),
// the Russian captions and the tool tips of the window's design. Labels the
// rest of the program never names are called "lbl...".
class QDialog;

namespace qo::gui {

void BuildSettingsControls(QDialog* window);

} // namespace qo::gui
