/*
 * Builds the two-language messages for catalogue files that cannot be opened or read, by joining
 * fixed LangText fragments in order. Most messages start with CatalogueFileHead. Each ...Text form
 * is its ...Head or ...Place form plus a closing fragment saying the calculation stops.
 * WithinTable turns a CataloguePlace into the tail that names the row, fields, key and mismatched
 * table.
 */
#include "texts/CatalogueFaultText.h"

#include "texts/LangText.h"

namespace qo {
namespace {

const LangText kFile{"Файл базы данных ", "The database file "};
const LangText kMissing{" не обнаружен", " is not found"};
const LangText kInUse{" занят другой программой! Закройте её и повторите расчёт.",
                      " is in use by another program! Close it and run the calculation again."};
const LangText kUnreadable{" испорчен: это не база данных или её страницы повреждены",
                           " is damaged: it is no database or its pages are broken"};
const LangText kPages{" испорчен: повреждены страницы таблицы \"", " is damaged: the pages of table \""};
// Russian puts the verb before the table name (in kPages), so its tail is only the closing quote;
// English adds the verb after it.
const LangText kPagesTail{"\"", "\" are broken"};
const LangText kTable{" испорчен: таблица \"", " is damaged: table \""};
// Starts with "!" because it follows a fragment that has no end mark; kStopped starts with a space
// instead, since it follows text already ending in "!".
const LangText kStop{"! Расчёт остановлен!", "! Calculation is stop!"};
const LangText kDesignation{" испорчен: обозначение \"", " is damaged: designation \""};
const LangText kOfTable{"\" таблицы \"", "\" of table \""};
const LangText kNotFoundIn{"\" не найдено в таблице \"", "\" is not found in table \""};
const LangText kRow{"строка ", "row "};
const LangText kField{"поле f", "field f"};
const LangText kFields{"поля f", "fields f"};
const LangText kOther{", не сходится с таблицей \"", ", does not match table \""};
const LangText kOfFile{" файла ", " of file "};
const LangText kLonger{", строк больше ", ", more rows than "};
const LangText kWhole{" отсутствует или пуста", " is missing or empty"};
const LangText kUnreadTail{"\" не прочитана! Расчёт остановлен!", "\" could not be read! Calculation is stop!"};
const LangText kMissingOrDamaged{" не обнаружен или испорчен!", " is missing or damaged!"};
const LangText kRefused{" не открывается: ", " cannot be opened: "};
const LangText kImpossible{"Расчёт дал результат, которого не даёт целый каталог (", "The calculation gave a result that no whole catalogue gives ("};
const LangText kCheckFiles{"): проверьте файлы базы данных ", "): check the database files "};
const LangText kStopped{" Расчёт остановлен!", " Calculation is stop!"};

// Where the table fails, as the message says it.
std::string WithinTable(int langEng, const CataloguePlace& at)
{
    // A row-count fault is told alone and overrides row, field, key and other table: rowLimit 40
    // gives ", more rows than 40".
    if (at.rowLimit > 0) return kLonger.In(langEng) + std::to_string(at.rowLimit);
    // No row and no field means the table as a whole, told as missing or empty.
    if (at.row < 1 && at.column < 0) return kWhole.In(langEng);
    std::string place;
    if (at.row >= 1) place = ", " + std::string(kRow.In(langEng)) + std::to_string(at.row);
    // A span is named only when lastColumn lies past column: column 5, lastColumn 8 gives ",
    // fields f5–f8"; otherwise the single field is named.
    if (at.column >= 0 && at.lastColumn > at.column)
        place += ", " + std::string(kFields.In(langEng)) + std::to_string(at.column) + "–f" + std::to_string(at.lastColumn);
    else if (at.column >= 0)
        place += ", " + std::string(kField.In(langEng)) + std::to_string(at.column);
    // The key is shown only after a field. Example, KeyLacking("Fan", 2, "K7", "Motor") gives no
    // row part, then ", field f2 = K7, does not match table "Motor"".
    if (at.column >= 0 && !at.key.empty()) place += " = " + at.key;
    if (!at.other.empty()) place += kOther.In(langEng) + at.other + "\"";
    // The file is named only after a mismatched table.
    if (!at.other.empty() && !at.otherFile.empty()) place += kOfFile.In(langEng) + at.otherFile;
    return place;
}

} // namespace

std::string CatalogueFileHead(int langEng, const std::string& fileName)
{
    return std::string(kFile.In(langEng)) + fileName;
}

std::string MissingCatalogueText(int langEng, const std::string& fileName)
{
    return CatalogueFileHead(langEng, fileName) + kMissing.In(langEng) + kStop.In(langEng);
}

std::string CatalogueInUseText(int langEng, const std::string& fileName)
{
    return CatalogueFileHead(langEng, fileName) + kInUse.In(langEng);
}

std::string RefusedCatalogueHead(int langEng, const std::string& fileName, const std::string& reason)
{
    return CatalogueFileHead(langEng, fileName) + kRefused.In(langEng) + reason;
}

std::string RefusedCatalogueText(int langEng, const std::string& fileName, const std::string& reason)
{
    return RefusedCatalogueHead(langEng, fileName, reason) + kStop.In(langEng);
}

std::string UnreadableCatalogueText(int langEng, const std::string& fileName)
{
    return CatalogueFileHead(langEng, fileName) + kUnreadable.In(langEng) + kStop.In(langEng);
}

std::string DamagedPlaceText(int langEng, const std::string& fileName, const CataloguePlace& place)
{
    // kTable's opening quote and the quote added here enclose the table name. No stop fragment
    // follows, so callers can go on with their own text.
    return CatalogueFileHead(langEng, fileName) + kTable.In(langEng) + place.table + "\"" + WithinTable(langEng, place);
}

std::string DamagedFieldText(int langEng, const std::string& fileName, const CataloguePlace& place)
{
    return DamagedPlaceText(langEng, fileName, place) + kStop.In(langEng);
}

std::string DamagedPagesText(int langEng, const std::string& fileName, const std::string& table)
{
    return CatalogueFileHead(langEng, fileName) + kPages.In(langEng) + table + kPagesTail.In(langEng) + kStop.In(langEng);
}

std::string MissingKeyRowText(int langEng, const std::string& fileName, const std::string& key,
                              const std::string& fromTable, const std::string& table, int column,
                              const std::string& columnValue)
{
    // The field is always named, and its value only when given. Example: key "K7", fromTable
    // "Unit", table "Fan", column 2, no value gives "... designation "K7" of table "Unit" is not
    // found in table "Fan", field f2! Calculation is stop!".
    std::string field = ", " + std::string(kField.In(langEng)) + std::to_string(column);
    if (!columnValue.empty()) field += " = " + columnValue;
    return CatalogueFileHead(langEng, fileName) + kDesignation.In(langEng) + key + kOfTable.In(langEng) + fromTable
         + kNotFoundIn.In(langEng) + table + "\"" + field + kStop.In(langEng);
}

std::string DamagedTableText(int langEng, const std::string& fileName, const std::string& table)
{
    return CatalogueFileHead(langEng, fileName) + kTable.In(langEng) + table + kUnreadTail.In(langEng);
}

std::string CatalogueFileText(int langEng, const std::string& fileName, bool inUse, const std::string& reason)
{
    // A locked file takes precedence over any reason, and a system reason over the plain
    // missing-or-damaged text. The reason gets its closing "!" here, since kRefused ends without
    // one.
    if (inUse) return CatalogueInUseText(langEng, fileName);
    if (!reason.empty()) return RefusedCatalogueHead(langEng, fileName, reason) + "!";
    return CatalogueFileHead(langEng, fileName) + kMissingOrDamaged.In(langEng);
}

std::string CatalogueFileStopText(int langEng, const std::string& fileName, bool inUse, const std::string& reason)
{
    if (inUse) return CatalogueInUseText(langEng, fileName); // it says how to go on
    // Otherwise the stop fragment follows the text CatalogueFileText chose. Example: reason
    // "Permission denied" gives "... cannot be opened: Permission denied! Calculation is stop!".
    return CatalogueFileText(langEng, fileName, inUse, reason) + kStopped.In(langEng);
}

std::string ImpossibleResultText(int langEng, const std::string& quantity, const std::string& fileNames)
{
    // The only message here without the file head: the quantity comes first, and the file names
    // follow as one string as given.
    return kImpossible.In(langEng) + quantity + kCheckFiles.In(langEng) + fileNames + kStop.In(langEng);
}

} // namespace qo
