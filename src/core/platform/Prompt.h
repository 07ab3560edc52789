#pragma once
// Modal messages and questions. The windows show them in a message box; the
// tests use ScriptedPrompt, which records what was asked and answers as told.
#include <deque>
#include <string>
#include <vector>

namespace qo {

enum class PromptIcon { None, Critical, Question, Exclamation, Information };
enum class PromptButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class PromptAnswer { Ok, Cancel, Yes, No, Retry };

struct PromptMessage {
    std::string text;
    PromptIcon icon = PromptIcon::None;
    PromptButtons buttons = PromptButtons::Ok;
    std::string title; // empty: the program's own title
};

class Prompt {
public:
    virtual ~Prompt() = default;
    virtual PromptAnswer Ask(const PromptMessage& message) = 0;

    // A message with an OK button.
    void Show(const std::string& text, PromptIcon icon = PromptIcon::None, const std::string& title = {})
    {
        Ask({text, icon, PromptButtons::Ok, title});
    }
};

// A message with an OK button and the exclamation icon.
inline void Warn(Prompt& prompt, const std::string& text) { prompt.Show(text, PromptIcon::Exclamation); }

// Tells nothing, for the calculations whose messages are another command's
// to tell (the hidden run of an open, the element calculation of a data
// sheet): a message is passed over and a question answered No (or Cancel).
class UnheardPrompt : public Prompt {
public:
    PromptAnswer Ask(const PromptMessage& message) override
    {
        switch (message.buttons) {
        case PromptButtons::Ok: return PromptAnswer::Ok;
        case PromptButtons::YesNo: case PromptButtons::YesNoCancel: return PromptAnswer::No;
        case PromptButtons::OkCancel: case PromptButtons::RetryCancel: break;
        }
        return PromptAnswer::Cancel;
    }
};

// Test double: keeps every message and answers from a queue; when the queue
// is empty it answers the first button (Ok or Yes).
class ScriptedPrompt : public Prompt {
public:
    PromptAnswer Ask(const PromptMessage& message) override
    {
        shown.push_back(message);
        if (!answers.empty()) {
            const PromptAnswer a = answers.front();
            answers.pop_front();
            return a;
        }
        switch (message.buttons) {
        case PromptButtons::YesNo:
        case PromptButtons::YesNoCancel: return PromptAnswer::Yes;
        case PromptButtons::RetryCancel: return PromptAnswer::Retry;
        default: return PromptAnswer::Ok;
        }
    }
    std::vector<std::string> texts() const
    {
        std::vector<std::string> t;
        for (const auto& m : shown) t.push_back(m.text);
        return t;
    }

    std::vector<PromptMessage> shown;
    std::deque<PromptAnswer> answers;
};

} // namespace qo
