#include "project/ProjectSave.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "model/SaveOffer.h"
#include "platform/AtomicFile.h"
#include "platform/OleDate.h"
#include "program/Editions.h"
#include "project/ProjectCapture.h"
#include "project/ProjectFile.h"
#include "texts/LangText.h"
#include "unit/ChannelLine.h"
#include "unit/UnsavedChanges.h"

namespace qo {
namespace {

const char* const kReplaceFile = "Заменить существующий файл (Replace file):   ";
const char* const kSaved = " Сохранённый: ";
const char* const kNotSaved = "Файл не сохранён. Попробуйте записать под другим именем. (File was not saved)";
constexpr LangText kLineNotSaved{"Проект не сохранён: линию без её одного вентилятора нельзя открыть.",
                                 "The project is not saved: a line without its one fan cannot be opened."};

// Why the unit makes no file that opens again: a duct line is opened only
// with its one fan, which a line the family menu left without a loader
// (no duct shape chosen in the settings) does not hold.
std::string UnopenableUnit(const Model& m)
{
    if (BlockOfFamily(m.unit.UnitType) != FamilyBlock::DuctLine) return {};
    const int lang = m.unit.LangEng;
    const std::string fault = LineFanFault(m.sections.SecType, m.sections.NSec, lang);
    return fault.empty() ? fault : fault + "\n" + kLineNotSaved.In(lang);
}

std::string Lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The last-modified date and time of an existing file as text.
std::string ModifiedText(const std::filesystem::path& file)
{
    std::error_code ec;
    const auto written = std::filesystem::last_write_time(file, ec);
    if (ec) return {};
    const auto system = std::chrono::time_point_cast<std::chrono::seconds>(
        written - std::filesystem::file_time_type::clock::now() + std::chrono::system_clock::now());
    return DateTimeText(OleDateFromTime(std::chrono::system_clock::to_time_t(system)));
}

// The name the save dialog offers: the last file's, with the edition's
// extension in place of another edition's, so that a project opened before
// the edition changed is offered as a file of the edition now in force.
// Office indexes 0 to 5 cover every edition.
std::string OfferedSaveName(const std::string& last, const Edition& edition)
{
    for (int index = 0; index <= 5; ++index) {
        const std::string other = EditionOf(index).FileExtension;
        if (other == edition.FileExtension || last.size() <= other.size()) continue;
        const std::size_t at = last.size() - other.size();
        if (Lower(last.substr(at)) == other) return last.substr(0, at) + edition.FileExtension;
    }
    return last;
}

} // namespace

std::string WithExtension(const std::string& path, const std::string& extension)
{
    if (path.size() >= extension.size() && Lower(path.substr(path.size() - extension.size())) == Lower(extension))
        return path;
    return path + extension;
}

void mnuSave_Click(Model& m, Prompt& prompt, ProjectWindows& windows)
{
    // Refused before a file is asked for: the unit stays as it is, unsaved.
    if (const std::string unopenable = UnopenableUnit(m); !unopenable.empty()) {
        prompt.Show(unopenable, PromptIcon::Exclamation);
        return;
    }
    const Edition& edition = CurrentEdition(m);
    windows.SetFileName(OfferedSaveName(windows.FileName(), edition));
    const std::optional<std::string> chosen = windows.ChooseSaveFile(edition.SaveFilter);
    if (!chosen || chosen->empty()) return;
    const std::string path = WithExtension(*chosen, edition.FileExtension);
    windows.SetFileName(path);
    // Only a file the save may replace is asked about; anything else that
    // stands there is refused at once with the system's reason.
    if (const std::string reason = NotReplaceableReason(path); !reason.empty()) {
        prompt.Show(kNotSaved + ("\n" + reason), PromptIcon::Exclamation);
        return;
    }
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::path(path), ec)) {
        const PromptAnswer replace = prompt.Ask(
            {kReplaceFile + path + kSaved + ModifiedText(path), PromptIcon::None, PromptButtons::YesNo, {}});
        if (replace != PromptAnswer::Yes) return;
    }
    ProjectData data = CaptureProject(m);
    data.Date = OleDateNow();
    if (const FileWriteResult written = WriteFileAtomically(path, EncodeProject(data, edition.Index)); !written.ok) {
        prompt.Show(kNotSaved + ("\n" + written.error), PromptIcon::Exclamation);
        return;
    }
    // The unit is saved: Save waits for the next change, and Open and exit
    // have no work to warn about.
    SetSaveOffered(m, false);
    ClearUnitChanged(m);
}

} // namespace qo
