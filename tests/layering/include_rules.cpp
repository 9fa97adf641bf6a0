/*
 * Checks the #include lines under desk/, common/ and schema/ against layering rules and reports
 * each breach as a Violation (file, line, rule, message). CheckIncludes first reads desk's
 * CMakeLists.txt files to learn which sources are windows and which are programs. It then walks
 * every source file in name order, resolves each quoted include, maps both ends to a Place
 * (folder, graph node, layer) and applies the layer, window, tariff and base rules. The first
 * include linking two distinct nodes becomes an edge of a folder graph. After all files are read,
 * each distinct shortest cycle in that graph's strongly connected groups is appended as one more
 * violation.
 */
#include "tests/layering/include_rules.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <map>
#include <queue>
#include <regex>
#include <set>
#include <sstream>
#include <utility>

namespace fs = std::filesystem;

namespace layering {

namespace {

// Top first: an include may point to its own layer or a later one, never an earlier one.
enum class Layer { App, Subsystem, Tariff, Base, Outside };

// Gives the layer's wording for messages. Outside falls through to "no layer".
const char *LayerName(Layer layer)
{
    switch (layer) {
    case Layer::App: return "the attendance window (desk/app)";
    case Layer::Subsystem: return "the desk subsystems";
    case Layer::Tariff: return "the tariff engine (desk/tariff)";
    case Layer::Base: return "common/ and schema/";
    case Layer::Outside: break;
    }
    return "no layer";
}

// Where a file lies: its folder, the node of the folder graph (common/platform and the audit
// trail of common/audit are built into the same library as common/ and serve the whole base
// alike, so they are one node with it) and its layer.
struct Place {
    // For example, "desk/users" or "common/platform".
    std::string folder;
    // Equal to the folder, except that common/platform and common/audit both become "common".
    std::string node;
    // Stays Outside for any path not under desk/, common/ or schema/.
    Layer layer = Layer::Outside;
};

// Splits the path on '/'. The second part counts as a subfolder only when there are at least three
// parts, and deeper parts are ignored. So "desk/x.h" gives folder "desk", "desk/users/x.h" and
// "desk/users/a/b.h" give "desk/users", and "schema/a/b.h" gives "schema".
Place PlaceOf(const std::string &path)
{
    std::vector<std::string> parts;
    std::stringstream stream(path);
    for (std::string part; std::getline(stream, part, '/');)
        parts.push_back(part);
    Place place;
    // An empty path gives an Outside place with an empty folder and node.
    if (parts.empty())
        return place;
    // A file straight in desk/, common/ or schema/ belongs to that folder itself.
    const std::string top = parts[0];
    const std::string sub = parts.size() >= 3 ? parts[1] : std::string();
    if (top == "desk") {
        place.folder = sub.empty() ? top : top + "/" + sub;
        // desk/app maps to App and desk/tariff to Tariff. Every other folder of desk, including
        // desk itself, maps to Subsystem.
        place.layer = sub == "app" ? Layer::App : sub == "tariff" ? Layer::Tariff : Layer::Subsystem;
    } else if (top == "common") {
        place.folder = sub.empty() ? top : top + "/" + sub;
        place.layer = Layer::Base;
    } else if (top == "schema") {
        place.folder = top;
        place.layer = Layer::Base;
    } else {
        // Outside places keep their folder and node empty.
        return place;
    }
    place.node = place.folder == "common/platform" || place.folder == "common/audit" ? std::string("common") : place.folder;
    return place;
}

bool IsSubsystem(const Place &place) { return place.layer == Layer::Subsystem; }

// Matches the last extension exactly and case-sensitively, so "x.H" and "x.cpp.in" are not source
// files.
bool IsSourceFile(const fs::path &path)
{
    static const std::set<std::string> extensions{".h", ".hh", ".hpp", ".c", ".cc", ".cpp", ".cxx"};
    return extensions.count(path.extension().string()) > 0;
}

std::string ReadText(const fs::path &path)
{
    // Binary mode, so the text is returned byte for byte with no newline translation.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The commands of a CMakeLists.txt as (name, arguments), comments dropped. Enough of the
// language for the lists of sources: no bracket arguments, no escapes inside quotes.
std::vector<std::pair<std::string, std::vector<std::string>>> CMakeCommands(const std::string &text)
{
    // A command is an identifier, optional blanks, then '('. Arguments split on whitespace. Quoted
    // text joins the current argument without its quotes, and nested parentheses stay inside the
    // argument text. For example, `add_executable(t main.cpp "a b.cpp")` gives ("add_executable",
    // ["t", "main.cpp", "a b.cpp"]).
    std::vector<std::pair<std::string, std::vector<std::string>>> commands;
    std::size_t i = 0;
    // Stops on the newline and leaves it for the caller.
    const auto skipComment = [&] {
        while (i < text.size() && text[i] != '\n')
            ++i;
    };
    while (i < text.size()) {
        const char c = text[i];
        if (c == '#') {
            skipComment();
        } else if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
            const std::size_t start = i;
            while (i < text.size() && (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '_'))
                ++i;
            std::string name = text.substr(start, i - start);
            while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
                ++i;
            // An identifier with no '(' after it is dropped. i is not advanced, so the outer loop
            // looks at this character next.
            if (i >= text.size() || text[i] != '(')
                continue;
            ++i;
            std::vector<std::string> arguments;
            std::string argument;
            // Counts the unmatched '(' and starts at 1 for the one just consumed. The command ends
            // when it reaches 0.
            int depth = 1;
            // Empty arguments are never stored, so `""` adds nothing.
            const auto flush = [&] {
                if (!argument.empty())
                    arguments.push_back(argument);
                argument.clear();
            };
            while (i < text.size() && depth > 0) {
                const char a = text[i];
                if (a == '#') {
                    flush();
                    skipComment();
                    // Skips the ++i below, so the newline that ends the comment is read next as
                    // whitespace.
                    continue;
                }
                if (a == '"') {
                    // Copies up to the closing quote. The ++i at the end of the loop then consumes
                    // that quote.
                    ++i;
                    while (i < text.size() && text[i] != '"')
                        argument += text[i++];
                } else if (a == '(') {
                    ++depth;
                    argument += a;
                } else if (a == ')') {
                    // The ')' that brings the depth to 0 closes the command and is not part of any
                    // argument.
                    if (--depth > 0)
                        argument += a;
                } else if (std::isspace(static_cast<unsigned char>(a))) {
                    flush();
                } else {
                    argument += a;
                }
                ++i;
            }
            // Stores the last argument of the command.
            flush();
            commands.emplace_back(std::move(name), std::move(arguments));
        } else {
            // Whitespace and any other character between commands is skipped.
            ++i;
        }
    }
    return commands;
}

// The desk's windows and program sources, as paths relative to the root.
struct DeskFiles {
    // Sources added to the tv_desk_windows target.
    std::set<std::string> windows;
    // Sources of any add_executable.
    std::set<std::string> programs;
};

// Reads each CMakeLists.txt under desk/. Argument 0 (the target) is skipped, and keywords such as
// PRIVATE fail the extension test and drop out. A source is made relative to the root: for
// example, "a.cpp" in desk/users becomes "desk/users/a.cpp". Without a desk folder both sets are
// empty.
DeskFiles ReadDeskFiles(const fs::path &root)
{
    DeskFiles files;
    const fs::path desk = root / "desk";
    if (!fs::is_directory(desk))
        return files;
    for (const auto &entry : fs::recursive_directory_iterator(desk)) {
        if (!entry.is_regular_file() || entry.path().filename() != "CMakeLists.txt")
            continue;
        const fs::path folder = entry.path().parent_path();
        for (const auto &[name, arguments] : CMakeCommands(ReadText(entry.path()))) {
            std::set<std::string> *into = nullptr;
            if (name == "target_sources" && !arguments.empty() && arguments[0] == "tv_desk_windows")
                into = &files.windows;
            else if (name == "add_executable")
                into = &files.programs;
            if (!into)
                continue;
            static const std::string here = "${CMAKE_CURRENT_SOURCE_DIR}/";
            for (std::size_t k = 1; k < arguments.size(); ++k) {
                std::string source = arguments[k];
                // rfind at position 0 is a starts-with test. Only this one variable is stripped.
                if (source.rfind(here, 0) == 0)
                    source.erase(0, here.size());
                // Any other variable left in the path makes it unresolvable, so that source is
                // skipped.
                if (source.find('$') != std::string::npos || !IsSourceFile(source))
                    continue;
                into->insert((folder / source).lexically_normal().lexically_relative(root).generic_string());
            }
        }
    }
    return files;
}

struct Include {
    // 1-based line of the directive.
    int line = 0;
    std::string name;  // as written between the quotes or angle brackets
    // False for the <...> form.
    bool quoted = true;
};

// The #include lines of a C++ file, outside comments.
std::vector<Include> ReadIncludes(const fs::path &path)
{
    // Applied to the line from its '#'. It captures the opening delimiter and the name up to the
    // first '"' or '>'.
    static const std::regex includeLine(R"(^#\s*include\s*(["<])([^">]+)[">])");
    std::vector<Include> includes;
    std::ifstream in(path, std::ios::binary);
    bool inBlockComment = false;
    int number = 0;
    for (std::string raw; std::getline(in, raw);) {
        ++number;
        // The line without its comments, so that a commented-out include does not count.
        std::string line;
        for (std::size_t i = 0; i < raw.size(); ++i) {
            if (inBlockComment) {
                // Skips both characters of the marker (this ++i plus the loop's).
                if (raw.compare(i, 2, "*/") == 0) {
                    inBlockComment = false;
                    ++i;
                }
            } else if (raw.compare(i, 2, "/*") == 0) {
                inBlockComment = true;
                ++i;
            } else if (raw.compare(i, 2, "//") == 0) {
                // Drops the rest of the line after //.
                break;
            } else {
                line += raw[i];
            }
        }
        const auto first = line.find_first_not_of(" \t");
        // Only lines whose first non-blank character is '#' can be includes.
        if (first == std::string::npos || line[first] != '#')
            continue;
        std::smatch match;
        const std::string directive = line.substr(first);
        if (std::regex_search(directive, match, includeLine))
            includes.push_back({number, match[2].str(), match[1].str() == "\""});
    }
    return includes;
}

// What a quoted include names, relative to the root: the file beside the includer when there is
// one (the compiler looks there first), otherwise the path from the root.
// A header the tariff engine may share with the layers below it: plain C++ that includes no Qt
// and nothing of the tree.
bool IsPlainHeader(const fs::path &path)
{
    // Any quoted include, or an angle include starting with 'Q', disqualifies the header. One with
    // only standard angle includes passes.
    for (const Include &include : ReadIncludes(path)) {
        if (include.quoted || include.name.rfind('Q', 0) == 0)
            return false;
    }
    return true;
}

// For example, with includer "desk/users/a.cpp" and name "b.h": if desk/users/b.h exists the
// result is "desk/users/b.h", otherwise it is "b.h" taken from the root. A beside path climbing
// above the root comes out starting with "..".
std::string Resolve(const fs::path &root, const std::string &includer, const std::string &name)
{
    const fs::path beside = (root / includer).parent_path() / name;
    if (fs::is_regular_file(beside))
        return beside.lexically_normal().lexically_relative(root).generic_string();
    return fs::path(name).lexically_normal().generic_string();
}

struct Edge {
    // The first file seen that links the two nodes, with its line and resolved target.
    std::string file;
    int line = 0;
    std::string target;
};

using Graph = std::map<std::string, std::map<std::string, Edge>>;

// The shortest way from `from` back to `from` inside `members`, as the list of nodes it passes.
std::vector<std::string> ShortestCycle(const Graph &graph, const std::string &from, const std::set<std::string> &members)
{
    std::map<std::string, std::string> previous;
    std::queue<std::string> queue;
    queue.push(from);
    while (!queue.empty()) {
        const std::string node = queue.front();
        queue.pop();
        const auto out = graph.find(node);
        if (out == graph.end())
            continue;
        for (const auto &[next, edge] : out->second) {
            if (!members.count(next))
                continue;
            // `from` is never stored in `previous`. Rebuilding walks parents from `node` until
            // reaching it, then reverses the list.
            if (next == from) {
                std::vector<std::string> cycle{node};
                for (std::string at = node; at != from;) {
                    at = previous.at(at);
                    cycle.push_back(at);
                }
                std::reverse(cycle.begin(), cycle.end());
                return cycle;
            }
            if (!previous.count(next)) {
                previous[next] = node;
                queue.push(next);
            }
        }
    }
    return {};
}

// The groups of nodes that reach each other (Tarjan), only those of two nodes or more.
std::vector<std::set<std::string>> StronglyConnected(const Graph &graph)
{
    std::set<std::string> nodes;
    for (const auto &[from, outs] : graph) {
        nodes.insert(from);
        for (const auto &out : outs)
            nodes.insert(out.first);
    }
    std::map<std::string, int> index, low;
    std::vector<std::string> stack;
    std::set<std::string> onStack;
    std::vector<std::set<std::string>> groups;
    int counter = 0;
    std::function<void(const std::string &)> visit = [&](const std::string &node) {
        index[node] = low[node] = counter++;
        stack.push_back(node);
        onStack.insert(node);
        if (const auto out = graph.find(node); out != graph.end()) {
            for (const auto &[next, edge] : out->second) {
                if (!index.count(next)) {
                    visit(next);
                    low[node] = std::min(low[node], low[next]);
                } else if (onStack.count(next)) {
                    low[node] = std::min(low[node], index[next]);
                }
            }
        }
        if (low[node] == index[node]) {
            std::set<std::string> group;
            std::string member;
            do {
                member = stack.back();
                stack.pop_back();
                onStack.erase(member);
                group.insert(member);
            } while (member != node);
            // No edge joins a node to itself, so one-node groups carry no cycle and are dropped.
            if (group.size() > 1)
                groups.push_back(std::move(group));
        }
    };
    for (const auto &node : nodes)
        if (!index.count(node))
            visit(node);
    return groups;
}

// One violation per distinct cycle: the shortest cycle through each folder of a group, written
// from its first folder in name order, with the include that makes each step.
std::vector<Violation> CycleViolations(const Graph &graph)
{
    std::vector<Violation> violations;
    for (const auto &group : StronglyConnected(graph)) {
        std::set<std::vector<std::string>> seen;
        for (const auto &node : group) {
            std::vector<std::string> cycle = ShortestCycle(graph, node, group);
            if (cycle.empty())
                continue;
            std::rotate(cycle.begin(), std::min_element(cycle.begin(), cycle.end()), cycle.end());
            if (!seen.insert(cycle).second)
                continue;
            std::string folders, steps;
            for (std::size_t k = 0; k < cycle.size(); ++k) {
                // The modulo wraps the last node back to the first.
                const Edge &edge = graph.at(cycle[k]).at(cycle[(k + 1) % cycle.size()]);
                folders += cycle[k] + " -> ";
                steps += (k ? "; " : "") + edge.file + ":" + std::to_string(edge.line) + " includes " + edge.target;
            }
            folders += cycle.front();
            const Edge &first = graph.at(cycle[0]).at(cycle[1]);
            violations.push_back({first.file, first.line, Rule::Cycle, folders + " (" + steps + ")"});
        }
    }
    // Sorting by message gives a stable order regardless of the iteration over groups.
    std::sort(violations.begin(), violations.end(),
              [](const Violation &a, const Violation &b) { return a.message < b.message; });
    return violations;
}

} // namespace

