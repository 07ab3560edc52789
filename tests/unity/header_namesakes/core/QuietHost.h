#pragma once
// Two headers of two folders that give one name: a file that includes both
// defines it twice.

namespace qo::test {

struct QuietHost {
    void languageSwitch() {}
};

} // namespace qo::test
