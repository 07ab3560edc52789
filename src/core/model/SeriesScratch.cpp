#include "model/SeriesScratch.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace qo {
namespace {

// More copies than a load inside a run inside a family switch hold at once
// are not kept.
constexpr std::size_t kKeptScratchCopies = 4;

std::vector<std::unique_ptr<SeriesCatalogue>>& FreeScratchCopies()
{
    thread_local std::vector<std::unique_ptr<SeriesCatalogue>> copies;
    return copies;
}

} // namespace

SeriesScratch::SeriesScratch(const SeriesCatalogue& series)
{
    auto& free = FreeScratchCopies();
    if (free.empty()) {
        copy_ = std::make_unique<SeriesCatalogue>(series);
        return;
    }
    copy_ = std::move(free.back());
    free.pop_back();
    *copy_ = series;
}

SeriesScratch::~SeriesScratch()
{
    auto& free = FreeScratchCopies();
    if (free.size() < kKeptScratchCopies) free.push_back(std::move(copy_));
}

} // namespace qo
