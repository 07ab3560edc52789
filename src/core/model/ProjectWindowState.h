#pragma once
// Texts of the project information window.
#include <array>
#include <string>

namespace qo {

// The project information window (frmInfo). It only hides when closed, so
// its texts live for the whole run.
struct InfoWindowState {
    std::array<std::string, 4> Text1{}; // project: name, customer, object, address
    std::array<std::string, 5> Text8{}; // executor: organisation, department, person, telephone, e-mail
    std::string Text3 = "Примечание";            // note
    std::string Text6 = "Обозначение установки"; // unit designation typed by the user
    double Label2 = 0;   // date of the project as an OLE date; 0 shows nothing
    bool Loaded = false; // the executor texts have been taken from the settings
};

} // namespace qo
