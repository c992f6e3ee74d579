// The generated content set: every name the game asks for exists, the data files hold together,
// the generator gives the same bytes every time and refuses content the engine cannot take.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "krailgen/Content.h"
#include "krailgen/Generator.h"
#include "krailgen/Mesh.h"
#include "krailgen/Recipe.h"
#include "krailgen/Textures.h"
#include "krailgen/Trajectory.h"

namespace {

// Binary mode keeps the bytes unchanged. A missing file gives an empty result rather than an
// error, so callers detect it by size.
gen::Bytes readDisk(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  std::string s = ss.str();
  return gen::Bytes(s.begin(), s.end());
}

// The build wrote these into the run folder, the tests' working folder.
const std::map<std::string, gen::Bytes>& builtArchive() {
  // Read once, on the first call, and shared by the tests that follow. The returned reference is
  // const so that no test can change what another one sees.
  static std::map<std::string, gen::Bytes> members = gen::readTar(readDisk("data/krail.dat"));
  return members;
}

// Every asset the code opens by a fixed name, as the code spells it (lookups ignore case).
const char* const kFixedNames[] = {
    // the standard textures
    "fontinter.tex", "fontinter.tga", "krailoskir_s.tga", "tir2.tga", "bomb.tga", "krailoskir.tga", "black.tga",
    "button.tga", "cursor.tex", "panel_left.tex", "panel_down.tex", "panel_corner.tex", "bombray.tga",
    "bonuscash1000.tga", "bonuscashext.tga", "bonuscashmed.tga", "bonusprimary.tga", "bonusprimaryext.tga",
    "bonusprimarymed.tga", "bonussecondary.tga", "bonussecondaryext.tga", "bonussecondarymed.tga", "bonusbomb.tga",
    "bonusbombext.tga", "bonusbombmed.tga", "fumee_boom2.tga", "flamme2.tga", "exp06.tex", "machingun.tex",
    "gunboom.tga", "mk2.tex", "mk2boom.tga", "photon.tex", "photonboom.tga", "pulse.tex", "pulseboom.tga",
    "waves.tex", "impact_waves.tga", "mstandard.tga", "side2.tex", "side3.tex", "side4.tex", "sideboom.tga",
    "front_side.tga", "front_sideboom.tga", "turret.tga", "impact_turret.tga", "plasma.tga", "plasmaboom.tga",
    "impact_hornets.tga", "impact_hornets_r.tga", "impact_hornets_b.tga", "starboom.tga", "starshockwave.tga",
    // world, effects and weapons
    "KrailOskir.tga", "machinGun.tex", "spacemask.tga", "star.tga", "shooting_star.tga", "Shooting_Star.tga",
    "flamme.tga", "hyper_cruisershockwave.tga",
    "ast_l_01.lml", "ast_l_02.lml", "ast_l_03.lml", "ast_b_01.lml", "ast_b_02.lml", "ast_b_03.lml",
    "krailoskir.lml", "krailOskir.lml", "mstandard.lml",
    "1_1/1_1.lvl", "1_2/1_2.lvl", "1_3/1_3.lvl", "2_1/2_1.lvl", "2_2/2_2.lvl", "2_3/2_3.lvl", "4_1/4_1.lvl",
    "4_2/4_2.lvl", "4_3/4_3.lvl", "3_1/3_1.lvl", "3_2/3_2.lvl", "3_3/3_3.lvl", "5/5.lvl",
    "sounds/gun_fire.wav", "sounds/pulse_fire.wav", "sounds/mk2_fire.wav", "sounds/waves_fire.wav",
    "sounds/photon_fire.wav", "sounds/missile_fire.wav", "sounds/side_fire.wav", "sounds/turret_fire.wav",
    "sounds/torpedo_fire.wav", "sounds/hornets_fire.wav", "sounds/explosion1.wav", "sounds/explosion2.wav",
    "sounds/explosion3.wav", "sounds/bigexplosion1.wav", "sounds/SuperBomb.wav", "sounds/gun_impact.wav",
    "sounds/pulse_impact.wav", "sounds/mk2_impact.wav", "sounds/photon_impact.wav", "sounds/waves_impact.wav",
    "sounds/side_impact.wav", "sounds/turret_impact.wav", "sounds/missile_impact.wav", "sounds/torpedo_impact.wav",
    // bosses
    "boss_ville.lml", "tir2.tga", "fumee.tga", "tir9.tga", "shoots/plasmaballmedium.shoot", "shoots/laser.shoot",
    "shoots/bosshoming.shoot", "boss_space.lml", "fumee_boom.tga", "ennemis/Y-Body cross down.enn",
    "ennemis/Y-Body front.enn", "coquor.lml", "trigun.tga", "mine.tga", "mine_trainee.tga",
    "mine_trainee_inverse.tga", "boss3_main_gun.tga", "gunshockwave.tga", "shoots/plasmaray.shoot",
    "shoots/bigshoot.shoot", "ennemis/D-Wing roll front boss3 acc.enn", "ennemis/D-Wing roll front boss3.enn",
    "ennemis/D-Wing roll front boss3 slow.enn", "sounds/blueray.wav", "boss_desert.lml", "boss_desert_arme.lml",
    "sand.tga", "tir8.tga", "tir9.tex", "shoots/boss4jump.shoot", "shoots/boss4mgun.shoot", "annor.lml",
    "soclor.lml", "blindor.lml", "touror.lml", "eclair.tga", "plasma_blue.tga", "tir10.tga", "shoots/toror.shoot",
    "shoots/hasard_final.shoot",
    // front end and ending
    "titre.tga", "tunnel.tga", "logoquiven.tga", "logo-ko.tga", "backShop.tga", "3_2/ciel.tga", "2_1/ciel.tga",
    "2_2/ciel.tga", "krailoskir_b.lml", "planetezestor.lml", "bomber.lml", "dagger.lml", "freg.lml",
    "bluebaleine.lml", "crapor.lml", "ybody.lml", "dwing.lml", "millent.lml", "littlebomber.lml", "trenor.lml",
    "8wing.lml", "big_turtle.lml", "turtle.lml", "valkyrie.lml", "end/end.ground", "sounds/planet.wav",
};

// Music files are opened on the plain disk with exactly these spellings.
const char* const kMusicFiles[] = {"data/bin/logo-quiven.bin", "data/bin/logo-ko.bin",   "data/bin/main.bin",
                                   "data/bin/shop.bin",        "data/bin/cinematic.bin", "data/bin/end_credits.bin",
                                   "data/bin/stageclear.bin",  "data/bin/gameover.bin"};

// Names are lowered before the lookup because the members are stored in lower case. Missing names
// are all reported in one run, while a music file that is too short ends the test at once, since
// its first four bytes could not be read.
TEST(ContentSet, EveryFixedNameIsInTheArchive) {
  const auto& members = builtArchive();
  ASSERT_FALSE(members.empty()) << "data/krail.dat missing from the run folder";
  for (const char* name : kFixedNames) EXPECT_TRUE(members.count(gen::lower(name))) << name;
  for (const char* path : kMusicFiles) {
    gen::Bytes b = readDisk(path);
    ASSERT_GE(b.size(), 4u) << path;
    // The music is Ogg data in spite of its .bin ending, and an Ogg stream begins with these four
    // letters.
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "OggS") << path;
  }
}

