#pragma once
// The twelve office contact lines OfficeTxt: six pairs, pair k for entry k
// of the office list (the three offices of the default firm, then the
// editions of the other firms). The About box and the data sheets show them.
#include "model/Model.h"

namespace qo {

// Sets all twelve lines in the language of LangEng.
void SetOfficeLines(Model& m);

} // namespace qo
