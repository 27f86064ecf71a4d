/*
 * Reads text and bytes through the static Resources store and compares them with known files,
 * either the fixture assets or folders laid out in the temp directory. The root folder is state
 * shared across the whole process, so a test that needs another root calls SetRoot itself and the
 * fixture clears it afterwards. The tests separate two failures: a resource that is not there,
 * which TryLoadText reports as an empty optional, and a path that leads out of the root, which
 * throws InvalidResourcePath even from TryLoadText.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "engine/io/Resources.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override { Resources::SetRoot(fs::path(STONEWATCH_TEST_FIXTURES) / "assets"); }
  // An empty path drops the chosen root, so the store works it out anew at its next use instead of
  // carrying this test's folder into the next one.
  void TearDown() override { Resources::SetRoot({}); }
};

TEST_F(ResourcesTest, PathWithoutExtensionTriesTxtThenJsonThenBytesThenTheBareName) {
  struct Case {
    const char* path;
    const char* text;
  };
  const Case cases[] = {
      {"Level/one", "level one"},        // .txt
      {"Data/two", "{\"two\":2}"},       // .json
      {"Data/both", "from txt"},         // .txt wins over .json and .bytes
      {"Plain/README", "no extension"},  // the name as given
      {"Data/two.json", "{\"two\":2}"},  // a name that already carries its extension
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(c.text, Resources::LoadText(c.path));
    EXPECT_EQ(c.text, Resources::TryLoadText(c.path).value_or("<none>"));
  }
  // Resolve returns an optional; an empty one compares unequal to the path, so this also checks
  // that something was found. Data/both exists with several extensions and must settle on the .txt
  // file.
  EXPECT_EQ(fs::path(STONEWATCH_TEST_FIXTURES) / "assets" / "Data" / "both.txt",
            Resources::Resolve("Data/both"));
}

TEST_F(ResourcesTest, TextDropsAByteOrderMarkButBytesComeAsStored) {
  EXPECT_EQ("{\"bom\":true}", Resources::LoadText("Data/bom"));
  EXPECT_EQ("\xEF\xBB\xBF{\"bom\":true}", Resources::LoadBytes("Data/bom.json"));
  // The length is given because the literal holds a zero byte: 3 + 1 + 5 = 9. Without it the
  // string would end after "raw".
  EXPECT_EQ(std::string("raw\0bytes", 9), Resources::LoadBytes("Bin/blob.bytes"));
}

TEST_F(ResourcesTest, MissingResourceIsAnErrorNamingThePath) {
  // Written out as try and catch because the error's own path() and message are inspected, which
  // EXPECT_THROW does not allow.
  try {
    Resources::LoadText("Level/Level_9_9");
    FAIL() << "no error for a missing resource";
  } catch (const ResourceNotFound& error) {
    EXPECT_EQ("Level/Level_9_9", error.path());
    EXPECT_NE(std::string(error.what()).find("Level/Level_9_9"), std::string::npos) << error.what();
  }
  EXPECT_FALSE(Resources::TryLoadText("Level/Level_9_9").has_value());
  EXPECT_FALSE(Resources::Resolve("Level").has_value()) << "a folder is not a resource";
  // Data/two does load as text, through its .json file, so this throws because LoadBytes adds no
  // extension, not because the file is absent.
  EXPECT_THROW(Resources::LoadBytes("Data/two"), ResourceNotFound) << "LoadBytes takes the full name";
  EXPECT_FALSE(Resources::ResolveFile("Sounds/none.wav").has_value());
}

TEST_F(ResourcesTest, PathsThatCouldLeaveTheAssetsFolderAreRefused) {
  // The second path climbs out and comes back to a real asset, yet it is refused: a path is judged
  // by its steps, not just by where it ends. The last one does the same with backslashes, and the
  // empty path counts as invalid rather than missing.
  const char* paths[] = {"../io/ResourcesTest.cpp", "Level/../../assets/Level/one", "/etc/passwd", "", "..",
                         "Level\\..\\..\\secret"};
  for (const char* path : paths) {
    SCOPED_TRACE(path);
    EXPECT_THROW(Resources::LoadText(path), InvalidResourcePath);
    // Refusal throws here too; an empty optional would make a forbidden path look like a missing
    // resource.
    EXPECT_THROW(Resources::TryLoadText(path), InvalidResourcePath);
    EXPECT_THROW(Resources::LoadBytes(path), InvalidResourcePath);
  }
  try {
    Resources::TryLoadText("../../etc/passwd");
  } catch (const InvalidResourcePath& error) {
    EXPECT_NE(std::string(error.what()).find("../../etc/passwd"), std::string::npos) << error.what();
  }
}

TEST_F(ResourcesTest, LinkInsideTheRootThatPointsOutsideIsRefused) {
  // The process id keeps test processes that run at the same time out of each other's folders.
  const fs::path base = fs::temp_directory_path() / ("stonewatch-res-" + std::to_string(::getpid()));
  fs::remove_all(base);
  fs::create_directories(base / "root");
  fs::create_directories(base / "outside");
  // The temporary stream is closed at the end of the statement, so the bytes are in the file
  // before anything reads it.
  std::ofstream(base / "outside" / "secret.txt") << "secret";
  std::ofstream(base / "root" / "fine.txt") << "fine";
  fs::create_directory_symlink(base / "outside", base / "root" / "Escape");
  Resources::SetRoot(base / "root");

  // Shows that the new root works, so the refusal below is down to the link and not to a wrong
  // root.
  EXPECT_EQ("fine", Resources::LoadText("fine"));
  EXPECT_THROW(Resources::LoadText("Escape/secret"), InvalidResourcePath);
  // remove_all deletes a symbolic link itself and does not follow it.
  fs::remove_all(base);
}

// A scratch folder for tests that lay out their own assets, links included.
class ScratchFolder {
 public:
  ScratchFolder()
      : base_(fs::temp_directory_path() / ("stonewatch-res-scratch-" + std::to_string(::getpid()))) {
    // Clears what an earlier run with the same process id may have left, so a test starts from an
    // empty folder.
    fs::remove_all(base_);
    fs::create_directories(base_);
  }
  // Uses the overload that reports through an error code, since an exception leaving a destructor
  // would end the program.
  ~ScratchFolder() {
    std::error_code error;
    fs::remove_all(base_, error);
  }
  // A copy would delete the same folder a second time, possibly while the other object still uses
  // it.
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const fs::path& base() const { return base_; }
  // Creates missing parent folders first, because opening a stream does not. Binary mode keeps
  // line ends and zero bytes as passed in.
  void Write(const fs::path& relative, const std::string& bytes) const {
    fs::create_directories((base_ / relative).parent_path());
    std::ofstream(base_ / relative, std::ios::binary) << bytes;
  }

 private:
  fs::path base_;
};

// Links are followed wherever they are, but whatever they lead to must lie inside the assets folder:
// the file itself, a folder on the way, and the root reached through a link of its own.
TEST_F(ResourcesTest, LinksAreReadWhenTheyStayInsideAndRefusedWhenTheyLeadOut) {
  ScratchFolder scratch;
  const fs::path real = scratch.base() / "real";
  scratch.Write("real/Data/inner.txt", "inner");
  scratch.Write("outside/secret.txt", "secret");
  fs::create_directory_symlink(real / "Data", real / "Alias");
  fs::create_symlink(real / "Data" / "inner.txt", real / "same.txt");
  fs::create_directory_symlink(scratch.base() / "outside", real / "Escape");
  fs::create_symlink(scratch.base() / "outside" / "secret.txt", real / "leak.txt");
  fs::create_directory_symlink(real, scratch.base() / "root");

  struct Case {
    const char* path;
    const char* text;  // null: refused as leading out of the assets folder
  };
  const Case cases[] = {
      {"Data/inner", "inner"},    {"Alias/inner", "inner"}, {"same", "inner"},
      {"Escape/secret", nullptr}, {"leak", nullptr},
  };
  // Runs the same cases with the root given directly and through a link. In the second round the
  // files' real location does not begin with the root as written, so the root must be resolved
  // before the two are compared.
  for (const fs::path& root : {real, scratch.base() / "root"}) {
    Resources::SetRoot(root);
    for (const Case& c : cases) {
      SCOPED_TRACE(root.string() + " " + c.path);
      if (c.text) {
        EXPECT_EQ(c.text, Resources::LoadText(c.path));
      } else {
        EXPECT_THROW(Resources::LoadText(c.path), InvalidResourcePath);
        EXPECT_THROW(Resources::TryLoadText(c.path), InvalidResourcePath);
        // LoadBytes takes the full name, so the extension is added to reach the same files:
        // Escape/secret.txt and leak.txt.
        EXPECT_THROW(Resources::LoadBytes(std::string(c.path) + ".txt"), InvalidResourcePath);
      }
    }
  }
}

// The root is looked up once and kept until the store is pointed elsewhere; a root that does not
// exist yet is looked at again when it has appeared (here as a link to the real folder).
TEST_F(ResourcesTest, ANewRootIsSeenAtOnceAndARootThatAppearsLaterIsCheckedAsItIs) {
  ScratchFolder scratch;
  scratch.Write("a/name.txt", "from a");
  scratch.Write("b/name.txt", "from b");
  Resources::SetRoot(scratch.base() / "a");
  // Reading before the root changes gives the store a looked-up root that the next SetRoot has to
  // replace.
  EXPECT_EQ("from a", Resources::LoadText("name"));
  Resources::SetRoot(scratch.base() / "b");
  EXPECT_EQ("from b", Resources::LoadText("name"));
  Resources::SetRoot(scratch.base() / "a");
  EXPECT_EQ("from a", Resources::LoadText("name"));

  const fs::path later = scratch.base() / "later";
  Resources::SetRoot(later);
  // With no root folder yet, the resource is merely missing. This read also comes before the links
  // are made, so a remembered failure would show up below.
  EXPECT_FALSE(Resources::TryLoadText("Inner/name").has_value());
  // Inner points back at its own parent folder, so Inner/name leads to a/name.txt, which lies
  // inside the root once "later" has been resolved to "a".
  fs::create_directory_symlink(scratch.base() / "a", scratch.base() / "a" / "Inner");
  fs::create_directory_symlink(scratch.base() / "a", later);
  EXPECT_EQ("from a", Resources::LoadText("Inner/name"));
}

TEST_F(ResourcesTest, ReadsWholeFilesOfAnySizeByteForByte) {
  ScratchFolder scratch;
  std::string large;
  // 31 is odd, so the sequence runs through all 256 byte values before it repeats: 0, 31, 62 and
  // so on.
  for (int i = 0; i < 70000; ++i) large.push_back(static_cast<char>(i * 31 % 256));
  // Covers an empty file, a single byte, line ends with a zero byte among them (7 bytes, hence the
  // length), and more than 65536 bytes.
  const std::string files[] = {"", "x", std::string("a\r\nb\0c\n", 7), large};
  for (size_t i = 0; i < std::size(files); ++i) scratch.Write("f" + std::to_string(i) + ".bytes", files[i]);
  Resources::SetRoot(scratch.base());
  for (size_t i = 0; i < std::size(files); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(files[i], Resources::LoadBytes("f" + std::to_string(i) + ".bytes"));
    // Found through the .bytes extension. None of the contents begins with a byte order mark, so
    // text and bytes must agree.
    EXPECT_EQ(files[i], Resources::LoadText("f" + std::to_string(i)));
  }
}

TEST_F(ResourcesTest, RootComesFromTheEnvironmentElseTheBuildFolder) {
  const char* saved = std::getenv("STONEWATCH_ASSETS_DIR");
  // Copied at once, because changing the environment may invalidate the pointer getenv returned.
  const std::string savedValue = saved ? saved : "";

  Resources::SetRoot({});
  ::setenv("STONEWATCH_ASSETS_DIR", "/somewhere/assets", 1);
  EXPECT_EQ(fs::path("/somewhere/assets"), Resources::Root());

  // The root found above is kept, so it has to be cleared again before the changed environment can
  // count.
  Resources::SetRoot({});
  ::unsetenv("STONEWATCH_ASSETS_DIR");
  EXPECT_EQ(fs::path(STONEWATCH_DEFAULT_ASSETS_DIR), Resources::Root());

  Resources::SetRoot("/tmp/elsewhere");
  EXPECT_EQ(fs::path("/tmp/elsewhere"), Resources::Root());

  // Here the old pointer is only tested for null; the text comes from the copy. If the variable
  // was unset at the start, the unsetenv above has already restored that.
  if (saved) ::setenv("STONEWATCH_ASSETS_DIR", savedValue.c_str(), 1);
}

}  // namespace
}  // namespace engine
