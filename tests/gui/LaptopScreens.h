#pragma once
// The screens of the laptops the windows are laid out for.
#include <QSize>

namespace qo::test {

inline const QSize kSmallLaptopScreen{1280, 720}, kLaptopScreen{1366, 768};

} // namespace qo::test