const char *RuleName(Rule rule)
{
    switch (rule) {
    case Rule::Layers: return "layers run down";
    case Rule::ForeignWindow: return "another subsystem's window";
    case Rule::OperationUsesWindow: return "operation uses a window";
    case Rule::PureTariff: return "pure tariff engine";
    case Rule::BelowDesk: return "below the desk";
    case Rule::Cycle: return "folder cycle";
    }
    // Reached only for a value outside the enum's cases.
    return "?";
}

std::string Describe(const Violation &violation)
{
    // Produces "file:line: rule name: message".
    return violation.file + ":" + std::to_string(violation.line) + ": " + RuleName(violation.rule) + ": " +
           violation.message;
}

std::vector<Violation> CheckIncludes(const fs::path &root)
{
    const DeskFiles desk = ReadDeskFiles(root);

    std::vector<std::string> files;
    for (const char *top : {"desk", "common", "schema"}) {
        if (!fs::is_directory(root / top))
            continue;
        for (const auto &entry : fs::recursive_directory_iterator(root / top))
            if (entry.is_regular_file() && IsSourceFile(entry.path()))
                files.push_back(entry.path().lexically_relative(root).generic_string());
    }
    // The sorted order makes each graph edge keep the include of the first file by name, and lists
    // per-file violations in that order.
    std::sort(files.begin(), files.end());

    std::vector<Violation> violations;
    Graph graph;
    for (const std::string &file : files) {
        const Place from = PlaceOf(file);
        const bool isWindow = desk.windows.count(file) > 0;
        // An operation is a desk App or Subsystem file that is neither a window nor a program
        // source. Only files under the three folders are walked, so the layer is never Outside
        // here.
        const bool isOperation = from.layer != Layer::Base && from.layer != Layer::Tariff && !isWindow &&
                                 !desk.programs.count(file);
        const auto report = [&](int line, Rule rule, std::string message) {
            violations.push_back({file, line, rule, std::move(message)});
        };

        for (const Include &include : ReadIncludes(root / file)) {
            if (!include.quoted) {
                // Qt is spelt <Q...> or <Qt...>: either way it starts with a capital Q.
                if (from.layer == Layer::Tariff && include.name.rfind('Q', 0) == 0)
                    report(include.line, Rule::PureTariff,
                           "includes the Qt header <" + include.name + ">; the tariff engine is plain C++");
                // Angle-bracket includes take no part in the graph or in any other rule.
                continue;
            }
            const std::string target = Resolve(root, file, include.name);
            const Place to = PlaceOf(target);

            // A quoted include outside the three folders is reported only if it resolves inside
            // the root to an existing file. Missing or generated headers, and paths starting with
            // "..", pass silently.
            if (to.layer == Layer::Outside) {
                // A generated header (not in the tree) is no one's layer; a file of another
                // folder of the tree (a program, the tests) is no business of these folders.
                if (target.rfind("..", 0) != 0 && fs::is_regular_file(root / target))
                    report(include.line, Rule::Layers,
                           "includes " + target + ", which lies outside desk/, common/ and schema/");
                continue;
            }
            // Includes within one node make no edge, so common/platform including common/ does not
            // count.
            if (to.node != from.node) {
                Edge &edge = graph[from.node][to.node];
                if (edge.file.empty())
                    edge = {file, include.line, target};
            }

            // The enum runs App, Subsystem, Tariff, Base, Outside, so a smaller value is higher.
            // Example: a common/ file (Base) including desk/users (Subsystem) is upward, while
            // desk/app including desk/users is not.
            const bool upward = to.layer < from.layer;
            if (upward)
                report(include.line, Rule::Layers,
                       "includes " + target + " of " + LayerName(to.layer) + ", above " + from.folder + " (" +
                           LayerName(from.layer) + ")");

            const bool targetIsWindow = desk.windows.count(target) > 0;
            // Only between two different subsystem folders. The app and a subsystem's own folder
            // may include its windows.
            if (IsSubsystem(from) && IsSubsystem(to) && to.folder != from.folder && targetIsWindow)
                report(include.line, Rule::ForeignWindow,
                       "includes " + target + ", a window of " + to.folder + "; " + from.folder +
                           " may use only the operations of another subsystem");

            // The else-if reports at most one of the two cases per include.
            if (isOperation && targetIsWindow)
                report(include.line, Rule::OperationUsesWindow,
                       "an operation of " + from.folder + " includes the window " + target);
            else if (isOperation && to.folder == "common/widgets")
                report(include.line, Rule::OperationUsesWindow,
                       "an operation of " + from.folder + " includes " + target + " of common/widgets");

            // An upward include is already reported; the two rules below speak of the rest.
            if (upward)
                continue;
            // Outside its own folder, the tariff engine may include only plain headers of the
            // common node, so any schema/ include is reported. Qt in angle brackets is handled
            // earlier.
            if (from.layer == Layer::Tariff && to.folder != from.folder &&
                !(to.node == "common" && IsPlainHeader(root / target)))
                report(include.line, Rule::PureTariff,
                       "includes " + target +
                           "; the tariff engine includes only desk/tariff and plain C++ headers of common/");
            // Base files may include their own node and common. For example, schema/ including
            // common/ passes, common/ including schema/ fails, and common/widgets including
            // common/platform passes.
            if (from.layer == Layer::Base && to.node != from.node && to.node != "common")
                report(include.line, Rule::BelowDesk,
                       "includes " + target + "; " +
                           (from.node == "common" ? std::string("common/ includes only common/")
                                                  : from.folder + " includes only its own folder and common/"));
        }
    }

    // Cycle violations come after all per-include ones.
    std::vector<Violation> cycles = CycleViolations(graph);
    violations.insert(violations.end(), cycles.begin(), cycles.end());
    return violations;
}

} // namespace layering
