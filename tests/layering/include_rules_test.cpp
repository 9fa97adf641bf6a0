// The includes of desk/, common/ and schema/ run down only: the source tree itself, and small
// planted trees that show each rule is caught.

#include "tests/layering/include_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;
using layering::CheckIncludes;
using layering::Describe;
using layering::Rule;
using layering::Violation;

namespace {

// Turns violations into one indented line each, in the form Describe gives, so a failed
// expectation prints them all under its message.
std::string Listing(const std::vector<Violation> &violations)
{
    std::string text;
    for (const Violation &violation : violations)
        text += "  " + Describe(violation) + "\n";
    return text;
}

// Fails with the count and the full listing of the real tree's violations, so one run shows every
// include to move and not only the first.
TEST(IncludeRules, SourceTreeRunsDownOnly)
{
    // The root is the TORVANE_SOURCE_DIR macro as it stands; the checker takes its paths relative
    // to it.
    const fs::path root = TORVANE_SOURCE_DIR;
    // An empty answer from a wrong root would pass for a clean tree.
    ASSERT_TRUE(fs::is_regular_file(root / "desk/app/CMakeLists.txt")) << root;
    const std::vector<Violation> violations = CheckIncludes(root);
    EXPECT_TRUE(violations.empty()) << violations.size() << " include(s) against the layering:\n"
                                    << Listing(violations);
}

// A tree with one file of each kind the rules tell apart, every include allowed: the attendance
// window over two subsystems' pages, operations using another subsystem's operations, a print
// job, the tariff engine, common/ with its platform, audit, widgets and printing folders, and schema/.
const std::map<std::string, std::string> kCleanTree = {
    {"desk/app/CMakeLists.txt", "target_sources(tv_desk_ops PRIVATE desk_keys.cpp desk_keys.h)\n"
                                "target_sources(tv_desk_windows PRIVATE frm_atendimento.cpp frm_atendimento.h)\n"
                                "add_executable(guiche32 main.cpp)\n"},
    {"desk/app/desk_keys.h", "#pragma once\n"},
    {"desk/app/desk_keys.cpp", "#include \"desk/app/desk_keys.h\"\n"},
    {"desk/app/frm_atendimento.h", "#pragma once\n#include \"desk/app/desk_keys.h\"\n"},
    {"desk/app/frm_atendimento.cpp", "#include \"desk/app/frm_atendimento.h\"\n"
                                     "#include \"desk/entry/pagina_entrada.h\"\n"
                                     "#include \"desk/checkout/pagina_pagamento.h\"\n"},
    {"desk/app/main.cpp", "#include \"desk/app/frm_atendimento.h\"\n"},

    // The parenthesis in the comment must not end the list of windows early.
    {"desk/entry/CMakeLists.txt", "target_sources(tv_desk_ops PRIVATE entrada_veiculo.cpp entrada_veiculo.h)\n"
                                  "target_sources(tv_desk_windows PRIVATE\n"
                                  "  # 1) the page\n"
                                  "  pagina_entrada.cpp\n  pagina_entrada.h)\n"},
    {"desk/entry/entrada_veiculo.h", "#pragma once\n#include \"desk/tariff/tarifacao.h\"\n#include \"common/money.h\"\n"},
    {"desk/entry/entrada_veiculo.cpp", "#include \"entrada_veiculo.h\"\n"},
    {"desk/entry/pagina_entrada.h", "#pragma once\n#include \"common/widgets/tv_edit.h\"\n"},
    {"desk/entry/pagina_entrada.cpp", "#include \"desk/entry/pagina_entrada.h\"\n#include \"desk/entry/entrada_veiculo.h\"\n"},

    {"desk/checkout/CMakeLists.txt", "target_sources(tv_desk_ops PRIVATE fechamento.cpp fechamento.h)\n"
                                     "target_sources(tv_desk_windows PRIVATE pagina_pagamento.cpp pagina_pagamento.h)\n"},
    {"desk/checkout/fechamento.h", "#pragma once\n#include \"desk/entry/entrada_veiculo.h\"\n"
                                   "#include \"schema/database_schema.h\"\n"},
    {"desk/checkout/fechamento.cpp", "#include \"desk/checkout/fechamento.h\"\n"},
    {"desk/checkout/pagina_pagamento.h", "#pragma once\n#include \"desk/checkout/fechamento.h\"\n"},
    // Includes inside comments do not count.
    {"desk/checkout/pagina_pagamento.cpp", "#include \"desk/checkout/pagina_pagamento.h\"\n"
                                           "// #include \"desk/app/frm_atendimento.h\"\n"
                                           "/* #include \"desk/app/frm_atendimento.h\"\n"
                                           "#include \"desk/app/frm_atendimento.h\" */\n"},

    {"desk/printing/CMakeLists.txt", "add_library(tv_desk_printing STATIC cupom.cpp cupom.h)\n"},
    {"desk/printing/cupom.h", "#pragma once\n#include \"common/printing/impressora.h\"\n"
                              "#include \"desk/checkout/fechamento.h\"\n"},
    {"desk/printing/cupom.cpp", "#include \"desk/printing/cupom.h\"\n"},

    {"desk/tariff/tarifacao.h", "#pragma once\n#include <string>\n"},
    {"desk/tariff/tarifacao.cpp", "#include \"desk/tariff/tarifacao.h\"\n#include <nlohmann/json.hpp>\n"
                                  "#include \"common/minutos_do_dia.h\"\n"},

    // Plain C++ without Qt: the tariff engine may share it.
    {"common/minutos_do_dia.h", "#pragma once\n#include <optional>\n"},
    {"common/money.h", "#pragma once\n#include <QString>\n"},
    {"common/money.cpp", "#include \"common/money.h\"\n#include \"common/platform/processos.h\"\n"},
    {"common/platform/processos.h", "#pragma once\n#include \"common/money.h\"\n"},
    {"common/widgets/tv_edit.h", "#pragma once\n#include \"common/money.h\"\n#include <QLineEdit>\n"},
    {"common/printing/impressora.h", "#pragma once\n#include \"common/platform/processos.h\"\n"},
    {"common/audit/trilha.h", "#pragma once\n#include \"common/money.h\"\n"},
    {"schema/database_schema.h", "#pragma once\n#include \"common/money.h\"\n#include \"common/audit/trilha.h\"\n"},

    // A program beside the desk: not one of the layers.
    {"service/tray.h", "#pragma once\n"},
};

// The clean tree written into a fresh temporary folder, removed again at the end of the test.
class PlantedTree
{
public:
    // Makes a fresh folder under the system temporary path and writes every file of kCleanTree
    // into it; a test then plants at most one extra line before checking.
    PlantedTree()
    {
        // mkdtemp replaces the six X in place, which std::string::data allows to be written since
        // C++17, and answers null if no folder could be made.
        std::string pattern = (fs::temp_directory_path() / "torvane-layers-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("no temporary folder for a planted tree");
        m_root = pattern;
        for (const auto &[path, text] : kCleanTree)
            Write(path, text);
    }
    // Removes the whole planted folder; copying is deleted so two objects never remove the same
    // folder.
    ~PlantedTree() { fs::remove_all(m_root); }
    PlantedTree(const PlantedTree &) = delete;
    PlantedTree &operator=(const PlantedTree &) = delete;

    const fs::path &root() const { return m_root; }

    // Adds a line at the end of a file of the tree (a new file if there is none); answers where
    // the line landed as "file:line".
    std::string Plant(const std::string &path, const std::string &line)
    {
        std::string text = kCleanTree.count(path) ? kCleanTree.at(path) : std::string();
        text += line + "\n";
        Write(path, text);
        // The line number is the count of newlines: desk/entry/pagina_entrada.cpp has two lines in
        // kCleanTree, so the planted one is "desk/entry/pagina_entrada.cpp:3".
        return path + ":" + std::to_string(std::count(text.begin(), text.end(), '\n'));
    }

private:
    // Creates any missing folders first, since planted paths may name folders the clean tree
    // lacks.
    void Write(const std::string &path, const std::string &text)
    {
        fs::create_directories((m_root / path).parent_path());
        // Binary mode keeps each "\n" a single newline, so the line counted by Plant is the line
        // the checker reads.
        std::ofstream(m_root / path, std::ios::binary) << text;
    }

    fs::path m_root;
};

TEST(IncludeRules, CleanPlantedTreeHasNoViolations)
{
    PlantedTree tree;
    const std::vector<Violation> violations = CheckIncludes(tree.root());
    EXPECT_TRUE(violations.empty()) << Listing(violations);
}

// One planted line and everything it must cause: the rules it breaks, all reported at its own
// file:line, and the folder cycles it closes, compared in the order the checker lists them.
struct Case {
    const char *name;
    const char *file;
    const char *line;
    std::set<Rule> rules;             // broken by the planted line itself
    std::vector<const char *> cycles; // the folder cycles it closes, in the order reported
};

// Each case is planted alone into a fresh clean tree. The cycles follow from includes already
// there: for "tariff includes a subsystem", desk/entry/entrada_veiculo.h already includes
// desk/tariff/tarifacao.h, so the planted include back closes desk/entry -> desk/tariff ->
// desk/entry. The last case breaks no rule yet still closes a cycle, because
// desk/checkout/fechamento.h already includes desk/entry/entrada_veiculo.h.
const Case kCases[] = {
    {"entry page includes the attendance window", "desk/entry/pagina_entrada.cpp",
     "#include \"desk/app/frm_atendimento.h\"", {Rule::Layers},
     {"desk/app -> desk/checkout -> desk/entry -> desk/app", "desk/app -> desk/entry -> desk/app"}},
    {"the same written relative to the folder", "desk/entry/pagina_entrada.cpp",
     "#include \"../app/frm_atendimento.h\"", {Rule::Layers},
     {"desk/app -> desk/checkout -> desk/entry -> desk/app", "desk/app -> desk/entry -> desk/app"}},
    {"entry operation includes the attendance window", "desk/entry/entrada_veiculo.cpp",
     "#include \"desk/app/frm_atendimento.h\"", {Rule::Layers, Rule::OperationUsesWindow},
     {"desk/app -> desk/checkout -> desk/entry -> desk/app", "desk/app -> desk/entry -> desk/app"}},
    {"attendance window operation includes the window", "desk/app/desk_keys.cpp",
     "#include \"desk/app/frm_atendimento.h\"", {Rule::OperationUsesWindow}, {}},
    {"checkout page includes the entry page", "desk/checkout/pagina_pagamento.cpp",
     "#include \"desk/entry/pagina_entrada.h\"", {Rule::ForeignWindow}, {}},
    {"print job includes the payment page", "desk/printing/cupom.cpp",
     "#include \"desk/checkout/pagina_pagamento.h\"", {Rule::ForeignWindow, Rule::OperationUsesWindow}, {}},
    {"operation includes its own folder's window", "desk/checkout/fechamento.cpp",
     "#include \"desk/checkout/pagina_pagamento.h\"", {Rule::OperationUsesWindow}, {}},
    {"operation includes common widgets", "desk/checkout/fechamento.cpp", "#include \"common/widgets/tv_edit.h\"",
     {Rule::OperationUsesWindow}, {}},
    {"desk includes a program's file", "desk/entry/entrada_veiculo.cpp", "#include \"service/tray.h\"",
     {Rule::Layers}, {}},
    {"tariff includes common", "desk/tariff/tarifacao.cpp", "#include \"common/money.h\"", {Rule::PureTariff}, {}},
    {"tariff includes Qt", "desk/tariff/tarifacao.h", "#include <QString>", {Rule::PureTariff}, {}},
    {"tariff includes a subsystem", "desk/tariff/tarifacao.cpp", "#include \"desk/entry/entrada_veiculo.h\"",
     {Rule::Layers}, {"desk/entry -> desk/tariff -> desk/entry"}},
    {"common includes the desk", "common/money.cpp", "#include \"desk/entry/entrada_veiculo.h\"", {Rule::Layers},
     {"common -> desk/entry -> common", "common -> desk/entry -> common/widgets -> common",
      "common -> desk/entry -> desk/tariff -> common"}},
    {"common platform includes common widgets", "common/platform/processos.h",
     "#include \"common/widgets/tv_edit.h\"", {Rule::BelowDesk}, {"common -> common/widgets -> common"}},
    {"common includes schema", "common/money.cpp", "#include \"schema/database_schema.h\"", {Rule::BelowDesk},
     {"common -> schema -> common"}},
    {"common widgets includes common printing", "common/widgets/tv_edit.h",
     "#include \"common/printing/impressora.h\"", {Rule::BelowDesk}, {}},
    {"schema includes the desk", "schema/database_schema.h", "#include \"desk/checkout/fechamento.h\"",
     {Rule::Layers}, {"desk/checkout -> schema -> desk/checkout"}},
    {"two subsystems use each other's operations", "desk/entry/entrada_veiculo.cpp",
     "#include \"desk/checkout/fechamento.h\"", {}, {"desk/checkout -> desk/entry -> desk/checkout"}},
};

// Found by argument-dependent lookup, so googletest names a failing parameter by its description.
void PrintTo(const Case &c, std::ostream *out) { *out << c.name; }

class PlantedInclude : public ::testing::TestWithParam<Case>
{
};

// The non-cycle violations must be exactly the case's rules at the planted line: a rule missing,
// an extra rule, or a report at any other line fails the set comparison.
TEST_P(PlantedInclude, IsCaught)
{
    const Case &c = GetParam();
    PlantedTree tree;
    const std::string where = tree.Plant(c.file, c.line);

    std::set<std::pair<Rule, std::string>> found;
    std::vector<std::string> cycles;
    const std::vector<Violation> violations = CheckIncludes(tree.root());
    for (const Violation &violation : violations) {
        if (violation.rule == Rule::Cycle)
            cycles.push_back(violation.message);
        else
            found.insert({violation.rule, violation.file + ":" + std::to_string(violation.line)});
    }
    std::set<std::pair<Rule, std::string>> expected;
    for (Rule rule : c.rules)
        expected.insert({rule, where});
    EXPECT_EQ(found, expected) << Listing(violations);

    // A fatal assertion, so the loop below never indexes past either list.
    ASSERT_EQ(cycles.size(), c.cycles.size()) << Listing(violations);
    for (std::size_t k = 0; k < cycles.size(); ++k) {
        // The expected chain must be followed by " (", so a chain that is only the start of a
        // longer reported one does not match.
        EXPECT_NE(cycles[k].find(std::string(c.cycles[k]) + " ("), std::string::npos) << cycles[k];
        // The planted include is one of the steps the cycle names.
        EXPECT_NE(cycles[k].find(where), std::string::npos) << cycles[k];
    }
}

// Test names may hold only letters, digits and underscores, so every other character becomes '_';
// "tariff includes Qt" runs as tariff_includes_Qt.
INSTANTIATE_TEST_SUITE_P(IncludeRules, PlantedInclude, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case> &info) {
                             std::string name;
                             for (const char *c = info.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

// Planting desk/checkout's page in desk/entry's page breaks ForeignWindow and also closes
// desk/checkout -> desk/entry -> desk/checkout through fechamento.h; cycles come last, so front()
// is the window violation.
TEST(IncludeRules, ViolationNamesFileLineAndRule)
{
    PlantedTree tree;
    const std::string where = tree.Plant("desk/entry/pagina_entrada.cpp", "#include \"desk/checkout/pagina_pagamento.h\"");
    const std::vector<Violation> violations = CheckIncludes(tree.root());
    ASSERT_FALSE(violations.empty());
    EXPECT_EQ(Describe(violations.front()),
              where + ": another subsystem's window: includes desk/checkout/pagina_pagamento.h, a window of "
                      "desk/checkout; desk/entry may use only the operations of another subsystem");
}

} // namespace
