/*
 * Builds the three mixing-layout texts, chosen by the main window's series list (Combo5) and the
 * interface language, and reads a layout's code back from its index. The code is the text's first
 * two characters, which are ASCII in both languages, so a byte substring cuts them whole.
 */
#include "unit/MixingLayouts.h"

namespace qo {

std::vector<std::string> MixingLayouts(const Model& m)
{
    const bool floor = m.view.main.Combo5.ListIndex == 0;
    if (m.unit.LangEng == 1)
        return floor ? std::vector<std::string>{"N1-Floor, left", "N2-Floor, right", "N3-Floor, top"}
                     : std::vector<std::string>{"P1-Ceiling, left", "P2-Ceiling, right", "P3-ceiling, down"};
    return floor ? std::vector<std::string>{"N1-Напольная, подмес слева", "N2-Напольная, подмес справа",
                                            "N3-Напольная, подмес сверху"}
                 : std::vector<std::string>{"P1-Подвесная, подмес слева", "P2-Подвесная, подмес справа",
                                            "P3-Подвесная, подмес снизу"};
}

std::string MixingLayoutCode(const Model& m, int index)
{
    const std::vector<std::string> layouts = MixingLayouts(m);
    // Indexes below 0 or from 3 up give an empty code.
    if (index < 0 || index >= static_cast<int>(layouts.size())) return {};
    return layouts[static_cast<std::size_t>(index)].substr(0, 2);
}

} // namespace qo
