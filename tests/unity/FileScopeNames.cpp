// Checks that the sources of a folder can share one translation unit without
// changing what any of them means. The files of a folder compile in groups
// (cmake/UnityGroups.cmake): whatever a file declares at file scope reaches
// the files after it in its group, and all the groups' anonymous namespaces
// are one namespace. A namesake there can make a call pick another file's
// overload without a warning. So within one folder:
//   - no two files (.cpp files and headers) define the same name at
//     namespace scope (a function, variable, type or alias; in an anonymous
//     namespace, static, or not); files may declare one alias alike or
//     bring in one name alike;
//   - no file has a using-directive at namespace scope, nor leaves a macro
//     defined.
// And a header reaches every file that includes it, whatever its folder: no
// two headers of the folders define the same name in the same namespace.
// Qualified definitions (Class::Member, ns::Function) are not names of the
// file. A folder's files are checked whichever group they fall into.
//
//   file_scope_names <folder>...
//
// Prints every fault and ends with 1 when there is one.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Token {
    std::string text; // an identifier, a number, "\"\"" for a literal, "{}" for a skipped block, or one character
    int line = 0;
};

struct Source {
    std::vector<Token> tokens;
    std::map<std::string, int> macros; // defined and not undefined again, with their line
};

bool IsIdentifierStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

bool IsIdentifier(const std::string& text) { return !text.empty() && IsIdentifierStart(text[0]); }

// A macro's name by the convention of this code: capitals, digits and underscores.
bool IsMacroName(const std::string& text)
{
    return IsIdentifier(text) && std::none_of(text.begin(), text.end(), [](char c) {
               return std::islower(static_cast<unsigned char>(c));
           });
}

class Lexer {
public:
    explicit Lexer(std::string text) : s_(std::move(text)) {}

    Source Run()
    {
        Source out;
        bool lineStart = true;
        while (i_ < s_.size()) {
            const char c = s_[i_];
            if (c == '\n') {
                ++line_;
                ++i_;
                lineStart = true;
            } else if (std::isspace(static_cast<unsigned char>(c))) {
                ++i_;
            } else if (c == '#' && lineStart) {
                Directive(out.macros);
            } else if (s_.compare(i_, 2, "//") == 0) {
                while (i_ < s_.size() && s_[i_] != '\n') ++i_;
            } else if (s_.compare(i_, 2, "/*") == 0) {
                const std::size_t end = s_.find("*/", i_ + 2);
                const std::size_t stop = end == std::string::npos ? s_.size() : end + 2;
                CountLines(i_, stop);
                i_ = stop;
            } else {
                lineStart = false;
                out.tokens.push_back(Next());
            }
        }
        return out;
    }

private:
    void CountLines(std::size_t from, std::size_t to) { line_ += static_cast<int>(std::count(s_.begin() + static_cast<long>(from), s_.begin() + static_cast<long>(to), '\n')); }

    // A preprocessor line, with its continuations; #define and #undef are kept.
    void Directive(std::map<std::string, int>& macros)
    {
        const int line = line_;
        std::string text;
        while (i_ < s_.size() && s_[i_] != '\n') {
            if (s_[i_] == '\\' && i_ + 1 < s_.size() && s_[i_ + 1] == '\n') {
                ++line_;
                i_ += 2;
                continue;
            }
            text += s_[i_++];
        }
        std::istringstream words(text.substr(1));
        std::string keyword, name;
        words >> keyword >> name;
        name = name.substr(0, name.find('('));
        if (keyword == "define") macros[name] = line;
        if (keyword == "undef") macros.erase(name);
    }

