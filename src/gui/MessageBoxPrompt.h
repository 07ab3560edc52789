#pragma once
// Messages and questions of the program shown as modal message boxes over
// the active window.
#include <functional>
#include <string>
#include <utility>

#include "platform/Prompt.h"

namespace qo::gui {

class MessageBoxPrompt : public Prompt {
public:
    // programCaption gives the title of a message without one of its own;
    // without it the application's name stands there.
    explicit MessageBoxPrompt(std::function<std::string()> programCaption = {}) : programCaption_(std::move(programCaption)) {}
    PromptAnswer Ask(const PromptMessage& message) override;

private:
    std::function<std::string()> programCaption_;
};

} // namespace qo::gui
