/*
 * Turns a content folder into finished game data in memory, checks it, and writes it out when
 * asked. generate() wraps each recipe in a job, lets a pool of threads run them, then files the
 * results one by one on the calling thread into the music map or the archive, adds the
 * hand-written files and passes the whole to checkContent(). The threads write only their own
 * result slot and, for music, a cache file, so the filing needs no locks. writeOutput() does no
 * checking itself and relies on generate() having done it.
 */
#include "krailgen/Generator.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <functional>
#include <thread>

#include "krailgen/Content.h"
#include "krailgen/Mesh.h"
#include "krailgen/Music.h"
#include "krailgen/Recipe.h"
#include "krailgen/Sound.h"
#include "krailgen/Textures.h"
#include "krailgen/Trajectory.h"

namespace fs = std::filesystem;

namespace gen {

namespace {

struct Job {
  std::string name, origin;
  bool music;
  std::function<Bytes()> run;
};

// Runs the jobs on a few threads; results keep the job order, so output never depends on timing.
std::vector<Bytes> runJobs(const std::vector<Job>& jobs, unsigned threads) {
  std::vector<Bytes> results(jobs.size());
  std::vector<std::string> errors(jobs.size());
  std::atomic<size_t> next{0};
  auto worker = [&] {
    // The atomic counter gives an index to one thread only, so results and errors can be written
    // without a lock. With three jobs and two threads, one may take 0 and 2 while the other takes
    // 1.
    for (size_t i = next++; i < jobs.size(); i = next++) {
      try {
        results[i] = jobs[i].run();
      } catch (const std::exception& e) {
        // An exception that left a thread's function would end the process, so its text is kept
        // here and thrown again after the joins.
        errors[i] = e.what();
      }
    }
  };
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t) pool.emplace_back(worker);
  for (auto& t : pool) t.join();
  // Every job has been tried by now, so the failure reported is the first in job order, not the
  // first in time.
  for (auto& e : errors)
    if (!e.empty()) throw GenError(e);
  return results;
}

}  // namespace

namespace {

// The generator's own bytes: any change to its code makes every cached result stale.
std::string selfStamp() {
  static std::string stamp = [] {
    try {
      return std::to_string(fnv1a(readFile("/proc/self/exe")));
    } catch (const GenError&) {
      return std::string("nocache");
    }
  }();
  return stamp;
}

// Feeds the cache key, so a changed kind, name, parameter or nested part gives a new key. The line
// number is left out: moving a recipe within its file keeps its cached result.
std::string recipeText(const Recipe& r) {
  std::string t = r.kind + " " + r.name;
  for (auto& [k, v] : r.params_) t += " " + k + "=" + v;
  for (auto& p : r.parts) t += "\n" + recipeText(p);
  return t;
}

}  // namespace

Output generate(const std::string& contentDir, unsigned threads, const std::string& cacheDir) {
  // hardware_concurrency() may return 0 when the count is unknown, which becomes 1 here; 16
  // becomes 8.
  if (threads == 0) threads = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
  Output out;
  if (!cacheDir.empty()) makeDirs(cacheDir);
  std::vector<Job> jobs;
  std::string recipes = contentDir + "/recipes";
  auto add = [&](const std::string& file, std::function<Bytes(const Recipe&)> build, bool music) {
    std::string shown = "content/recipes/" + file;
    for (auto& r : loadRecipes(recipes + "/" + file, shown)) {
      // The loaded list is gone by the time the job runs, so the job shares ownership of its own
      // copy.
      auto rp = std::make_shared<Recipe>(r);
      std::function<Bytes()> run = [rp, build] { return build(*rp); };
      if (music && !cacheDir.empty() && selfStamp() != "nocache") {
        std::string key = cacheDir + "/" + std::to_string(fnv1a(selfStamp() + recipeText(r))) + "-" + r.name;
        run = [rp, build, key] {
          try {
            std::string hit = readFile(key);
            return Bytes(hit.begin(), hit.end());
          } catch (const GenError&) {
          }
          Bytes made = build(*rp);
          try { writeFile(key, made); } catch (const GenError&) {}  // a cache that cannot be written is no cache
          return made;
        };
      }
      jobs.push_back({r.name, shown + ":" + std::to_string(r.line), music, run});
    }
  };
  // Music first: the longest jobs start early.
  add("music.txt", buildMusic, true);
  add("textures.txt", paintTexture, false);
  add("meshes.txt", buildMesh, false);
  add("sounds.txt", buildSound, false);
  add("trajectories.txt", buildTrajectory, false);
  auto results = runJobs(jobs, threads);
  for (size_t i = 0; i < jobs.size(); ++i) {
    if (jobs[i].music) {
      if (out.music.count(jobs[i].name)) throw GenError(jobs[i].origin, 0, "music '" + jobs[i].name + "' made twice");
      if (jobs[i].name != lower(jobs[i].name) || !endsWith(jobs[i].name, ".bin"))
        throw GenError(jobs[i].origin + ": music files are lower-case .bin names (the scripts are lower-cased)");
      out.music[jobs[i].name] = std::move(results[i]);
    } else {
      out.archive.add(jobs[i].name, std::move(results[i]), jobs[i].origin);
    }
  }
  // Hand-written data files go in as they stand.
  fs::path root = fs::path(contentDir) / "archive";
  std::vector<std::string> files;
  for (auto& e : fs::recursive_directory_iterator(root))
    if (e.is_regular_file()) files.push_back(fs::relative(e.path(), root).generic_string());
  // Directory iteration has no fixed order; sorting gives the archive the same member order on
  // every machine.
  std::sort(files.begin(), files.end());
  for (auto& f : files) {
    std::string text = readFile((root / f).string());
    if (text.find('\r') != std::string::npos) throw GenError("content/archive/" + f, 1, "carriage return in a data file");
    out.archive.add(f, Bytes(text.begin(), text.end()), "content/archive/" + f);
  }
  checkContent(out.archive, out.music);
  return out;
}

void checkContent(const Archive& archive, const std::map<std::string, Bytes>& music) {
  Checker c{archive, {}, {}};
  for (auto& [name, bytes] : music) c.musicFiles.insert("data/bin/" + name);
  for (auto& lvl : stageTable()) c.level(lvl);
  // Files no stage names (boss escorts, the ending's ground, descriptors) are checked too.
  for (auto& [name, bytes] : archive.members()) {
    if (endsWith(name, ".enn")) c.enemy(name, "archive", 1);
    else if (endsWith(name, ".shoot")) c.shot(name, "archive", 1);
    else if (endsWith(name, ".tex")) c.texture(name, "archive", 1);
    else if (endsWith(name, ".gnd") || endsWith(name, ".ground")) c.ground(name, "archive", 1);
    else if (endsWith(name, ".lml")) c.mesh(name, "archive", 1);
  }
}

void writeOutput(const Output& out, const std::string& dataDir) {
  makeDirs(dataDir + "/bin");
  writeFile(dataDir + "/krail.dat", out.archive.toTar());
  for (auto& [name, bytes] : out.music) writeFile(dataDir + "/bin/" + name, bytes);
}

}  // namespace gen
