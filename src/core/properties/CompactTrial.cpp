/*
 * Copies the parts of the model a weighing writes and puts them back when the trial ends.
 */
#include "properties/CompactTrial.h"

namespace qo {

CompactTrial::CompactTrial(Model& m)
    : m_(m), elements_(m.elements), sections_(m.sections), circuits_(m.circuits), unit_(m.unit), page_(m.view.props),
      variantSize_(m.series.VariantSize), sizeText_(m.series.SizeText)
{
}

CompactTrial::~CompactTrial()
{
    // Each kept part is copied back in the destructor, so the model is restored even when the
    // scope is left by an exception.
    m_.elements = elements_;
    m_.sections = sections_;
    m_.circuits = circuits_;
    m_.unit = unit_;
    m_.view.props = page_;
    m_.series.VariantSize = variantSize_;
    m_.series.SizeText = sizeText_;
}

} // namespace qo
