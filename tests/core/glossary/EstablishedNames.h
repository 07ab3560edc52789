#pragma once
// The established names a core header declares: public functions at
// namespace scope, and the fields of the model's structures. A name is
// established when it has a digit or a part (split at capitals, digits and
// underscores) that is not in the list of English words.
#include <set>
#include <string>
#include <vector>

namespace qo::test {

// Function names declared at namespace scope; with `fields`, also the names
// of data members of the structures the header declares.
std::vector<std::string> DeclaredNames(const std::string& header, bool fields);

bool IsEstablished(const std::string& name, const std::set<std::string>& englishWords);

// The names in `names` that have no line "- `name`" in the section of the
// glossary that `### `file`` heads.
std::vector<std::string> MissingFromGlossary(const std::vector<std::string>& names, const std::string& file,
                                             const std::string& glossary);

} // namespace qo::test
