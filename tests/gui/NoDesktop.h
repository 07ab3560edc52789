#pragma once
// A desktop for the window tests that opens nothing and shows no help, and
// says it did.
#include <string>

#include "platform/Desktop.h"

namespace qo::test {

class NoDesktop : public Shell, public Help {
public:
    bool OpenUrl(const std::string&) override { return true; }
    bool ShowHelp(const std::string&) override { return true; }
};

} // namespace qo::test
