#pragma once
// The humidifier page's switch and heating lists.
#include "model/Model.h"

namespace qo {

// "Автоматический процесс увлажнения": stores the switch in the humidifier's
// options, shows or hides the process frames and marks the element edited.
void Check4_Click(Model& m);
// Sets the switch; its handler runs when the value changes.
void SetCheck4(Model& m, std::uint8_t value);
// Shows the switch as the humidifier holds it, with the process frames it
// shows or hides; nothing is stored or invalidated.
void ShowCheck4(Model& m, std::uint8_t value);

// The first and second heating lists: select an entry; when the selection
// changes the list's handler invalidates the results outside a run's passes.
void SelectCombo9(Model& m, int index);
void SelectCombo10(Model& m, int index);

} // namespace qo