// The same from the other side: every asset name written as a literal in the game's code.
TEST(ContentSet, EveryAssetNameInTheGameCodeExists) {
  namespace fs = std::filesystem;
  // The source folders are looked for beside the content folder.
  const fs::path root = fs::path(KRAIL_CONTENT_DIR).parent_path();
  // Matches only a complete quoted literal with a known ending. Group 1 is the name without its
  // quotes. A name put together at run time from several pieces is not found this way.
  const std::regex literal("\"([A-Za-z0-9_./ -]+\\.(tga|tex|lml|wav|shoot|enn|lvl|ground|gnd|bin))\"");
  const auto& members = builtArchive();
  int seen = 0;
  for (const char* folder : {"engine", "media", "world", "player", "bosses", "frontend"}) {
    if (!fs::exists(root / folder)) continue;
    // Only files directly in the folder are read; subfolders are not entered.
    for (const auto& entry : fs::directory_iterator(root / folder)) {
      std::ifstream in(entry.path());
      // The extra parentheses around the first argument keep this from being parsed as a function
      // declaration.
      std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it) {
        std::string name = (*it)[1];
        ++seen;
        // Music is looked up on disk with its spelling unchanged, so upper and lower case can
        // matter there, while archive names are lowered first.
        if (gen::startsWith(name, "data/bin/")) EXPECT_FALSE(readDisk(name).empty()) << name << " in " << entry.path();
        else EXPECT_TRUE(members.count(gen::lower(name))) << name << " in " << entry.path();
      }
    }
  }
  // Keeps the test from passing without having checked anything, for example when the folders were
  // moved and no literal was found.
  EXPECT_GT(seen, 50);
}