    Token Next()
    {
        const int line = line_;
        const char c = s_[i_];
        if (IsIdentifierStart(c)) {
            const std::size_t start = i_;
            while (i_ < s_.size() && IsIdentifierChar(s_[i_])) ++i_;
            const std::string word = s_.substr(start, i_ - start);
            const bool prefix = word == "R" || word == "u8R" || word == "uR" || word == "UR" || word == "LR" ||
                                word == "u8" || word == "u" || word == "U" || word == "L";
            if (prefix && i_ < s_.size() && (s_[i_] == '"' || s_[i_] == '\'')) {
                if (word.back() == 'R') RawString();
                else Quoted(s_[i_]);
                return {"\"\"", line};
            }
            return {word, line};
        }
        if (std::isdigit(static_cast<unsigned char>(c)) ||
            (c == '.' && i_ + 1 < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_ + 1])))) {
            const std::size_t start = i_;
            while (i_ < s_.size() && (IsIdentifierChar(s_[i_]) || s_[i_] == '.' || s_[i_] == '\'' ||
                                      ((s_[i_] == '+' || s_[i_] == '-') && std::strchr("eEpP", s_[i_ - 1]))))
                ++i_;
            return {s_.substr(start, i_ - start), line};
        }
        if (c == '"' || c == '\'') {
            Quoted(c);
            return {"\"\"", line};
        }
        ++i_;
        return {std::string(1, c), line};
    }

    void Quoted(char quote)
    {
        ++i_;
        while (i_ < s_.size() && s_[i_] != quote && s_[i_] != '\n') i_ += s_[i_] == '\\' ? 2 : 1;
        ++i_;
    }

    void RawString()
    {
        const std::size_t open = s_.find('(', i_);
        const std::string end = ")" + s_.substr(i_ + 1, open - i_ - 1) + "\"";
        const std::size_t close = s_.find(end, open);
        const std::size_t stop = close == std::string::npos ? s_.size() : close + end.size();
        CountLines(i_, stop);
        i_ = stop;
    }

    std::string s_;
    std::size_t i_ = 0;
    int line_ = 1;
};

// A name a file gives at namespace scope. `target` is what a
// using-declaration brings in or what an alias stands for; empty for a
// definition.
struct Given {
    std::string name;
    std::string target;
    int line = 0;
};

struct FileNames {
    std::vector<Given> names;
    std::vector<std::string> faults; // using-directives and macros, with their lines
};

using Statement = std::vector<Token>;

bool Is(const Statement& s, std::size_t i, const char* text) { return i < s.size() && s[i].text == text; }

// Leading parts that declare no name: template heads, attributes and macro
// calls (TEST(...), Q_DECLARE_METATYPE(...)).
std::size_t SkipPreamble(const Statement& s)
{
    std::size_t i = 0;
    for (;;) {
        std::size_t depth = 0;
        std::string open, close;
        if (Is(s, i, "template") && Is(s, i + 1, "<")) {
            ++i;
            open = "<", close = ">";
        } else if (Is(s, i, "[") && Is(s, i + 1, "[")) {
            open = "[", close = "]";
        } else if (i < s.size() && IsMacroName(s[i].text) && Is(s, i + 1, "(")) {
            ++i;
            open = "(", close = ")";
        } else {
            return i;
        }
        do {
            if (s[i].text == open) ++depth;
            if (s[i].text == close) --depth;
            ++i;
        } while (i < s.size() && depth > 0);
    }
}

// True when a block follows the parameter list that opens at s[open]: a
// function's body, not a default argument's braces within the list.
bool BodyAfter(const Statement& s, std::size_t open)
{
    int depth = 0;
    for (std::size_t i = open; i < s.size(); ++i) {
        if (s[i].text == "(") ++depth;
        if (s[i].text == ")") --depth;
        if (s[i].text == "{}" && depth == 0) return true;
    }
    return false;
}

// The name a declaration declares: the identifier before its first "(", "=",
// "[", "{}", "," or ";" outside template arguments, or "" for a qualified
// name and for a declaration that defines nothing (a function prototype).
std::string DeclaredName(const Statement& s, std::size_t from)
{
    int angles = 0;
    for (std::size_t i = from; i < s.size(); ++i) {
        const std::string& t = s[i].text;
        if (t == "operator") {
            std::string name = t;
            for (std::size_t j = i + 1; j < s.size() && !(s[j].text == "(" && j > i + 1); ++j) name += s[j].text;
            return Is(s, i - 1, ":") ? "" : name;
        }
        if (t == "<" && i > from && IsIdentifier(s[i - 1].text)) ++angles;
        if (t == ">" && angles > 0) --angles;
        if (angles > 0) continue;
        if (t == "(" || t == "=" || t == "[" || t == "{}" || t == ",") {
            const bool destructor = Is(s, i - 2, "~") && Is(s, i - 3, ":");
            if (i == from || !IsIdentifier(s[i - 1].text) || Is(s, i - 2, ":") || destructor) return "";
            const bool prototype = t == "(" && !BodyAfter(s, i);
            return prototype ? "" : s[i - 1].text;
        }
    }
    return s.empty() || !IsIdentifier(s.back().text) || Is(s, s.size() - 2, ":") ? "" : s.back().text;
}

