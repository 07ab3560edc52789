/*
 * Chooses the name of the designation file and writes the designation text into it.
 * DesignationFileName returns either the single fixed name or the first numbered name that does
 * not yet exist. WriteDesignationFile treats an empty name as all numbered files taken and asks
 * whether to delete them.
 */
#include "project/NameUst.h"

#include <filesystem>

#include "model/UnitFamily.h"
#include "platform/AtomicFile.h"
#include "platform/Cp1251.h"
#include "platform/OleDate.h"
#include "program/EditionCommands.h"
#include "unit/OpenedUnitName.h"

namespace qo {
namespace {

// The numbered names run from 1 up to this count.
constexpr int kNumberedFiles = 254;
const char* const kAllFilesTaken =
    "Максимальное число уникальных файлов с именем установки - 255. Все файлы заняты. Для записи новых фйлов "
    "необходимо удалить предидущие. Выполнить это автоматически?";

std::string NumberedFile(const Model& m, int n)
{
    return (std::filesystem::path(m.unit.AppPath) / ("QoName" + std::to_string(n) + ".txt")).string();
}

bool Exists(const std::string& path)
{
    std::error_code ec;
    // A filesystem error counts as the file being absent, because exists returns false when it
    // reports an error through ec.
    return std::filesystem::exists(path, ec);
}

} // namespace

std::string DesignationFileName(const Model& m)
{
    // Any Check3 value other than 1 means the single fixed name, which each write replaces.
    if (m.view.settings.Check3 != 1) return (std::filesystem::path(m.unit.AppPath) / "QoName.txt").string();
    for (int n = 1; n <= kNumberedFiles; ++n)
        if (!Exists(NumberedFile(m, n))) return NumberedFile(m, n);
    return {};
}

void WriteDesignationFile(Model& m, Prompt& prompt)
{
    if (Family(m) == UnitFamily::Compact) return;
    std::string file = DesignationFileName(m);
    if (file.empty()) {
        if (prompt.Ask({kAllFilesTaken, PromptIcon::Question, PromptButtons::YesNo, {}}) != PromptAnswer::Yes) return;
        std::error_code ec;
        // Removal errors are ignored; afterwards number 254 is written whether or not every file
        // was removed.
        for (int n = 1; n <= kNumberedFiles; ++n) std::filesystem::remove(NumberedFile(m, n), ec);
        file = NumberedFile(m, kNumberedFiles);
    }
    const std::string text = ShortDateText(OleDateNow()) + "\r\n" + ProductName() + " " + ProgramVersion() +
                             "\r\n[Наименование установки]\r\n" + ShownDesignation(m) + "\r\n";
    // The text is composed in UTF-8 and converted to Windows-1251 just before the write.
    WriteFileAtomically(file, Utf8ToCp1251(text));
}

} // namespace qo
