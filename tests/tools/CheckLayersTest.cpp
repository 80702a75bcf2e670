/*
 * Runs the Python layering script as a child process on a small source tree in a temporary folder
 * and judges it by exit status and printed message. SetUp writes a tree that obeys the rules; a
 * test then adds files with Write, calls Check and removes them again, so that the next case
 * starts from the same clean tree. The script must exit with 0 for a clean tree and 1 for a fault.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "../support/TestFolder.h"

namespace {

namespace fs = std::filesystem;

// The layering check run on a small tree of its own.
class CheckLayersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A clean tree: every room includes only itself and the rooms below it.
    Write("src/engine/Node.h", "#pragma once\n#include <vector>\n");
    Write("src/backend/sdl/Window.cpp", "#include <SDL2/SDL.h>\n#include \"engine/Node.h\"\n");
    Write("src/game/state/Wallet.h", "#pragma once\n#include \"engine/Node.h\"\n");
    // The sources are only read as text and never compiled, so they may name headers such as
    // Role.h that the tree does not hold.
    Write("src/game/board/Role.cpp", "#include \"game/board/Role.h\"\n#include \"game/state/Wallet.h\"\n#include \"game/presentation/WindowFlags.h\"\n");
    Write("src/game/flow/hud/Hud.cpp", "#include \"game/board/Role.h\"\n#include \"game/flow/CanvasManager.h\"\n");
    Write("src/app/App.cpp", "#include <SDL.h>\n#include \"game/flow/hud/Hud.h\"\n");
  }
  void Write(const std::string& rel, const std::string& text) {
    // The stream is a temporary that closes at the end of its statement, so the text is on disk
    // before the script starts. An existing file is overwritten.
    fs::create_directories((root_ / rel).parent_path());
    std::ofstream(root_ / rel) << text;
  }
  struct Run {
    int status;
    std::string output;
  };
  // Folds stderr into the captured output, so a Python traceback shows up in the failure message
  // as well.
  Run Check() {
    const std::string command =
        "python3 \"" TINYARK_SOURCE_DIR "/tools/check_layers.py\" --root \"" + root_.string() + "\" 2>&1";
    // Status -1 means that the script gave no exit code, because it could not be started or was
    // ended by a signal. It matches neither the 0 nor the 1 that the tests expect.
    Run run{-1, {}};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, n);
    // The pipe is read to its end first; pclose waits for the child, which could otherwise block
    // on a full pipe.
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
  }
  TestFolder folder_{"layers"};
  // Refers into folder_, so it must stay declared after it: members are initialised in order of
  // declaration.
  const fs::path& root_ = folder_.path();
};

TEST_F(CheckLayersTest, ACleanTreePasses) {
  const Run run = Check();
  EXPECT_EQ(run.status, 0) << run.output;
}

TEST_F(CheckLayersTest, EachPlantedFaultFailsTheCheckAndIsNamed) {
  struct Case {
    const char* name;
    const char* file;
    const char* text;
    const char* reported;
  };
  const Case cases[] = {
      {"upward include", "src/game/state/Bad.cpp", "#include \"game/flow/CanvasManager.h\"\n",
       "src/game/state/Bad.cpp:1: state includes game/flow/CanvasManager.h"},
      {"upward include from a sub-folder", "src/game/board/sub/Bad.h", "#pragma once\n#  include \"game/flow/hud/Hud.h\"\n",
       "src/game/board/sub/Bad.h:2: board includes game/flow/hud/Hud.h"},
      {"SDL in the game", "src/game/presentation/Bad.cpp", "#include <SDL2/SDL_ttf.h>\n",
       "src/game/presentation/Bad.cpp:1: includes SDL2/SDL_ttf.h"},
      {"the engine including the game", "src/engine/Bad.cpp", "#include \"game/state/Wallet.h\"\n",
       "src/engine/Bad.cpp:1: includes game/state/Wallet.h"},
      {"a room not in the order", "src/game/misc/Bad.cpp", "#include \"game/state/Wallet.h\"\n",
       "src/game/misc/Bad.cpp: folder src/game/misc is not in the declared order"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Write(c.file, c.text);
    const Run run = Check();
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find(c.reported), std::string::npos) << run.output;
    // Without this the next run would still report this fault, and the final clean check would
    // fail.
    fs::remove(root_ / c.file);
  }
  EXPECT_EQ(Check().status, 0) << "the tree is clean again";
}

// Classes of one folder that include each other in a circle fail the check, however long the
// circle; includes that only run one way, or across folders, do not.
TEST_F(CheckLayersTest, AnIncludeLoopInsideAFolderFailsTheCheck) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, const char*>> files;
    const char* reported;  // nullptr: the tree passes
  };
  // A header and a source of the same name count as one class. In the three-class case Nest.h
  // leads to Hatch, Hatch.cpp to Role and Role.h back to Nest, and the message lists the names
  // alphabetically.
  const Case cases[] = {
      {"two classes",
       {{"src/game/board/Nest.cpp", "#include \"game/board/Nest.h\"\n#include \"game/board/Hatch.h\"\n"},
        {"src/game/board/Hatch.cpp", "#include \"game/board/Hatch.h\"\n#include \"game/board/Nest.h\"\n"}},
       "src/game/board: include loop inside the folder: Hatch <-> Nest"},
      {"three classes through a header",
       {{"src/game/board/Nest.h", "#pragma once\n#include \"game/board/Hatch.h\"\n"},
        {"src/game/board/Hatch.cpp", "#include \"game/board/Role.h\"\n"},
        {"src/game/board/Role.h", "#pragma once\n#include \"game/board/Nest.h\"\n"}},
       "src/game/board: include loop inside the folder: Hatch <-> Nest <-> Role"},
      {"one way only",
       {{"src/game/board/Nest.cpp", "#include \"game/board/Hatch.h\"\n"},
        {"src/game/board/Hatch.cpp", "#include \"game/board/Role.h\"\n"}},
       nullptr},
      {"across folders",
       {{"src/game/board/sub/Nest.cpp", "#include \"game/board/Hatch.h\"\n"},
        {"src/game/board/Hatch.cpp", "#include \"game/board/sub/Nest.h\"\n"}},
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& [file, text] : c.files) Write(file, text);
    const Run run = Check();
    if (c.reported) {
      EXPECT_EQ(run.status, 1) << run.output;
      EXPECT_NE(run.output.find(c.reported), std::string::npos) << run.output;
    } else {
      EXPECT_EQ(run.status, 0) << run.output;
    }
    // Removes just the case's own files; Role.cpp from SetUp stays in the board folder throughout.
    for (const auto& [file, text] : c.files) fs::remove(root_ / file);
  }
}

}  // namespace
