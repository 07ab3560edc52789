#pragma once
// The main window's messages and questions: before one comes up, the window
// shows the model as it stands, so that while it is up the drawing (painted
// from the model) and the lists, boxes and tables show one and the same
// unit, also in the middle of a command (a run whose size check has moved
// the size and then refuses).
#include <functional>
#include <utility>

#include "platform/Prompt.h"

namespace qo::gui {

class ModelShownPrompt : public Prompt {
public:
    ModelShownPrompt(Prompt& prompt, std::function<void()> showModel) : prompt_(prompt), showModel_(std::move(showModel)) {}
    PromptAnswer Ask(const PromptMessage& message) override
    {
        showModel_();
        return prompt_.Ask(message);
    }

private:
    Prompt& prompt_;
    std::function<void()> showModel_;
};

} // namespace qo::gui