std::string Joined(const Statement& s, std::size_t from, std::size_t to, const char* separator = " ")
{
    std::string text;
    for (std::size_t i = from; i < to; ++i) text += s[i].text + separator;
    return text;
}

void Analyse(const Statement& s, FileNames& out)
{
    const std::size_t i = SkipPreamble(s);
    if (i >= s.size()) return;
    const std::string& first = s[i].text;
    const int line = s[i].line;
    if (first == "static_assert" || first == "extern" || first == "friend") return;
    if (first == "using" && Is(s, i + 1, "enum")) return; // brings in the enumerators, names nothing
    if (first == "using" && Is(s, i + 1, "namespace")) {
        out.faults.push_back("line " + std::to_string(line) + ": a using-directive at namespace scope");
    } else if (first == "using" && Is(s, i + 2, "=")) {
        out.names.push_back({s[i + 1].text, "=" + Joined(s, i + 3, s.size()), line});
    } else if (first == "using") { // using a::b, c::d;
        std::size_t from = i + 1;
        for (std::size_t j = from; j <= s.size(); ++j) {
            if (j < s.size() && s[j].text != ",") continue;
            out.names.push_back({s[j - 1].text, Joined(s, from, j), line});
            from = j + 1;
        }
    } else if (first == "namespace" && Is(s, i + 2, "=")) {
        out.names.push_back({s[i + 1].text, "namespace " + Joined(s, i + 3, s.size()), line});
    } else if (first == "typedef") {
        out.names.push_back({s.back().text, "", line});
    } else if (first == "struct" || first == "class" || first == "union" || first == "enum") {
        const bool defined = std::any_of(s.begin(), s.end(), [](const Token& t) { return t.text == "{}"; });
        std::size_t j = i + 1;
        while (j < s.size() && (s[j].text == "class" || s[j].text == "struct" || !IsIdentifier(s[j].text) ||
                                s[j].text == "alignas"))
            ++j;
        const bool qualified = Is(s, j + 1, ":") && Is(s, j + 2, ":"); // Outer::Inner, std::hash<T>
        if (defined && !qualified && j < s.size()) out.names.push_back({s[j].text, "", s[j].line});
    } else if (const std::string name = DeclaredName(s, i); !name.empty() && !IsMacroName(name)) {
        out.names.push_back({name, "", line});
    }
}

// A block whose "{" ends `s` is a function body when a parameter list came
// before it and no "=", and the block stands outside it (braces within the
// list are a default argument's): the declaration ends with the block.
bool EndsWithFunctionBody(const Statement& s)
{
    int angles = 0, parentheses = 0;
    for (const Token& t : s) parentheses += t.text == "(" ? 1 : t.text == ")" ? -1 : 0;
    if (parentheses > 0) return false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i].text == "<" && i > 0 && IsIdentifier(s[i - 1].text)) ++angles;
        if (s[i].text == ">" && angles > 0) --angles;
        if (angles > 0) continue;
        if (s[i].text == "=") return false;
        if (s[i].text == "(") return true;
    }
    return false;
}

// The name of the namespace that the statement so far opens: "" for an
// anonymous one ("namespace") and a linkage block (extern "C"), "a::b" for
// "namespace a::b" and "inline namespace a::b"; nothing when it opens none.
std::optional<std::string> OpenedNamespace(const Statement& s)
{
    std::size_t i = s.size();
    while (i > 0 && (IsIdentifier(s[i - 1].text) || s[i - 1].text == ":") && s[i - 1].text != "namespace") --i;
    if (i > 0 && s[i - 1].text == "namespace") return Joined(s, i, s.size(), "");
    if (s.size() == 2 && s[0].text == "extern" && s[1].text == "\"\"") return "";
    return std::nullopt;
}

