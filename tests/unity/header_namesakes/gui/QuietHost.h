#pragma once

namespace qo::test {

struct QuietHost {
    void formResize() {}
};

} // namespace qo::test
