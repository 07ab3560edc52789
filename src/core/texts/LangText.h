#pragma once
// A text of the program in its two languages, Russian and English side by
// side, chosen by LangEng (0 Russian, 1 English).
namespace qo {

struct LangText {
    const char* ru;
    const char* en;

    const char* In(int langEng) const { return langEng == 1 ? en : ru; }
};

} // namespace qo
