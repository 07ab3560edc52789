/*
 * Defines the model's special members out of line, each the compiler's default memberwise version.
 */
#include "model/Model.h"

namespace qo {

Model::Model() = default;
Model::Model(const Model&) = default;
Model::Model(Model&&) noexcept = default;
Model& Model::operator=(const Model&) = default;
Model& Model::operator=(Model&&) noexcept = default;
Model::~Model() = default;

} // namespace qo