// The names a file gives, each with the named namespaces around it: an
// anonymous namespace's names are found in the namespace around it.
FileNames NamesOf(const Source& source)
{
    FileNames out;
    for (const auto& [macro, line] : source.macros)
        out.faults.push_back("line " + std::to_string(line) + ": the macro " + macro + " stays defined");
    std::vector<std::string> namespaces;
    Statement statement;
    const auto analyse = [&] {
        const std::size_t before = out.names.size();
        Analyse(statement, out);
        statement.clear();
        std::string scope;
        for (const std::string& name : namespaces)
            if (!name.empty()) scope += name + "::";
        for (std::size_t k = before; k < out.names.size(); ++k) out.names[k].name.insert(0, scope);
    };
    const std::vector<Token>& t = source.tokens;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i].text == ";") {
            analyse();
        } else if (t[i].text == "}") {
            if (!namespaces.empty()) namespaces.pop_back();
            statement.clear();
        } else if (const auto opened = t[i].text == "{" ? OpenedNamespace(statement) : std::nullopt) {
            namespaces.push_back(*opened);
            statement.clear();
        } else if (t[i].text == "{") {
            int depth = 1;
            while (depth > 0 && ++i < t.size()) depth += t[i].text == "{" ? 1 : t[i].text == "}" ? -1 : 0;
            statement.push_back({"{}", t[i - (i == t.size())].line});
            if (EndsWithFunctionBody(statement)) analyse();
        } else {
            statement.push_back(t[i]);
        }
    }
    return out;
}

Source Read(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return Lexer(text.str()).Run();
}

struct Place {
    std::string file;
    Given given;
};

// The names given in more than one place, each with its places; one alias
// or using-declaration alike in every place is one entity.
std::vector<std::pair<std::string, std::vector<Place>>> Namesakes(const std::map<std::string, std::vector<Place>>& places)
{
    std::vector<std::pair<std::string, std::vector<Place>>> namesakes;
    for (const auto& [name, where] : places) {
        if (where.size() < 2) continue;
        const std::string& first = where.front().given.target;
        const bool oneEntity = std::all_of(where.begin(), where.end(), [&first](const Place& p) {
            return !first.empty() && p.given.target == first;
        });
        if (!oneEntity) namesakes.emplace_back(name, where);
    }
    return namesakes;
}

bool IsSource(const fs::path& file) { return file.extension() == ".cpp" || file.extension() == ".h"; }

// The names every header of the folders gives, by name, each header once:
// a header may be included anywhere, so two headers that give one name at
// namespace scope clash in any file that includes both, whatever folders
// they lie in.
std::map<std::string, std::vector<Place>> headerPlaces;

// Checks the .cpp files and headers directly in `folder` (a header reaches
// every file of a group that includes it); prints the faults and says
// whether there were none. The names of its headers join headerPlaces.
bool CheckFolder(const fs::path& folder)
{
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && IsSource(entry.path())) files.push_back(entry.path());
    std::sort(files.begin(), files.end());

    std::map<std::string, std::vector<Place>> places;
    bool clean = true;
    for (const fs::path& file : files) {
        const FileNames names = NamesOf(Read(file));
        for (const std::string& fault : names.faults) {
            std::cout << file.string() << ", " << fault << '\n';
            clean = false;
        }
        std::set<std::string> seen;
        for (const Given& given : names.names) {
            if (!seen.insert(given.name).second) continue;
            places[given.name].push_back({file.filename().string(), given});
            if (file.extension() == ".h") headerPlaces[given.name].push_back({file.string(), given});
        }
    }
    for (const auto& [name, where] : Namesakes(places)) {
        std::cout << folder.string() << ": " << name << " is given at file scope in";
        for (const Place& p : where) std::cout << ' ' << p.file << ':' << p.given.line;
        std::cout << '\n';
        clean = false;
    }
    return clean;
}

// Prints the names two headers of different folders give (those of one
// folder are named by CheckFolder) and says whether there were none.
bool CheckHeaders()
{
    bool clean = true;
    for (const auto& [name, where] : Namesakes(headerPlaces)) {
        std::set<std::string> folders;
        for (const Place& p : where) folders.insert(fs::path(p.file).parent_path().string());
        if (folders.size() < 2) continue;
        std::cout << name << " is given at namespace scope in the headers";
        for (const Place& p : where) std::cout << ' ' << p.file << ':' << p.given.line;
        std::cout << '\n';
        clean = false;
    }
    return clean;
}

} // namespace

int main(int argc, char** argv)
{
    bool clean = true;
    for (int i = 1; i < argc; ++i) clean = CheckFolder(argv[i]) && clean;
    clean = CheckHeaders() && clean;
    if (!clean) {
        std::cout << "Files of one folder compile as one unit: give each file-scope name once per folder "
                     "(a shared helper goes into a header), and keep using-directives and macros out of "
                     "namespace scope.\n";
        return 1;
    }
    std::cout << "The files of " << argc - 1 << " folders give no name twice at file scope\n";
    return 0;
}
