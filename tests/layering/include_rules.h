#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Reads the quoted includes of the C++ files under desk/, common/ and schema/ of a source tree
// and reports every include that runs against the layering of the desk:
//
//   desk/app                      the attendance window, start-up, keys, system menu
//   desk/<subsystem>              every other folder directly under desk/
//   desk/tariff                   the pure pricing engine
//   common/ (and its folders), schema/
//
// Which desk files are windows is read from the folders' CMakeLists.txt (the files added to
// tv_desk_windows); the sources of a program (add_executable) are neither windows nor
// operations; every other desk file outside desk/tariff is an operation.
namespace layering {

enum class Rule {
    // A file includes only its own folder and the layers below it; nothing outside desk/app
    // includes desk/app; nothing includes a file of another folder of the tree (a program's,
    // the tests'). Generated headers, which are not in the tree, are no one's layer.
    Layers,
    // A subsystem uses another subsystem's operations, never its windows.
    ForeignWindow,
    // An operation includes no window (of any folder) and nothing of common/widgets.
    OperationUsesWindow,
    // desk/tariff includes only desk/tariff and no Qt header.
    PureTariff,
    // Below the desk a folder includes only itself and common/ (common/platform is part of
    // common/); common/ itself includes only common/.
    BelowDesk,
    // The folders include each other in a circle.
    Cycle,
};

const char *RuleName(Rule rule);

struct Violation {
    std::string file; // relative to the tree root, with forward slashes
    int line = 0;
    Rule rule = Rule::Layers;
    std::string message;
};

// "desk/entry/pagina_entrada.cpp:12: layers run down: ..."
std::string Describe(const Violation &violation);

// Every violation of the tree at `root`, ordered by file and line; cycles come last.
std::vector<Violation> CheckIncludes(const std::filesystem::path &root);

} // namespace layering
