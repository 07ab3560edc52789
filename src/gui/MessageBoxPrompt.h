#pragma once
// Messages and questions of the program shown as modal message boxes over
// the active window.
#include "platform/Prompt.h"

namespace qo::gui {

class MessageBoxPrompt : public Prompt {
public:
    PromptAnswer Ask(const PromptMessage& message) override;
};

} // namespace qo::gui
