#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/Resources.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override { Resources::SetRoot(fs::path(STONEWATCH_TEST_FIXTURES) / "assets"); }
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
  EXPECT_EQ(fs::path(STONEWATCH_TEST_FIXTURES) / "assets" / "Data" / "both.txt",
            Resources::Resolve("Data/both"));
}

TEST_F(ResourcesTest, TextDropsAByteOrderMarkButBytesComeAsStored) {
  EXPECT_EQ("{\"bom\":true}", Resources::LoadText("Data/bom"));
  EXPECT_EQ("\xEF\xBB\xBF{\"bom\":true}", Resources::LoadBytes("Data/bom.json"));
  EXPECT_EQ(std::string("raw\0bytes", 9), Resources::LoadBytes("Bin/blob.bytes"));
}

TEST_F(ResourcesTest, MissingResourceIsAnErrorNamingThePath) {
  try {
    Resources::LoadText("Level/Level_9_9");
    FAIL() << "no error for a missing resource";
  } catch (const ResourceNotFound& error) {
    EXPECT_EQ("Level/Level_9_9", error.path());
    EXPECT_NE(std::string(error.what()).find("Level/Level_9_9"), std::string::npos) << error.what();
  }
  EXPECT_FALSE(Resources::TryLoadText("Level/Level_9_9").has_value());
  EXPECT_FALSE(Resources::Resolve("Level").has_value()) << "a folder is not a resource";
  EXPECT_THROW(Resources::LoadBytes("Data/two"), ResourceNotFound) << "LoadBytes takes the full name";
  EXPECT_FALSE(Resources::ResolveFile("Sounds/none.wav").has_value());
}

TEST_F(ResourcesTest, PathsThatCouldLeaveTheAssetsFolderAreRefused) {
  const char* paths[] = {"../io/ResourcesTest.cpp", "Level/../../assets/Level/one", "/etc/passwd", "", "..",
                         "Level\\..\\..\\secret"};
  for (const char* path : paths) {
    SCOPED_TRACE(path);
    EXPECT_THROW(Resources::LoadText(path), InvalidResourcePath);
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
  const fs::path base = fs::temp_directory_path() / ("stonewatch-res-" + std::to_string(::getpid()));
  fs::remove_all(base);
  fs::create_directories(base / "root");
  fs::create_directories(base / "outside");
  std::ofstream(base / "outside" / "secret.txt") << "secret";
  std::ofstream(base / "root" / "fine.txt") << "fine";
  fs::create_directory_symlink(base / "outside", base / "root" / "Escape");
  Resources::SetRoot(base / "root");

  EXPECT_EQ("fine", Resources::LoadText("fine"));
  EXPECT_THROW(Resources::LoadText("Escape/secret"), InvalidResourcePath);
  fs::remove_all(base);
}

TEST_F(ResourcesTest, RootComesFromTheEnvironmentElseTheBuildFolder) {
  const char* saved = std::getenv("STONEWATCH_ASSETS_DIR");
  const std::string savedValue = saved ? saved : "";

  Resources::SetRoot({});
  ::setenv("STONEWATCH_ASSETS_DIR", "/somewhere/assets", 1);
  EXPECT_EQ(fs::path("/somewhere/assets"), Resources::Root());

  Resources::SetRoot({});
  ::unsetenv("STONEWATCH_ASSETS_DIR");
  EXPECT_EQ(fs::path(STONEWATCH_DEFAULT_ASSETS_DIR), Resources::Root());

  Resources::SetRoot("/tmp/elsewhere");
  EXPECT_EQ(fs::path("/tmp/elsewhere"), Resources::Root());

  if (saved) ::setenv("STONEWATCH_ASSETS_DIR", savedValue.c_str(), 1);
}

}  // namespace
}  // namespace engine