TEST(ContentSet, MembersAreSortedLowerCaseFilesWithZeroTimes) {
  // Walks the raw bytes because the parsed map sorts its keys and would hide the order in which
  // the members were written.
  gen::Bytes tar = readDisk("data/krail.dat");
  std::string previous;
  size_t pos = 0;
  // A tar header fills a 512-byte block, and a block that starts with a zero byte marks the end of
  // the archive.
  while (pos + 512 <= tar.size() && tar[pos] != 0) {
    std::string name(reinterpret_cast<const char*>(&tar[pos]));
    EXPECT_EQ(name, gen::lower(name));
    // The strict comparison refuses duplicates as well as wrong order. The first name passes
    // because it is compared with an empty string.
    EXPECT_LT(previous, name);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&tar[pos + 136]), 11), "00000000000") << name;
    EXPECT_EQ(tar[pos + 156], '0') << name << " is not a regular file";
    // Tar stores the size as octal text, hence base 8.
    size_t size = std::strtoul(reinterpret_cast<const char*>(&tar[pos + 124]), nullptr, 8);
    previous = name;
    // Skips the header and the data rounded up to whole blocks: 700 bytes take (700 + 511) / 512 =
    // 2 blocks, so the next header is 1536 bytes further on.
    pos += 512 + (size + 511) / 512 * 512;
  }
  // An empty or missing archive would never enter the loop, so this check is what makes it fail.
  EXPECT_GT(previous.size(), 0u);
}

std::string textOf(const gen::Archive& archive, const std::string& name) {
  const gen::Bytes& b = archive.get(name);
  return std::string(b.begin(), b.end());
}

// The enemy definitions that can reach the screen: those the stage scripts spawn and the bosses' escorts.
std::map<std::string, gen::KeyFile> enemiesInPlay(const gen::Archive& archive) {
  // Keyed by file name, so an enemy spawned many times appears once.
  std::map<std::string, gen::KeyFile> used;
  auto add = [&](const std::string& name) { used.emplace(name, gen::parseKeyFile(textOf(archive, name), name)); };
  for (const auto& level : gen::stageTable()) {
    auto lvl = gen::parseKeyFile(textOf(archive, level), level);
    // The colon in the prefix matters: it keeps out ennemiboss and ennemigenerator lines, which
    // start with the same letters. The definition's name is the second field, as in
    // ennemi:NAME:40:0:0.
    for (auto& line : gen::split(textOf(archive, lvl.get("sequence")), '\n'))
      if (gen::startsWith(line, "ennemi:")) add(gen::split(line, ':').at(1));
  }
  // No script needs to name these: whatever lies in this folder counts as in play, so an unused
  // definition put there would also satisfy the feature tests.
  for (const auto& [name, bytes] : archive.members())
    if (gen::startsWith(name, "ennemis/")) add(name);
  return used;
}

TEST(ContentSet, TheStagesHoldTogetherAndUseEveryCommandAndShotClass) {
  // Filled from the members on disk, so the checks below judge what the build wrote and not a
  // fresh generator run.
  gen::Archive archive;
  for (const auto& [name, bytes] : builtArchive()) archive.add(name, bytes);
  std::map<std::string, gen::Bytes> music;
  for (const char* m : {"world1.bin", "world2.bin", "world3.bin", "world4.bin", "world5.bin", "boss.bin", "boss_final.bin"})
    music[m] = readDisk(std::string("data/bin/") + m);
  // The content check reports a fault by throwing, so reaching its end is the whole result.
  EXPECT_NO_THROW(gen::checkContent(archive, music));

  std::set<std::string> keywords, shotTypes;
  for (const auto& level : gen::stageTable()) {
    auto lvl = gen::parseKeyFile(std::string(archive.get(level).begin(), archive.get(level).end()), level);
    std::string script(archive.get(lvl.get("sequence")).begin(), archive.get(lvl.get("sequence")).end());
    // Ends up holding the keyword of the script's last line that is neither blank nor a comment.
    std::string last;
    for (auto& line : gen::split(script, '\n')) {
      if (line.empty() || line[0] == '#') continue;
      // A command without arguments has no colon; find then gives npos and the whole line is
      // taken.
      last = line.substr(0, line.find(':'));
      keywords.insert(last);
    }
    EXPECT_TRUE(last == "endstage" || last == "ennemiboss") << level;
  }
  for (const auto& [name, kf] : enemiesInPlay(archive))
    for (auto k : {"shoot1type", "shoot2type", "shoot3type"})
      if (kf.has(k)) shotTypes.insert(kf.get(k));
  // Counts the distinct commands over all stages. Dropping the last use of one, or using a new
  // one, changes the number, and a misspelt command would count as one more.
  EXPECT_EQ(keywords.size(), 22u);
  for (auto t : {"basic", "accelerate", "resizable", "spinning", "orientable", "plasma", "solid", "acceleratehoming",
                 "orientablehoming", "spinninghoming"})
    EXPECT_TRUE(shotTypes.count(t)) << t;
}

