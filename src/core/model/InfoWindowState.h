#pragma once
// Fields of the project information window that other operations write.
#include <string>

namespace qo {

struct InfoWindowState {
    std::string Text3;  // the note ("Примечание")
    std::string Label2; // the project date
};

} // namespace qo
