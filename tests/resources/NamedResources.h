// The resources the client names, read from the files alone (no client is
// started, no frame drawn): the pictures, layouts and timeline textures of the
// shipped layouts; the complete names the code spells out as string literals
// and the families of names it forms from a pattern; the UI effects its calls
// name by a number or a named constant; and the icons, figures and sounds that
// the columns of the shipped tables name. Each name carries where it is named,
// and `missing` says which of them no shipped file serves.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace namedres {

namespace fs = std::filesystem;

// A resource as it is named, and where ("src/.../X.cpp:12",
// "res/ui/csd/x.json (Image_1)", "res/data/config/item/StdItems0.json: 221.icon").
struct Named {
    std::string name;
    std::string where;
};

// A named resource that no shipped file serves, with the file it needs.
struct Missing {
    Named named;
    std::string needs;
};

// What ships under a root (the folder that holds res/): its files and the
// frames of its sprite sheets (the frame lists "frames" of res/**/*.json).
class Shipped {
public:
    explicit Shipped(const fs::path& root);

    const fs::path& root() const { return root_; }
    // A file, relative to the root ("res/ui/csd/x.json").
    bool file(std::string_view relative) const { return files_.count(std::string(relative)) > 0; }
    bool frame(std::string_view name) const { return frames_.count(std::string(name)) > 0; }
    const std::unordered_set<std::string>& files() const { return files_; }
    const std::unordered_set<std::string>& frames() const { return frames_; }

private:
    fs::path root_;
    std::unordered_set<std::string> files_;
    std::unordered_set<std::string> frames_;
};

// The file a name needs, as the client looks it up: a picture in res/ (or a
// frame of that name), a layout path (".csb", ".csd" or no extension) as
// res/ui/<path>.json, a sprite sheet
// or particle description (".plist") as its ".json" beside it, a sound or
// any other file in res/; a name that starts with "res/" from the root.
std::string neededFile(std::string_view name);
bool ships(const Shipped& shipped, std::string_view name);

// The names of the list that no shipped file serves.
std::vector<Missing> missing(const Shipped& shipped, const std::vector<Named>& names);
// A family of names (a pattern in which each "{...}" stands for one value)
// ships when at least one file or frame has a name of that form.
std::vector<Missing> missingFamilies(const Shipped& shipped, const std::vector<Named>& patterns);
// One line a finding: "name (named at where): no file needs".
std::string describe(const std::vector<Missing>& found);

// ---- the layouts ----

// Every picture (of every image property, rich-text element and timeline
// texture track) and every included layout of the layouts under res/ui/ of
// the root. Files that are no layout (sprite-sheet frame lists, the skeleton
// and atlas files of bone animations) are skipped, and so are the engine's
// own sample layouts but the demonstration scene's.
std::vector<Named> layoutNames(const fs::path& root);

// ---- the code ----

struct CodeNames {
    std::vector<Named> names;      // complete names spelt out
    std::vector<Named> patterns;   // names formed from a pattern ("icon/skill/{}.png")
    std::vector<Named> effects;    // the files of the UI effects named by a number or constant
};

// The string literals of the .cpp and .h files under src/ and app/ of the
// root (comments skipped) that name a resource: a name whose first folder is
// one of res/ and that ends in a resource's extension, or a layout path (the
// first folder one of res/ui/, with ".csb", ".csd" or no extension). The UI
// effects are the calls of the effect manager that give the effect as a
// number or as a named whole-number constant of the same file, its header or
// its folder; an effect given by an expression is not followed.
CodeNames codeNames(const fs::path& root);

// ---- the tables ----

// How a column of the shipped tables becomes a resource name: the tables
// (a glob of file names below res/data/), the column (a key of each row,
// "key.sub" for a key that holds a list of records, or "**.key" for that key
// in every record at any depth of the file), the pattern the
// client forms from the value ("{}" the value) and, when set, the only rows
// it is formed for: those whose `whereKey` holds one of `whereValues` (or,
// with `whereNot`, none of them). Values of `exceptValues` name nothing.
struct Column {
    std::string tables;
    std::string column;
    std::string pattern;
    std::string whereKey = {};
    std::vector<long long> whereValues = {};
    bool whereNot = false;
    std::vector<long long> exceptValues = {};
};

// The names the columns form from every row of their tables (rows: the
// elements of a top-level list, or the values of a top-level object whose
// values are all objects). A table file the glob finds none of is a name of
// its own ("res/data/<glob>"), so a renamed table fails too.
std::vector<Named> tableNames(const fs::path& root, const std::vector<Column>& columns);

}  // namespace namedres
