/*
 * Builds the message for a PDF that could not be written: the fixed two-language head followed by
 * the path exactly as given.
 */
#include "texts/PrintTexts.h"

#include "texts/LangText.h"

namespace qo {
namespace {

const LangText kPdfNotWritten{"Не удалось записать файл PDF: ", "The PDF file could not be written: "};

} // namespace

std::string PdfNotWrittenText(int langEng, const std::string& path)
{
    return kPdfNotWritten.In(langEng) + path;
}

} // namespace qo
