// Builds one catalogue database from its SQL text: make_catalogue OUT.db IN.sql...
// The files are applied in the order given, in one transaction.
// The database is written to a temporary file first and renamed over OUT.db,
// so an error in the SQL never leaves a half-built catalogue behind.
#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: make_catalogue OUT.db IN.sql...\n";
        return 2;
    }
    std::stringstream text;
    for (int i = 2; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            std::cerr << "make_catalogue: cannot read " << argv[i] << '\n';
            return 1;
        }
        text << in.rdbuf() << "\n";
    }

    const std::string target = argv[1];
    const std::string temp = target + ".tmp";
    std::remove(temp.c_str());
    sqlite3* db = nullptr;
    if (sqlite3_open(temp.c_str(), &db) != SQLITE_OK) {
        std::cerr << "make_catalogue: cannot create " << temp << '\n';
        return 1;
    }
    char* error = nullptr;
    const std::string script = "BEGIN;\n" + text.str() + "\nCOMMIT;";
    const int rc = sqlite3_exec(db, script.c_str(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        std::cerr << target << ": " << (error ? error : "error") << '\n';
        sqlite3_free(error);
        sqlite3_close(db);
        std::remove(temp.c_str());
        return 1;
    }
    sqlite3_close(db);
    if (std::rename(temp.c_str(), target.c_str()) != 0) {
        std::cerr << "make_catalogue: cannot write " << target << '\n';
        return 1;
    }
    return 0;
}
