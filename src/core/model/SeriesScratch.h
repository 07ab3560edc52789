#pragma once
// A copy of the series catalogue to work on (a load that keeps what it read
// only when it read it whole, a run that may put the series back), held in
// storage this thread used for such a copy before. The catalogue arrays are
// large: fresh storage for every load and every run costs far more than the
// copy itself.
#include <memory>

#include "model/SeriesCatalogue.h"

namespace qo {

class SeriesScratch {
public:
    // A copy of `series`.
    explicit SeriesScratch(const SeriesCatalogue& series);
    // The storage is kept for the thread's next copy.
    ~SeriesScratch();
    SeriesScratch(const SeriesScratch&) = delete;
    SeriesScratch& operator=(const SeriesScratch&) = delete;

    SeriesCatalogue& operator*() const { return *copy_; }
    SeriesCatalogue* operator->() const { return copy_.get(); }

private:
    std::unique_ptr<SeriesCatalogue> copy_;
};

} // namespace qo
