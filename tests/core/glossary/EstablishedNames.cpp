/*
 * Pulls the names a header declares out of its text and checks them against a word list and a
 * glossary by scanning tokens, not by parsing C++. Tokens drops comments, preprocessor lines and
 * the contents of literals. DeclaredNames walks those tokens with a stack of scopes and
 * per-statement bracket depths. It takes function names at namespace scope and, with fields, the
 * data members of structures. IsEstablished splits one name into parts and looks each part up, and
 * MissingFromGlossary searches one file's glossary section; the functions share no state and the
 * caller chains them.
 */
#include "core/glossary/EstablishedNames.h"

#include <algorithm>
#include <cctype>

namespace qo::test {

namespace {

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
// Only the first character is checked, so numbers such as "0" or "1.5f" are never taken for names.
bool IsIdentifier(const std::string& t) { return !t.empty() && (std::isalpha(static_cast<unsigned char>(t[0])) || t[0] == '_'); }

// The header without comments, texts and preprocessor lines, as tokens:
// identifiers, numbers, "::" and single characters.
std::vector<std::string> Tokens(const std::string& s)
{
    std::vector<std::string> out;
    std::size_t i = 0;
    bool lineStart = true;
    while (i < s.size()) {
        const char c = s[i];
        if (c == '\n') { lineStart = true; ++i; continue; }
        if (std::isspace(static_cast<unsigned char>(c))) { ++i; continue; }
        // A '#' starts a preprocessor line only when it is the first non-space character of its
        // line; the whole line is then skipped.
        if (lineStart && c == '#') { while (i < s.size() && s[i] != '\n') ++i; continue; }
        lineStart = false;
        if (s.compare(i, 2, "//") == 0) { while (i < s.size() && s[i] != '\n') ++i; continue; }
        if (s.compare(i, 2, "/*") == 0) { const auto end = s.find("*/", i + 2); i = end == std::string::npos ? s.size() : end + 2; continue; }
        // A literal becomes one token made of its quote character, and a backslash skips the
        // character after it, so nothing inside a string can be taken for a name.
        if (c == '"' || c == '\'') {
            std::size_t j = i + 1;
            while (j < s.size() && s[j] != c) j += s[j] == '\\' ? 2 : 1;
            out.emplace_back(1, c);
            i = j + 1;
            continue;
        }
        if (IsWordChar(c)) {
            std::size_t j = i;
            while (j < s.size() && (IsWordChar(s[j]) || (std::isdigit(static_cast<unsigned char>(c)) && s[j] == '.'))) ++j;
            out.push_back(s.substr(i, j - i));
            i = j;
            continue;
        }
        if (s.compare(i, 2, "::") == 0) { out.emplace_back("::"); i += 2; continue; }
        out.emplace_back(1, c);
        ++i;
    }
    return out;
}

bool Has(const std::vector<std::string>& v, const char* t) { return std::find(v.begin(), v.end(), t) != v.end(); }

// A field is taken only from a statement not led by one of these words, so static, constexpr,
// nested type and access lines give none.
bool Leads(const std::vector<std::string>& statement)
{
    static const std::set<std::string> kNot = {"return", "using", "typedef", "static_assert", "friend", "public", "private",
                                               "protected", "operator", "static", "constexpr", "inline", "template",
                                               "enum", "struct", "class", "union", "virtual"};
    return !statement.empty() && !kNot.count(statement.front());
}

// Functions use a shorter list, so a declaration led by static, inline or template still counts.
bool LeadsFunction(const std::vector<std::string>& statement)
{
    static const std::set<std::string> kNot = {"return", "using", "typedef", "static_assert", "friend"};
    return !statement.empty() && !kNot.count(statement.front());
}

// Tokens inside an Other scope (enum bodies, function bodies, other blocks) are skipped, so locals
// and enumerators are never taken.
enum class Scope { Namespace, Structure, Other };

} // namespace

std::vector<std::string> DeclaredNames(const std::string& header, bool fields)
{
    const std::vector<std::string> tokens = Tokens(header);
    std::vector<Scope> scopes;
    std::vector<std::string> statement, names;
    int paren = 0, brace = 0, angle = 0;
    bool initialiser = false;
    const auto reset = [&] { statement.clear(); paren = brace = angle = 0; initialiser = false; };
    // A member named just before a delimiter: `Type Name = 0, Other{};`.
    const auto memberBefore = [&] {
        // Example: in `float Tnagrev2 = 0, Other{};` the "=" sees [float, Tnagrev2] and takes
        // Tnagrev2; initialiser then stays set until the comma, so a name after "=", as in `=
        // kLimit`, is not taken.
        if (!initialiser && statement.size() >= 2 && IsIdentifier(statement.back()) && statement[statement.size() - 2] != "::" &&
            statement.back() != "operator" && Leads(statement) && !Has(statement, "("))
            names.push_back(statement.back());
    };
    for (const std::string& t : tokens) {
        // With no scopes all_of is true, so the function check below also asks for a non-empty
        // stack.
        const bool atNamespace = std::all_of(scopes.begin(), scopes.end(), [](Scope s) { return s == Scope::Namespace; });
        const bool inStructure = !scopes.empty() && scopes.back() == Scope::Structure &&
                                 std::none_of(scopes.begin(), scopes.end(), [](Scope s) { return s == Scope::Other; });
        const bool open = paren == 0 && brace == 0;
        if (t == "{" && open) {
            // Order matters: `enum class Kind {` holds "class" but must become Other, so enum is
            // tested before struct.
            if (Has(statement, "namespace")) scopes.push_back(Scope::Namespace);
            else if (Has(statement, "enum")) scopes.push_back(Scope::Other);
            else if ((Has(statement, "struct") || Has(statement, "class") || Has(statement, "union")) && !Has(statement, "(") &&
                     !Has(statement, "="))
                scopes.push_back(Scope::Structure);
            else if (inStructure && fields && !Has(statement, "(") && !statement.empty()) {
                // A brace initialiser of a field such as `SecTier{}`: the name before it is taken,
                // and the brace counts as depth inside the statement instead of opening a scope.
                memberBefore();
                ++brace;
                statement.push_back(t);
                continue;
            } else
                scopes.push_back(Scope::Other);
            reset();
            continue;
        }
        if (t == "}" && open) {
            if (!scopes.empty()) scopes.pop_back();
            reset();
            continue;
        }
        if (t == ";" && open) {
            if (inStructure && fields && angle == 0) memberBefore();
            reset();
            continue;
        }
        // An access label such as `public:` is dropped so that it does not lead the next member's
        // statement.
        if (t == ":" && statement.size() == 1 && !Leads(statement)) { reset(); continue; }
        if (!scopes.empty() && scopes.back() == Scope::Other) continue;
        if (t == "(") {
            // Example: `float RaschTeplo(const HeaterPart& part, float Pdin = 0);` takes
            // RaschTeplo at its first "("; the parameters then sit inside parentheses and give
            // nothing.
            if (open && atNamespace && !scopes.empty() && statement.size() >= 2 && !Has(statement, "(") && !Has(statement, "=") &&
                IsIdentifier(statement.back()) && LeadsFunction(statement) && statement[statement.size() - 2] != "operator")
                names.push_back(statement.back());
            ++paren;
        } else if (t == ")") --paren;
        else if (t == "{") ++brace;
        else if (t == "}") --brace;
        else if (t == "<") ++angle;
        else if (t == ">") angle = std::max(0, angle - 1);
        // Inside a structure "=", "," and "[" end a member name; the angle check keeps
        // `std::array<T, 21>` from splitting at its comma.
        if (fields && inStructure && open && angle == 0 && (t == "=" || t == "," || t == "[")) {
            memberBefore();
            if (t == "=") initialiser = true;
            if (t == ",") initialiser = false;
        }
        statement.push_back(t);
    }
    return names;
}

bool IsEstablished(const std::string& name, const std::set<std::string>& englishWords)
{
    if (name.empty() || name.back() == '_') return false; // private members
    std::string rest = name;
    if (rest.size() > 1 && rest[0] == 'k' && std::isupper(static_cast<unsigned char>(rest[1]))) rest.erase(0, 1);
    // Parts: a run of capitals not followed by a small letter, a capital
    // with its small letters, or digits.
    std::size_t i = 0;
    while (i < rest.size()) {
        const auto at = [&](std::size_t k) { return k < rest.size() ? static_cast<unsigned char>(rest[k]) : 0; };
        if (rest[i] == '_') { ++i; continue; }
        if (std::isdigit(at(i))) return true;
        std::size_t j = i;
        if (std::isupper(at(i))) {
            while (std::isupper(at(j))) ++j;
            if (j - i > 1 && std::islower(at(j))) --j; // "MSFlex": "MS", then "Flex"
            if (j == i + 1 || j == i) { j = i + 1; while (std::islower(at(j))) ++j; }
        } else {
            while (std::islower(at(j))) ++j;
        }
        std::string part = rest.substr(i, j - i);
        std::transform(part.begin(), part.end(), part.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // Single-letter parts never count; "SecTier" is established when "sec" is not in the set.
        if (part.size() > 1 && !englishWords.count(part)) return true;
        i = j;
    }
    return false;
}

std::vector<std::string> MissingFromGlossary(const std::vector<std::string>& names, const std::string& file,
                                             const std::string& glossary)
{
    const std::string heading = "### `" + file + "`\n";
    const auto start = glossary.find(heading);
    // The section runs from the heading to the next line starting with '#', or to the end if there
    // is none; a missing heading leaves it empty, so every name is missing.
    const std::string section =
        start == std::string::npos ? std::string() : glossary.substr(start, glossary.find("\n#", start + heading.size()) - start);
    std::vector<std::string> missing;
    // The closing backtick is part of the match, so the line for `Tnagrev2` does not count for a
    // name `Tnag`.
    for (const std::string& name : names)
        if (section.find("\n- `" + name + "`") == std::string::npos) missing.push_back(name);
    return missing;
}

} // namespace qo::test
