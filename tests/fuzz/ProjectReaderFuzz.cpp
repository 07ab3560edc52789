// Fuzz target of the project reader: the file's bytes are decoded (a refused
// number field named), opened into a copy of a started program's unit,
// drawn on both surfaces and run.
// Nothing may crash, hang or report a sanitizer error.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "drawing/DuctLineDrawing.h"
#include "drawing/PaintUnit.h"
#include "platform/RecordingCanvas.h"
#include "program/Editions.h"
#include "project/ProjectFile.h"
#include "run/RunDriver.h"
#include "shell/FamilySwitch.h"
#include "shell/ProjectOpen.h"
#include "shell/StartProg.h"

namespace {

// Answers every question with its last button, so that no question repeats.
class DecliningPrompt : public qo::Prompt {
public:
    qo::PromptAnswer Ask(const qo::PromptMessage& message) override
    {
        switch (message.buttons) {
        case qo::PromptButtons::Ok: return qo::PromptAnswer::Ok;
        case qo::PromptButtons::YesNo: return qo::PromptAnswer::No;
        default: return qo::PromptAnswer::Cancel;
        }
    }
};

const qo::Model& StartedProgram()
{
    static const qo::Model started = [] {
        qo::Model m;
        m.unit.AppPath = QO_CATALOGUE_DIR;
        qo::StartProg(m);
        DecliningPrompt prompt;
        qo::mnuU_Click(m, prompt, 0);
        return m;
    }();
    return started;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const qo::Model& started = StartedProgram();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const qo::DecodeResult read = qo::DecodeProject(bytes, qo::CurrentEdition(started).Index);
    if (read.status == qo::DecodeStatus::Refused) static_cast<void>(qo::RefusedNumberText(read.refused, 0));
    if (read.status != qo::DecodeStatus::Ok) return 0;
    qo::Model opened = started;
    DecliningPrompt prompt;
    if (!qo::RestoreProject(opened, prompt, read.data)) return 0;
    qo::RecordingCanvas unitSurface(1200, 600), lineSurface(1200, 400);
    try {
        qo::PaintUnit(opened, unitSurface);
    } catch (const std::out_of_range&) {
        // a damaged unit fails its drawing step, as the window lets it
    }
    qo::PaintDuctSurface(opened, lineSurface, qo::KeptDuctScale(opened));
    qo::mnuRun_Click(opened, prompt);
    return 0;
}
