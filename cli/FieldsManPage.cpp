// Writes ambrel-cli's manual page with the FIELDS section's list made from the field catalogue,
// so that the page cannot drift from the program. Run by the build:
//   ambrel-fields-man PAGE_IN PAGE_OUT
// The marker line of PAGE_IN (kMarker) is replaced by the list; every other line is copied.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "cli/FieldsText.h"

namespace {
constexpr char kMarker[] =
    ".\\\" The list of fields goes here, made from the field catalogue when the program is built.";
}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::cerr << "usage: ambrel-fields-man PAGE_IN PAGE_OUT\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << "ambrel-fields-man: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::string page;
    bool replaced = false;
    for (std::string line; std::getline(in, line);) {
        if (line == kMarker) {
            page += ambrel::cli::fieldsManText();
            replaced = true;
        } else {
            page += line + "\n";
        }
    }
    if (!replaced) {
        std::cerr << "ambrel-fields-man: " << argv[1] << " has no line " << kMarker << "\n";
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary);
    out << page;
    out.close();
    if (!out) {
        std::cerr << "ambrel-fields-man: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
