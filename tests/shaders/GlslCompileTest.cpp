// Compiles every custom program's stages with the reference GLSL compiler
// (glslangValidator, Debian glslang-tools), the engine's declarations put
// before each stage, once as GLSL ES 1.00 and once as desktop GLSL 1.20.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "engine/render/GLProgram.h"
#include "gamecore/customshader/shader_helper.h"
#include "gamecore/customshader/shader_sources.h"

namespace {

namespace fs = std::filesystem;

// Searches the folders of PATH from left to right and returns the first glslangValidator that may
// be executed. Empty entries are skipped, and an unset PATH is read as an empty one, so both
// simply find nothing.
std::optional<fs::path> findCompiler() {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        if (dir.empty()) continue;
        fs::path candidate = fs::path(dir) / "glslangValidator";
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return std::nullopt;
}

enum class Stage { Vertex, Fragment };

struct Result {
    bool ok = false;
    std::string output;
};

class GlslCompileTest : public ::testing::Test {
protected:
    void SetUp() override {
        compiler_ = findCompiler();
        // A fatal failure in SetUp keeps the test body from running, so compile() can use
        // compiler_ without checking it.
        ASSERT_TRUE(compiler_) << "glslangValidator was not found on PATH: the shader compile test needs the "
                                  "Debian package glslang-tools (scripts/setup installs it)";
        // mkdtemp writes the folder's real name over the X's, so this must be a writable array and
        // not a pointer to a literal.
        char pattern[] = "/tmp/shader_compile_XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        // dir_ is still empty when SetUp stopped early. Errors while deleting are dropped, since
        // they say nothing about the shaders.
        if (!dir_.empty()) fs::remove_all(dir_, ignored);
    }

    // The stage as the engine compiles it: version line, declarations, source.
    Result compile(Stage stage, std::string_view source, std::string_view version) {
        const bool vertex = stage == Stage::Vertex;
        // glslangValidator tells the stage from the file's extension, so the name has to match the
        // stage being compiled.
        const fs::path file = dir_ / (vertex ? "stage.vert" : "stage.frag");
        const fs::path log = dir_ / "log.txt";
        {
            // The inner block closes the file before the compiler starts; otherwise part of the
            // source could still sit in the stream's buffer. The version line is written first
            // because GLSL allows only comments and blanks ahead of it.
            std::ofstream out(file, std::ios::trunc);
            out << "#version " << version << "\n"
                << (vertex ? engine::GLProgram::kVertexDeclarations : engine::GLProgram::kFragmentDeclarations)
                << source;
        }
        // Every part of the command line is ours: the compiler's path and a file in our own folder.
        const std::string command =
            "'" + compiler_->string() + "' '" + file.string() + "' > '" + log.string() + "' 2>&1";
        Result result;
        // Zero means that the shell ran the compiler and that it accepted the source. A command
        // that could not be started counts as a failure too.
        result.ok = std::system(command.c_str()) == 0;
        std::ifstream in(log);
        result.output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return result;
    }

    std::optional<fs::path> compiler_;
    fs::path dir_;
};

constexpr const char* kVersions[] = {"100", "120"};

TEST_F(GlslCompileTest, EveryProgramsStagesCompile) {
    // Fixes the number of programs, so that an empty or shortened catalogue cannot pass by giving
    // the loop less to do.
    ASSERT_EQ(shader_helper::catalogue().size(), 35u);
    for (const char* version : kVersions) {
        for (const auto& program : shader_helper::catalogue()) {
            SCOPED_TRACE(std::string(program.name) + " as GLSL " + version);
            const Result vert = compile(Stage::Vertex, program.source->vert, version);
            EXPECT_TRUE(vert.ok) << vert.output;
            const Result frag = compile(Stage::Fragment, program.source->frag, version);
            EXPECT_TRUE(frag.ok) << frag.output;
        }
        // fragPlain is compiled by name, apart from the catalogue's records.
        const Result plain = compile(Stage::Fragment, shader_sources::fragPlain, version);
        EXPECT_TRUE(plain.ok) << "fragPlain: " << plain.output;
    }
}

// Proves that compile() can fail at all; if it reported success for any source, the test above
// would mean nothing. Each source has a single mistake, such as a matrix assigned to the vector
// gl_Position.
TEST_F(GlslCompileTest, ABrokenStageFails) {
    const struct {
        const char* what;
        Stage stage;
        const char* source;
    } cases[] = {
        {"undeclared uniform", Stage::Fragment, "void main() { gl_FragColor = u_missing; }"},
        {"vertex input in a fragment stage", Stage::Fragment, "void main() { gl_FragColor = a_color; }"},
        {"type error", Stage::Vertex, "void main() { gl_Position = eng_PMatrix; }"},
        {"syntax error", Stage::Vertex, "void main() { gl_Position = a_position }"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(compile(c.stage, c.source, "100").ok) << c.what;
    }
    // And a sound one passes, so the failures above are the sources' own.
    EXPECT_TRUE(compile(Stage::Vertex, "void main() { gl_Position = eng_PMatrix * a_position; }", "100").ok);
}

}  // namespace
