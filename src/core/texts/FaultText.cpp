#include "texts/FaultText.h"

#include "texts/LangText.h"

namespace qo {
namespace {

const LangText kHead{"Непредвиденная ошибка в операции ", "Unexpected error in operation "};
const LangText kKept{"Установка сохранена в программе; сохраните проект в файл.",
                     "The unit is kept; save the project to a file."};
const LangText kDamagedFile{"Файл базы данных ", "The database file "};
const LangText kDamagedTable{" испорчен: таблица \"", " is damaged: table \""};
const LangText kDamagedTail{"\" не прочитана! Расчёт остановлен!", "\" could not be read! Calculation is stop!"};
const LangText kMissingOrDamaged{" не обнаружен или испорчен!", " is missing or damaged!"};
const LangText kInUse{" занят другой программой!", " is in use by another program!"};
const LangText kStopped{" Расчёт остановлен!", " Calculation is stop!"};

} // namespace

std::string UnexpectedFaultText(int langEng, const std::string& operation, const std::string& what)
{
    return kHead.In(langEng) + ("\"" + operation + "\": " + what + "\n") + kKept.In(langEng);
}

std::string DamagedTableText(int langEng, const std::string& fileName, const std::string& table)
{
    return kDamagedFile.In(langEng) + fileName + kDamagedTable.In(langEng) + table + kDamagedTail.In(langEng);
}

std::string CatalogueFileText(int langEng, const std::string& fileName, bool inUse)
{
    return kDamagedFile.In(langEng) + fileName + (inUse ? kInUse : kMissingOrDamaged).In(langEng);
}

std::string CatalogueFileStopText(int langEng, const std::string& fileName, bool inUse)
{
    return CatalogueFileText(langEng, fileName, inUse) + kStopped.In(langEng);
}

} // namespace qo
