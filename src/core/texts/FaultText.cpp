/*
 * Builds the message for an operation that failed unexpectedly: the head, the quoted operation and
 * the error text on one line, then on a new line that the unit is kept.
 */
#include "texts/FaultText.h"

#include "texts/LangText.h"

namespace qo {
namespace {

const LangText kHead{"Непредвиденная ошибка в операции ", "Unexpected error in operation "};
const LangText kKept{"Установка сохранена в программе; сохраните проект в файл.",
                     "The unit is kept; save the project to a file."};
} // namespace

std::string UnexpectedFaultText(int langEng, const std::string& operation, const std::string& what)
{
    return kHead.In(langEng) + ("\"" + operation + "\": " + what + "\n") + kKept.In(langEng);
}

} // namespace qo