// Every key an enemy definition can hold is used by an enemy in play, with a value the game acts on.
TEST(ContentSet, EnemiesInPlayUseEveryDefinitionFeature) {
  gen::Archive archive;
  for (const auto& [name, bytes] : builtArchive()) archive.add(name, bytes);
  // The union over all enemies in play: a key counts as covered when a single enemy has it.
  std::set<std::string> keys;
  bool reactor = false, fall = false, noWave = false;
  for (const auto& [name, kf] : enemiesInPlay(archive)) {
    for (const auto& [key, entry] : kf.entries) keys.insert(key);
    // The key being present is not enough here, since a speed of zero would give no trail.
    reactor |= std::atof(kf.get("reactor_speed").c_str()) != 0;
    fall |= kf.get("death_type") == "fall_slow";
    // Asks for the key first, so that an enemy which leaves it out is not taken for one that
    // switches the wave off.
    noWave |= kf.has("wave_on") && kf.get("wave_on") == "0";
  }
  std::vector<std::string> all = {"trajectoire", "model", "speed", "life", "points", "cash", "reactor_pos_x",
                                  "reactor_pos_y", "reactor_pos_z", "reactor_disperse", "reactor_death",
                                  "reactor_speed", "reactor_burst", "reactor_texture", "wave_on", "wave_tex",
                                  "wave_speed", "wave_fade", "boom_nb", "boom_size", "death_type"};
  // The first gun's coordinates carry no number (gun_coord_x, gun_coord_x2, gun_coord_x3), while
  // the shot keys below count from 1 (shoot1, shoot2, shoot3). The two loops add 9 and 12 keys.
  for (std::string axis : {"x", "y", "z"})
    for (std::string gun : {"", "2", "3"}) all.push_back("gun_coord_" + axis + gun);
  for (std::string gun : {"1", "2", "3"})
    for (std::string key : {"shoot" + gun, "texture_shoot" + gun, "shoot" + gun + "type", "shoot" + gun + "sound"})
      all.push_back(key);
  for (const auto& key : all) EXPECT_TRUE(keys.count(key)) << key;
  EXPECT_TRUE(reactor) << "no enemy with a reactor trail";
  EXPECT_TRUE(fall) << "no enemy that crashes";
  EXPECT_TRUE(noWave) << "no enemy that dies without its shock-wave ring";
}

// Difficulty rises through the game: in play order each world's enemies are tougher on average.
TEST(ContentSet, EnemiesGetTougherFromWorldToWorld) {
  gen::Archive archive;
  for (const auto& [name, bytes] : builtArchive()) archive.add(name, bytes);
  std::vector<std::pair<std::string, double>> worlds;  // folder's world, average life
  // Running totals for the world being read. They are turned into an average when the first digit
  // of the stage folder changes.
  double life = 0;
  int count = 0;
  std::string world;
  for (const auto& level : gen::stageTable()) {
    // On the first stage no world is set yet, so the level is compared with itself and nothing is
    // stored. Going from 1_3 to 2_1 stores world 1. The stages of a world must stand next to each
    // other in the table, or it would be stored twice.
    if (level[0] != (world.empty() ? level[0] : world[0])) {
      worlds.push_back({world, life / count});
      life = count = 0;
    }
    world = level.substr(0, 1);
    auto lvl = gen::parseKeyFile(textOf(archive, level), level);
    for (auto& line : gen::split(textOf(archive, lvl.get("sequence")), '\n'))
      if (gen::startsWith(line, "ennemi:")) {
        const std::string name = gen::split(line, ':').at(1);
        // Added once for each spawn line, so the average is weighted by how often an enemy
        // appears. Boss escorts and generator lines do not count.
        life += std::atoi(gen::parseKeyFile(textOf(archive, name), name).get("life").c_str());
        ++count;
      }
  }
  // No change of world follows the last stage, so its average is stored here.
  worlds.push_back({world, life / count});
  // Stops before the comparison if a world is missing or split, because neighbours in the list
  // would then not be consecutive worlds.
  ASSERT_EQ(worlds.size(), 5u);
  for (size_t i = 1; i < worlds.size(); ++i)
    EXPECT_GT(worlds[i].second, worlds[i - 1].second) << "world " << worlds[i].first << " after " << worlds[i - 1].first;
}

