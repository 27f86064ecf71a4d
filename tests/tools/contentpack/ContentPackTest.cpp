// Runs the built contentpack command the way the content build does.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "game/services/StringToolbox.h"

namespace {

namespace fs = std::filesystem;

// Gives each test a scratch folder and runs the tool in it as a separate process, so the tests see
// just what a build script would: exit status, error output and written files.
class ContentPackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tool_ = fs::path(STONEWATCH_BUILD_DIR) / "tools" / "contentpack";
    // A missing tool ends this set-up before a folder is chosen, and gtest then skips the test
    // body.
    ASSERT_TRUE(fs::exists(tool_)) << tool_ << " is not built (build the contentpack target)";
    // The process id keeps test processes that run side by side apart. Tests within one process
    // share the name, which works because they run one after another and TearDown removes the
    // folder.
    dir_ = fs::temp_directory_path() / ("stonewatch_contentpack_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Runs the tool with `args`; returns its exit status and keeps its error output in `errors_`.
  int Run(const std::string& args) {
    // Overwritten by each run, so errors_ holds the output of the latest run only.
    const fs::path err = dir_ / "stderr.txt";
    // The shell splits args as they stand, so callers must quote file names themselves, which Path
    // does for them.
    const std::string command = "'" + tool_.string() + "' " + args + " >/dev/null 2>'" + err.string() + "'";
    const int status = std::system(command.c_str());
    errors_ = Read(err);
    // std::system returns a wait status, not the exit code, so the code has to be extracted. A
    // tool ended by a signal gives -1, which matches none of the statuses 0, 1 and 2 that the
    // tests expect.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // For command lines only: the quotes are part of the result, so tests that open a file
  // themselves use dir_ / name instead.
  std::string Path(const std::string& name) const { return "'" + (dir_ / name).string() + "'"; }
  // Creates the folders in between, so a name such as "content/Enemies/EnemyTemplates.json" works
  // at once. An existing file is replaced.
  void Write(const std::string& name, const std::string& text) const {
    fs::create_directories((dir_ / name).parent_path());
    std::ofstream(dir_ / name, std::ios::binary) << text;
  }
  // A file that cannot be opened reads as an empty string. Binary mode lets the tests compare
  // contents byte for byte.
  static std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  fs::path tool_;
  fs::path dir_;
  std::string errors_;
};

TEST_F(ContentPackTest, PackAndUnpackRoundTrip) {
  // The letters outside ASCII show that the text's bytes survive both directions unchanged.
  const std::string text = R"({"LevelDescription":"Cổng đá — 石の門","listWaveLevel":[]})";
  Write("level.json", text);
  ASSERT_EQ(Run("pack " + Path("level.json") + " " + Path("level.txt")), 0) << errors_;
  const std::string packed = Read(dir_ / "level.txt");
  // Decoding with the game's own StringToolbox shows that the packed form is one the game code can
  // read, not merely one that the tool can undo.
  EXPECT_EQ(game::services::StringToolbox::Base64ZipDecodeString(packed), text);
  ASSERT_EQ(Run("unpack " + Path("level.txt") + " " + Path("again.json")), 0) << errors_;
  EXPECT_EQ(Read(dir_ / "again.json"), text);
  // The check takes the packed and the plain form of the same record alike.
  EXPECT_EQ(Run("check " + Path("level.txt") + " LevelModel"), 0) << errors_;
  EXPECT_EQ(Run("check " + Path("level.json") + " LevelModel"), 0) << errors_;
}

TEST_F(ContentPackTest, CheckReportsTheFirstErrorWithFileAndKey) {
  // List positions in a key count from 0. The entry with charID 1 fits, and the one after it has a
  // text as its blood, so the reported key is listEnemy[1].blood.
  Write("enemies.json", R"({"listEnemy":[{"charID":1},{"charID":2,"blood":"lots"}]})");
  EXPECT_EQ(Run("check " + Path("enemies.json") + " ListEnemy"), 1);
  EXPECT_NE(errors_.find("enemies.json"), std::string::npos) << errors_;
  EXPECT_NE(errors_.find("listEnemy[1].blood"), std::string::npos) << errors_;

  Write("skills.txt",
        game::services::StringToolbox::Base64ZipEncodeString(R"([{"skillID":1},{"skilID":2}])"));
  // With SkillModel[] the list is the whole file, so the reported key starts with the position and
  // has no name before it. The misspelled key is also found inside a packed file.
  EXPECT_EQ(Run("check " + Path("skills.txt") + " SkillModel[]"), 1);
  EXPECT_NE(errors_.find("[1].skilID"), std::string::npos) << errors_;

  // A number no double holds is not JSON the game can read: checking and packing name file and key.
  Write("huge.json", R"({"listWaveLevel":[{"waveID":1},{"delayTime":1e400}]})");
  const std::string commands[] = {"check " + Path("huge.json") + " LevelModel",
                                  "pack " + Path("huge.json") + " " + Path("huge.txt")};
  for (const std::string& command : commands) {
    EXPECT_EQ(Run(command), 1) << command;
    EXPECT_NE(errors_.find("huge.json"), std::string::npos) << errors_;
    EXPECT_NE(errors_.find("listWaveLevel[1].delayTime"), std::string::npos) << errors_;
  }
  // The refused pack must leave no output behind that a later build step could pick up.
  EXPECT_FALSE(fs::exists(dir_ / "huge.txt"));
}

// Shipped plain files are minified: only the whitespace between tokens goes; texts keep their spaces,
// escapes and letters, numbers their spelling, and the result still fits its record.
TEST_F(ContentPackTest, MinifyDropsOnlyTheWhitespaceBetweenTokens) {
  // The texts hold what could mislead a scanner: two spaces in a row, escaped quotes, brackets,
  // commas and colons. The name "back\\" ends in an escaped backslash, so the quote after it
  // closes the text; reading that pair as an escaped quote would run on into the brackets. The
  // numbers 1.0, 2e0 and -0 would be likely to change if they were parsed and written anew.
  const std::string text =
      "\t{\r\n  \"LevelDescription\" : \"Cổng  đá \\\"gate\\\" \\\\ { [ ] } , : \\t\",\n"
      "  \"easyFactor\": 1.0 , \"hardFactor\" :2e0,\n  \"listWaveLevel\": [ { \"waveID\" : -0 } , {} ],\n"
      "  \"listEnemyGoal\" : [ { \"enemyName\" : \"back\\\\\" } ]\n}\n";
  const std::string minified =
      "{\"LevelDescription\":\"Cổng  đá \\\"gate\\\" \\\\ { [ ] } , : \\t\",\"easyFactor\":1.0,"
      "\"hardFactor\":2e0,\"listWaveLevel\":[{\"waveID\":-0},{}],\"listEnemyGoal\":[{\"enemyName\":"
      "\"back\\\\\"}]}";
  Write("level.json", text);
  ASSERT_EQ(Run("minify " + Path("level.json") + " " + Path("min.json")), 0) << errors_;
  EXPECT_EQ(Read(dir_ / "min.json"), minified);
  EXPECT_EQ(Run("check " + Path("min.json") + " LevelModel"), 0) << errors_;

  // Minifying also refuses JSON that is cut short, and writes no output for it.
  Write("broken.json", "{\"id\": 1,");
  EXPECT_EQ(Run("minify " + Path("broken.json") + " " + Path("out.json")), 1);
  EXPECT_NE(errors_.find("broken.json"), std::string::npos) << errors_;
  EXPECT_FALSE(fs::exists(dir_ / "out.json"));
}

TEST_F(ContentPackTest, RefusesBadInput) {
  Write("broken.json", "{\"id\":");
  EXPECT_EQ(Run("pack " + Path("broken.json") + " " + Path("out.txt")), 1);
  EXPECT_FALSE(fs::exists(dir_ / "out.txt"));
  Write("damaged.txt", "eNqrVspLzE1V\nslLyyHy4u71AofjISoVHDVMUXq7oe7p4tcKjOZOVdJTylKwMawGO5RKi");
  EXPECT_EQ(Run("unpack " + Path("damaged.txt") + " " + Path("out.json")), 1);
  EXPECT_NE(errors_.find("damaged.txt"), std::string::npos) << errors_;
  // Status 1 means that a file was refused, status 2 that the command line made no sense. This
  // file is broken as well, yet the result is 2, so the unknown class name takes precedence over
  // the file's contents.
  EXPECT_EQ(Run("check " + Path("broken.json") + " NoSuchClass"), 2);
  EXPECT_EQ(Run("check " + Path("missing.json") + " LevelModel"), 1);
  EXPECT_EQ(Run("frobnicate a b"), 2);
}

// The classes the game loads besides the data layer's own: each fits a small file of its own and names
// a key it does not know.
TEST_F(ContentPackTest, CheckKnowsTheConfigurationSkeletonListsAndBattleTemplates) {
  struct Case {
    const char* className;
    const char* fits;
    const char* misfit;
    // The full path of the key that does not belong, with list positions counted from 0. In the
    // skeleton list it is the second skeleton's first animation, hence
    // listSkeleton[1].animations[0].lenght.
    const char* key;
  };
  const Case cases[] = {
      {"GameConfiguration", R"({"initialCoins":2000,"iapItems":[{"numbDiamond":5}]})",
       R"({"initialCoins":2000,"initialCoin":1})", "initialCoin"},
      {"SkeletonListModel",
       R"({"listSkeleton":[{"name":"Gnoll","animations":[{"name":"attack","duration":0.9,)"
       R"("events":[{"name":"hit","time":0.5}]}]}]})",
       R"({"listSkeleton":[{"name":"Gnoll"},{"name":"Thorn","animations":[{"name":"idle","lenght":1}]}]})",
       "listSkeleton[1].animations[0].lenght"},
      {"ListEnemyTemplate",
       R"({"listEnemyTemplate":[{"name":"Enemy_1","enemyID":1,"gnollBoss":{"powerSound":"BigGnoll"}}],)"
       R"("listProjectile":[{"name":"ThornBullet"}],"listEffect":[{"name":"Smoke"}]})",
       R"({"listEnemyTemplate":[{"name":"Enemy_1","walk":{"move":0,"speed":2}}]})",
       "listEnemyTemplate[0].walk.speed"},
      {"ListMainHeroTemplate",
       R"({"listMainHeroTemplate":[{"heroID":1,"weapon":{"slot":"weapon"},"stormSound":"frostimpact"}],)"
       R"("listBullet":[{"name":"Arrow"}]})",
       R"({"listMainHeroTemplate":[{"heroID":1,"blastLook":{"colour":"red"}}]})",
       "listMainHeroTemplate[0].blastLook.colour"},
      {"ListAllyTemplate",
       R"({"listAllyTemplate":[{"allyID":9,"skill3Controll":{"stormAudio":"frostimpact"}}],)"
       R"("listProjectile":[{"name":"EntRock","hitRadius":0.4}],"listEffect":[{"name":"Burst"}]})",
       R"({"listAllyTemplate":[{"allyID":9,"skill3Controll":{"stormAudo":"frostimpact"}}]})",
       "listAllyTemplate[0].skill3Controll.stormAudo"},
  };
  for (const Case& c : cases) {
    Write("fits.json", c.fits);
    // The fitting file goes first: without it, a class that refused everything would also pass the
    // misfit half.
    EXPECT_EQ(Run("check " + Path("fits.json") + " " + c.className), 0) << c.className << ": " << errors_;
    Write("misfit.json", c.misfit);
    EXPECT_EQ(Run("check " + Path("misfit.json") + " " + c.className), 1) << c.className;
    EXPECT_NE(errors_.find("misfit.json"), std::string::npos) << c.className << ": " << errors_;
    // The quotes on both sides make the key match as a whole. Without them "initialCoin" would
    // also be found inside "initialCoins".
    EXPECT_NE(errors_.find(std::string("\"") + c.key + "\""), std::string::npos)
        << c.className << ": " << errors_;
  }
}

// A small content folder in the layout of content/, with every sound key the content has in use.
class ContentFolderCheckTest : public ContentPackTest {
 protected:
  void SetUp() override {
    // Must come first, because it sets dir_, which Write builds its paths on.
    ContentPackTest::SetUp();
    for (const auto& [name, text] : GoodFolder()) Write("content/" + name, text);
  }

  // Returns a fresh map on each call, so tests can also use it to put files back after changing
  // them.
  static std::map<std::string, std::string> GoodFolder() {
    // The sound list has a # line, a blank line, and a name with blanks, a tab and a carriage
    // return around it. The enemy templates use "Giant spider", so the folder passes only if the
    // ends of a line are trimmed while the spaces inside a name stay.
    return {
        {"sounds.txt",
         "# Sound effects\n\nbutton_click\n  Giant spider \t\r\nBigGnoll\nfrostimpact\n"
         "skill 1_ 02\nFireExplosion5\n"},
        {"music.txt", "HomeMusic\n"},
        {"Skeletons/Enemies.json",
         R"({"listSkeleton":[{"name":"Gnoll","animations":[{"name":"attack","duration":0.9}]}]})"},
        {"Enemies/EnemyTemplates.json",
         R"({"listEnemyTemplate":[{"name":"Enemy_1","enemyID":1,"skeleton":"Gnoll"},)"
         R"({"name":"Enemy_27","enemyID":27,"gnollBoss":{"powerSound":"Giant spider"}},)"
         R"({"name":"Enemy_26","enemyID":26,"stoneGolem":{"skill1Audio":"FireExplosion5"}}]})"},
        {"Heroes/MainHeroTemplates.json",
         R"({"listMainHeroTemplate":[{"heroID":3,"blastSound":"","stormSound":"frostimpact"}]})"},
        {"Heroes/AllyTemplates.json",
         R"({"listAllyTemplate":[{"allyID":1,"soundShoot":"button_click"},)"
         R"({"allyID":7,"soundShoot":"BigGnoll","skillLineControl":{"_soundEffect":"skill 1_ 02"}}]})"},
        {"packed/Level/ListSkill.json", R"([{"skillID":1}])"},
        // Not records of the game: the generator's table, a line-up and a language file.
        {"levels/zones.json", R"({"zones":[{"name":"Meadow"}]})"},
        {"balance/zone-1.json", R"({"castle":1})"},
        {"packed/Language/English.json", R"({"sound":"Sound"})"},
    };
  }
  std::string Folder() const { return Path("content"); }
};

TEST_F(ContentFolderCheckTest, AFolderWhoseFilesFitAndWhoseSoundsAreListedPasses) {
  // The baseline for the tests below: since the untouched folder passes, a refusal there comes
  // from what the test changed.
  EXPECT_EQ(Run("check " + Folder()), 0) << errors_;
}

// Each fault below is refused, and the errors name the file and the key (or the file alone).
TEST_F(ContentFolderCheckTest, RefusesAFileThatDoesNotFitOrIsNotLoaded) {
  struct Case {
    const char* what;
    // Either replaces a file of the good folder or adds a new one, such as
    // Skeletons/MainHeroes.json or Heroes/Allies.json.
    const char* file;
    const char* text;
    std::vector<std::string> named;
  };
  const Case cases[] = {
      {"an unknown key in a skeleton list",
       "Skeletons/Enemies.json",
       R"({"listSkeleton":[{"name":"Gnoll","animations":[{"name":"attack","durtion":0.9}]}]})",
       {"Skeletons/Enemies.json", "\"listSkeleton[0].animations[0].durtion\""}},
      {"an unknown key in the enemy templates",
       "Enemies/EnemyTemplates.json",
       R"({"listEnemyTemplate":[{"name":"Enemy_1"},{"name":"Enemy_27","gnollBoss":{"powerSond":"BigGnoll"}}]})",
       {"Enemies/EnemyTemplates.json", "\"listEnemyTemplate[1].gnollBoss.powerSond\""}},
      {"an unknown key in the ally templates",
       "Heroes/AllyTemplates.json",
       R"({"listAllyTemplate":[{"allyID":1,"soundShot":"BigGnoll"}]})",
       {"Heroes/AllyTemplates.json", "\"listAllyTemplate[0].soundShot\""}},
      {"a skeleton list of the main heroes that is not JSON",
       "Skeletons/MainHeroes.json",
       R"({"listSkeleton":[)",
       {"Skeletons/MainHeroes.json"}},
      {"an unknown key in a packed file's source",
       "packed/Level/ListAllBoss.json",
       R"({"listBossModel":[{"bossID":21},{"bosID":22}]})",
       {"packed/Level/ListAllBoss.json", "\"listBossModel[1].bosID\""}},
      {"a file the game does not load",
       "Heroes/Allies.json",
       R"({"listAllyTemplate":[]})",
       {"Heroes/Allies.json", "not a content file the game loads"}},
  };
  const auto good = GoodFolder();
  for (const Case& c : cases) {
    // One fault at a time, so that exit status 1 can only come from this case.
    Write("content/" + std::string(c.file), c.text);
    EXPECT_EQ(Run("check " + Folder()), 1) << c.what;
    for (const std::string& part : c.named)
      EXPECT_NE(errors_.find(part), std::string::npos) << c.what << ": " << errors_;
    // Removing and then restoring covers both kinds of case: a replaced file gets its good text
    // back, and an added one simply disappears.
    fs::remove(dir_ / "content" / c.file);
    if (const auto file = good.find(c.file); file != good.end())
      Write("content/" + file->first, file->second);
  }
  // Shows that the loop left the folder as it was, so no case ran on top of the remains of an
  // earlier one.
  EXPECT_EQ(Run("check " + Folder()), 0) << errors_;
}

// Every key the content names a sound with, nested or not, in every file: each name the sound list
// lacks is an error of its own, naming the file, the key and the name; "" names no sound.
TEST_F(ContentFolderCheckTest, RefusesEverySoundNameTheSoundListLacks) {
  // Names are compared exactly: "giant spider" differs from the listed "Giant spider" only in its
  // first letter and is still unknown.
  Write("content/Enemies/EnemyTemplates.json",
        R"({"listEnemyTemplate":[{"name":"Enemy_26","stoneGolem":{"skill1Audio":"golem_smash"}},)"
        R"({"name":"Enemy_27","gnollBoss":{"powerSound":"giant spider"}}]})");
  Write("content/Heroes/MainHeroTemplates.json",
        R"({"listMainHeroTemplate":[{"heroID":2,"skill3Sound":"paladin_skill_3"},)"
        R"({"heroID":3,"blastSound":"IceExplosion","stormSound":"snow_storm"}]})");
  // "skill 1_02" lacks just one space of the listed "skill 1_ 02". Ally 6 has an empty soundShoot
  // beside an unknown _soundEffect, so one entry shows both outcomes.
  Write("content/Heroes/AllyTemplates.json",
        R"({"listAllyTemplate":[{"allyID":1,"soundShoot":"HomeMusic"},)"
        R"({"allyID":5,"skill2Controll":{"_soundEffect":"meteor"}},)"
        R"({"allyID":6,"soundShoot":"","aoeSkillcontrol":{"_soundEffect":"quake"}},)"
        R"({"allyID":7,"skillLineControl":{"_soundEffect":"skill 1_02"}},)"
        R"({"allyID":9,"skill3Controll":{"stormAudio":"blizzard"}}]})");
  // A single run has to report all the names below, so the check must not stop at the first error
  // or the first file.
  EXPECT_EQ(Run("check " + Folder()), 1);
  // Each text starts inside the quoted key and carries its closing quote, because the search below
  // puts the opening quote in front.
  const std::pair<std::string, std::string> unknown[] = {
      {"Enemies/EnemyTemplates.json", "listEnemyTemplate[0].stoneGolem.skill1Audio\": sound \"golem_smash\""},
      {"Enemies/EnemyTemplates.json", "listEnemyTemplate[1].gnollBoss.powerSound\": sound \"giant spider\""},
      {"Heroes/MainHeroTemplates.json", "listMainHeroTemplate[0].skill3Sound\": sound \"paladin_skill_3\""},
      {"Heroes/MainHeroTemplates.json", "listMainHeroTemplate[1].blastSound\": sound \"IceExplosion\""},
      {"Heroes/MainHeroTemplates.json", "listMainHeroTemplate[1].stormSound\": sound \"snow_storm\""},
      // A song of the playlists is not a sound effect.
      {"Heroes/AllyTemplates.json", "listAllyTemplate[0].soundShoot\": sound \"HomeMusic\""},
      {"Heroes/AllyTemplates.json", "listAllyTemplate[1].skill2Controll._soundEffect\": sound \"meteor\""},
      {"Heroes/AllyTemplates.json", "listAllyTemplate[2].aoeSkillcontrol._soundEffect\": sound \"quake\""},
      {"Heroes/AllyTemplates.json",
       "listAllyTemplate[3].skillLineControl._soundEffect\": sound \"skill 1_02\""},
      {"Heroes/AllyTemplates.json", "listAllyTemplate[4].skill3Controll.stormAudio\": sound \"blizzard\""},
  };
  // The pieces join into one stretch of a message, for example: Enemies/EnemyTemplates.json: key
  // "listEnemyTemplate[0].stoneGolem.skill1Audio": sound "golem_smash". This ties the file, key
  // and name to the same error.
  for (const auto& [file, keyAndName] : unknown)
    EXPECT_NE(errors_.find(file + ": key \"" + keyAndName), std::string::npos) << keyAndName << "\n"
                                                                               << errors_;
  // The empty name of ally 6 must not be reported, although its other sound is.
  EXPECT_EQ(errors_.find("listAllyTemplate[2].soundShoot"), std::string::npos) << errors_;

  // Without its sound list the folder cannot be checked for sounds, and says so.
  fs::remove(dir_ / "content" / "sounds.txt");
  // The good templates go back first, so the absent sound list is the only thing left that can
  // cause the refusal.
  for (const auto& [name, text] : GoodFolder())
    if (name != "sounds.txt") Write("content/" + name, text);
  EXPECT_EQ(Run("check " + Folder()), 1);
  EXPECT_NE(errors_.find("sounds.txt"), std::string::npos) << errors_;
}

// The game's own content folder: every file it holds fits its record and names only listed sounds.
TEST_F(ContentPackTest, TheRealContentPasses) {
  // This folder lies outside the scratch folder, so its path is quoted by hand; Path would put
  // dir_ in front of it.
  const fs::path content = fs::path(STONEWATCH_SOURCE_DIR) / "content";
  EXPECT_EQ(Run("check '" + content.string() + "'"), 0) << errors_;
}

}  // namespace
