/*
 * Fills the twelve office contact lines from a fixed table of six office pairs. The language flag
 * chooses the first line of each pair; the second line is the same in both languages and is copied
 * as it stands.
 */
#include "program/OfficeLines.h"

namespace qo {

namespace {

// The firms fill in their own addresses, mail addresses and telephone
// numbers here; these are neutral placeholders of the same form.
struct OfficePair {
    // The Russian first line, used when LangEng is 0.
    const char* line1Ru;
    const char* line1En; // differs only for pairs 0 and 4
    // The mail and telephone line, taken in either language.
    const char* line2;
};

// Row k belongs to entry k of the office list, so the rows must keep the order of that list.
const OfficePair kOffices[6] = {
    {"ООО 'TAVO', 101000, Москва, ул. Примерная, д. 1",
     "LLC 'TAVO', 1 Primernaya St., Moscow, 101000",
     "E-mail: info@tavo.example; т. +7 (000) 000-00-01"},
    {"Санкт-Петербург: 190000, ул. Образцовая, д. 2, офис 21",
     "Санкт-Петербург: 190000, ул. Образцовая, д. 2, офис 21",
     "E-mail: spb@tavo.example; т. +7 (000) 000-00-02, +7 (000) 000-00-03, +7 (000) 000-00-04"},
    {"Новосибирск: 630000, пр. Условный, д. 3, офис 305",
     "Новосибирск: 630000, пр. Условный, д. 3, офис 305",
     "E-mail: nsk@tavo.example; т./ф. +7 (000) 000-00-05"},
    {"'QIR' 000000, Страна, г. Город, ул. Примерная, д. 4",
     "'QIR' 000000, Страна, г. Город, ул. Примерная, д. 4",
     "E-mail: info@qir.example; т. +0 (000) 000-00-06"},
    {"101000, Москва, ул. Примерная, д. 5",
     "Address: 5 Primernaya St., Moscow, 101000",
     "E-mail: info@omb.example; т. +7 (000) 000-00-07, +7 (000) 000-00-08, fax: +7 (000) 000-00-09"},
    {"ООО 'SALMIK'; 190000, Санкт-Петербург, ул. Образцовая, д. 6",
     "ООО 'SALMIK'; 190000, Санкт-Петербург, ул. Образцовая, д. 6",
     "www.salmik.example, т. +7 (000) 000-00-10"},
};

} // namespace

void SetOfficeLines(Model& m)
{
    for (int k = 0; k < 6; ++k) {
        // Pair k fills slots 2k and 2k+1; pair 2, for example, fills OfficeTxt[4] and
        // OfficeTxt[5]. Any LangEng other than 0 takes the English line.
        m.unit.OfficeTxt[2 * k] = m.unit.LangEng == 0 ? kOffices[k].line1Ru : kOffices[k].line1En;
        m.unit.OfficeTxt[2 * k + 1] = kOffices[k].line2;
    }
}

} // namespace qo