TEST(ContentSet, BossStagesEndWithTheirBoss) {
  // Boss numbers follow the order of play, in which world 4 comes before world 3, so 4_3 has boss
  // 2 and 3_3 has boss 3.
  const std::pair<const char*, const char*> bosses[] = {
      {"1_3/1_3.seq", "ennemiboss:0"}, {"2_3/2_3.seq", "ennemiboss:1"}, {"4_3/4_3.seq", "ennemiboss:2"},
      {"3_3/3_3.seq", "ennemiboss:3"}, {"5/5.seq", "ennemiboss:4"}};
  for (auto& [script, last] : bosses) {
    const auto& bytes = builtArchive().at(script);
    std::string text(bytes.begin(), bytes.end());
    while (!text.empty() && text.back() == '\n') text.pop_back();
    // Trailing line breaks were removed first, or the last line would come out empty. With no line
    // break left, rfind gives npos, and adding 1 wraps to 0, which takes the whole text.
    EXPECT_EQ(text.substr(text.rfind('\n') + 1), last) << script;
  }
}

TEST(ContentSet, TheGeneratorGivesTheSameBytesAsTheBuild) {
  gen::Output again = gen::generate(KRAIL_CONTENT_DIR);
  // Compared inside EXPECT_TRUE so that a mismatch does not print both archives byte by byte.
  EXPECT_TRUE(again.archive.toTar() == readDisk("data/krail.dat"));
  for (const auto& [name, bytes] : again.music) EXPECT_TRUE(bytes == readDisk("data/bin/" + name)) << name;
}

// A few generated files by their hash: a change to the generator shows up here, on purpose.
TEST(ContentSet, GoldenHashes) {
  auto hash = [](const gen::Bytes& b) { return gen::fnv1a(std::string(b.begin(), b.end())); };
  const auto& m = builtArchive();
  // The hashes are gathered into one text, so a failure shows all the new values together instead
  // of one at a time.
  std::ostringstream report;
  for (const char* name : {"traj/sine.trj", "sounds/explosion1.wav", "bonusprimary.tga", "ast_l_01.lml"})
    report << name << " " << std::hex << hash(m.at(name)) << "\n";
  EXPECT_EQ(report.str(),
            "traj/sine.trj 869e81af\nsounds/explosion1.wav af79dc0a\nbonusprimary.tga e4c529fa\nast_l_01.lml 3c89d8d8\n");
}

// ---- Refusals: each names the file and the line at fault ------------------------------------------

struct Refusal {
  // The struct only points at its texts, so strings built at run time must outlive the case that
  // uses them.
  const char* file;
  const char* text;
  const char* expected;  // start of the message: "file:line: "
};

