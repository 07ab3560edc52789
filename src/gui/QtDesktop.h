#pragma once
// The desktop's handlers for web pages, mail requests and the help file.
#include "platform/Desktop.h"
#include "platform/Prompt.h"

namespace qo {

class QtShell : public Shell {
public:
    bool OpenUrl(const std::string& url) override;
};

// Opens the help file with the desktop's handler for its type; a missing or
// unopenable file is reported by a message and nothing else changes.
class QtHelp : public Help {
public:
    explicit QtHelp(Prompt& prompt) : prompt_(prompt) {}
    bool ShowHelp(const std::string& path) override;

private:
    Prompt& prompt_;
};

} // namespace qo
