// The core tests write about a thousand throw-away project, settings and
// designation files; they leave the flush to disk to the system. The real
// write, flush included, is tested in platform/AtomicFileTest.cpp.
#include "platform/AtomicFile.h"

namespace {

const bool kFlushSkipped = [] {
    qo::SetDiskFlush(qo::DiskFlush::Skip);
    return true;
}();

} // namespace