// Surrounds the file under test with a valid trajectory, texture, mesh and shot, so that the fault
// in its own text is what gets reported. The file's ending picks the check to run; an ending not
// listed runs none and comes back as accepted.
std::string refusalOf(const Refusal& r) {
  gen::Archive a;
  a.add("ok.trj", gen::buildTrajectory(gen::parseRecipes("trajectory ok.trj shape=line", "t")[0]));
  // Twenty zero bytes are enough where a texture only has to exist, but they are no grey TGA,
  // which the k.gnd case relies on.
  a.add("ok.tga", gen::Bytes(20, 0));
  a.add("ok.lml", gen::buildMesh(gen::parseRecipes("mesh ok.lml texture=ok.tga\n  box size=1,1,1\n", "t")[0]));
  const char* okShot = "delay=10\nnb_shoot=1\nshoot_delay=4\nshoot_speed=0.5\nvector_y=0\nvector_z=1\nspace=0\n"
                       "shoot_fire=1\naccelerate_y=0\naccelerate_z=0\nsize_x=1\nsize_y=1\ncolision=aucune\n";
  a.add("ok.shoot", gen::Bytes(okShot, okShot + std::strlen(okShot)));
  a.add(r.file, gen::Bytes(r.text, r.text + std::strlen(r.text)));
  // The one music file known to the checker is m.bin, so a script that plays any other name is
  // refused.
  gen::Checker c{a, {"data/bin/m.bin"}, {}};
  try {
    std::string f = r.file;
    if (gen::endsWith(f, ".shoot")) c.shot(f, "test", 1);
    else if (gen::endsWith(f, ".seq")) c.script(f);
    else if (gen::endsWith(f, ".gnd")) c.ground(f, "test", 1);
    else if (gen::endsWith(f, ".tex")) c.texture(f, "test", 1);
    else if (gen::endsWith(f, ".enn")) c.enemy(f, "test", 1);
  } catch (const gen::GenError& e) {
    // Only the generator's own error type is turned into a result. Any other exception escapes and
    // fails the test.
    return e.what();
  }
  return "(accepted)";
}

const char* const kShotHead = "delay=10\nnb_shoot=1\n";

TEST(ContentChecks, RefuseWhatTheEngineCannotTake) {
  std::string shotTail = "shoot_speed=0.5\nspace=0\nshoot_fire=1\naccelerate_y=0\naccelerate_z=0\nsize_x=1\nsize_y=1\ncolision=aucune\n";
  std::string s1 = std::string(kShotHead) + "shoot_delay=1\nvector_y=0\nvector_z=1\n" + shotTail;
  std::string s2 = std::string(kShotHead) + "shoot_delay=4\nvector_y=0\nvector_z=0\n" + shotTail;
  std::string s3 = "delay=10\nnb_shoot=0\nshoot_delay=4\nvector_y=0\nvector_z=1\n" + shotTail;
  // A firing second gun mounted 3 across the hull: its shots would start off the play plane.
  std::string enemyGun = "trajectoire=ok.trj\nmodel=ok.lml\nspeed=100\nlife=1\npoints=1\ncash=1\n# guns\n"
                         "gun_coord_x2=-3\nshoot2=ok.shoot\ntexture_shoot2=ok.tga\nshoot2type=orientable\n";
  const Refusal cases[] = {
      {"a.shoot", s1.c_str(), "a.shoot:3: 'shoot_delay' must be 2 or more"},
      {"b.shoot", s2.c_str(), "b.shoot:4: the fire vector"},
      {"c.shoot", s3.c_str(), "c.shoot:2: 'nb_shoot' must be 1 or more"},
      {"d.seq", "# stage\ntime:100\nchangescrollspeed:0:1\nendstage\n", "d.seq:2: the script must set its scroll speed"},
      {"e.seq", "changescrollspeed:0:1\nmoveground:5:0\nendstage\n", "e.seq:2: 'moveground' needs 1 or more steps"},
      {"f.seq", "changescrollspeed:0:1\nennemigenerator:asteroid:1:1:2:20\nendstage\n", "f.seq:2: a generator needs a count of 3"},
      {"g.seq", "changescrollspeed:0:1\nennemi:enemies/my ship.enn:40:0:0\nendstage\n", "g.seq:2: blanks inside the arguments"},
      {"h.seq", "changescrollspeed:0:1\nmusic:play:100:data/bin/none.bin\nendstage\n", "h.seq:2: music file"},
      {"i.seq", "changescrollspeed:0:1\nwaittime:10\n", "i.seq:2: a stage script ends with"},
      {"j.gnd", "height_map=ok.tga\ndelta_y=0\ndelta_z=0\nrepeat_x=1\nrepeat_z=1\ntexture=ok.tga\ndiffuse=1:1\n"
                "specular=0:0:0\nambient=0:0:0\nemissive=0:0:0\nshininess=1\nback_seq=none\n",
       "j.gnd:7: colour 'diffuse' needs three parts"},
      {"k.gnd", "height_map=ok.tga\ndelta_y=0\ndelta_z=0\nrepeat_x=1\nrepeat_z=1\ntexture=ok.tga\ndiffuse=1:1:1\n"
                "specular=0:0:0\nambient=0:0:0\nemissive=0:0:0\nshininess=1\nback_seq=none\n",
       "k.gnd:1: the height map must be an 8-bit grey TGA"},
      {"l.tex", "mipmap=off\n", "l.tex:1: a texture descriptor needs 'source'"},
      {"m.enn", "trajectoire=ok.trj\nmodel=none.lml\nspeed=100\nlife=1\npoints=1\ncash=1\n", "m.enn:2: mesh 'none.lml'"},
      {"n.enn", enemyGun.c_str(), "n.enn:8: 'gun_coord_x2' beyond 2.5"},
  };
  for (const auto& c : cases) {
    std::string got = refusalOf(c);
    // Only the start of the message is compared, so the wording after it can change freely. The
    // full message is printed on failure.
    EXPECT_EQ(got.substr(0, std::strlen(c.expected)), c.expected) << got;
  }
}

// A message lasts 100 steps and its clock stands still once the stage is cleared, so it must be gone
// by endstage; a waittime of N puts N - 1 steps between the commands around it.
TEST(ContentChecks, AMessageMustBeGoneByEndstage) {
  // Waits of 50 and 51 give 49 + 50 = 99 steps, one too few, while 51 and 51 give exactly 100.
  // Waiting for enemies adds nothing that can be counted on. A second message starts a new count,
  // so the 59 steps after it are not enough. A script that ends with a boss is not held to the
  // rule.
  const struct {
    const char* tail;
    bool refused;
  } cases[] = {
      {"message:a:b\nendstage\n", true},
      {"message:a:b\nwaittime:100\nendstage\n", true},
      {"message:a:b\nwaittime:101\nendstage\n", false},
      {"message:a:b\nwaittime:50\nwaittime:51\nendstage\n", true},
      {"message:a:b\nwaittime:51\nwaittime:51\nendstage\n", false},
      {"message:a:b\nwaitennemi:0\nwaittime:100\nendstage\n", true},
      {"message:a:b\nwaittime:101\nmessage:c\nwaittime:60\nendstage\n", true},
      {"message:a:b\nwaittime:60\nennemiboss:0\n", false},
      {"waittime:5\nendstage\n", false},
  };
  for (const auto& c : cases) {
    std::string text = std::string("changescrollspeed:0:1\n") + c.tail;
    // The expected text stays empty because refusalOf does not read it.
    std::string got = refusalOf({"s.seq", text.c_str(), ""});
    // Looks for this one complaint only, so a row marked as not refused shows merely that the
    // message rule did not object.
    EXPECT_EQ(got.find("is still up at 'endstage'") != std::string::npos, c.refused) << c.tail << ": " << got;
    if (c.refused) {
      // Each line ends with a line break, so the number of breaks is also the number of the last
      // line, endstage. The shortest case has three lines and must report s.seq:3.
      const int endLine = int(std::count(text.begin(), text.end(), '\n'));
      EXPECT_EQ(got.substr(0, 6 + std::to_string(endLine).size()), "s.seq:" + std::to_string(endLine)) << got;
    }
  }
}

TEST(ContentChecks, RecipesRefuseBadShapesWithTheirLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"\ntrajectory t.trj points=0,0;-10,0\n", "r.txt:2: t.trj: a trajectory needs at least 3 points"},
      {"heightmap h.tga w=128 h=64\n", "r.txt:1: h.tga: height maps must be at least 256 x 64"},
      {"mesh m.lml texture=x.tga spheres=5\n  box size=1,1,1\n", "r.txt:1: m.lml: spheres must be"},
      {"mesh m.lml texture=x.tga\n  box size=1,1,1 colour=1,1,1\n", "r.txt:2: box box: unknown key 'colour'"},
  };
  for (auto& [text, expected] : cases) {
    std::string got = "(accepted)";
    try {
      // Parsing sits inside the try together with building, so a refusal is caught whichever of
      // the two steps raises it.
      auto recipes = gen::parseRecipes(text, "r.txt");
      const auto& r = recipes.at(0);
      // Recipes that are neither trajectory nor mesh go to the texture painter, and that includes
      // height maps.
      if (r.kind == "trajectory") gen::buildTrajectory(r);
      else if (r.kind == "mesh") gen::buildMesh(r);
      else gen::paintTexture(r);
    } catch (const gen::GenError& e) {
      got = e.what();
    }
    EXPECT_EQ(got.substr(0, std::strlen(expected)), expected) << got;
  }
}

}  // namespace
