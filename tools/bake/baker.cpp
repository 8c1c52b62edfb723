/*
 * Turns source files into resources and redoes only what has changed. A ledger in the output
 * folder records the key and files of each source; jobs whose key and files still match are
 * dropped, and the rest run in parallel, taking their outputs from the cache where they can.
 * Afterwards, files that no source claims any more are deleted and the ledger is written again.
 * `before_` stays as it was read, while `after_` grows into the new ledger.
 */
#include "bake/baker.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>

#include "bake/cache.h"
#include "bake/jobs.h"
#include "bake/parallel.h"

namespace wz::bake {
namespace {

constexpr const char* kLedgerName = ".baked.json";

// What a source last put into the resource folder. Without a key it is baked again.
struct Entry {
  std::string key;
  std::vector<std::string> files;

  bool operator==(const Entry&) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Entry, key, files)

using Ledger = std::map<std::string, Entry>;

Ledger readLedger(const fs::path& path) {
  try {
    return nlohmann::json::parse(readFile(path)).get<Ledger>();
  } catch (const std::exception&) {
    // A missing or damaged ledger counts as empty: every source is baked again, and files from
    // earlier runs are not known as stale.
    return {};
  }
}

class Baker {
 public:
  explicit Baker(const BakeRequest& request)
      : out_(request.outFolder), cache_(request.cacheFolder), before_(readLedger(out_ / kLedgerName)) {}

  BakeReport run(std::vector<Job> jobs) {
    // Sources without a job are not carried over, which is how their files lose their claim and
    // get removed.
    for (const Job& job : jobs) after_[job.source] = before_.contains(job.source) ? before_.at(job.source) : Entry{};
    std::erase_if(jobs, [this](const Job& job) { return isUpToDate(job); });

    // Should this run be interrupted, the next must not trust what it was replacing.
    for (const Job& job : jobs) after_[job.source].key.clear();
    // Built from `before_`, so that vanished sources keep their files on record until those are
    // deleted.
    if (!jobs.empty()) writeLedger(withKeysCleared(before_, jobs));

    parallelFor(jobs.size(), [&](size_t i) { attempt(jobs[i]); });
    removeStale(claimFiles());
    // Without jobs the ledger can still change, when a source has gone or a clash has cleared a
    // key.
    if (!jobs.empty() || after_ != before_) writeLedger(after_);
    if (report_.made > 0) cache_.forgetUnused();
    // Jobs finish in any order, so sorting gives the same report each time.
    std::sort(report_.errors.begin(), report_.errors.end());
    return report_;
  }

 private:
  static Ledger withKeysCleared(Ledger ledger, const std::vector<Job>& jobs) {
    for (const Job& job : jobs) ledger[job.source].key.clear();
    return ledger;
  }

  void writeLedger(const Ledger& ledger) const { writeFile(out_ / kLedgerName, nlohmann::json(ledger).dump(1)); }

  bool isUpToDate(const Job& job) const {
    const Entry& entry = after_.at(job.source);
    // The files are checked too, so an output deleted by hand is made again although its key
    // matches.
    return entry.key == job.key && std::all_of(entry.files.begin(), entry.files.end(),
                                               [this](const std::string& file) { return fs::exists(out_ / file); });
  }

  // A failed job leaves its entry with a cleared key and the old file list: those files are not
  // removed as stale, and the next run tries again.
  void attempt(const Job& job) {
    try {
      bakeOne(job);
    } catch (const SourceError& error) {
      const std::scoped_lock lock(mutex_);
      report_.errors.emplace_back(error.what());
    } catch (const std::exception& error) {
      const std::scoped_lock lock(mutex_);
      report_.errors.push_back(job.source + ": " + error.what());
    }
  }

  void bakeOne(const Job& job) {
    std::optional<Outputs> outputs = job.worthCaching ? cache_.find(job.key) : std::nullopt;
    const bool wasCached = outputs.has_value();
    if (!wasCached) {
      outputs = job.make();
      if (job.worthCaching) cache_.store(job.key, *outputs);
    }

    Entry entry{.key = job.key, .files = {}};
    for (const Output& output : *outputs) {
      // Normalised, so that "a/../b.png" and "b.png" count as the same file when claims are
      // compared.
      entry.files.push_back((job.folder / output.name).lexically_normal());
      writeFile(out_ / entry.files.back(), output.bytes);
    }
    // Baking and writing happen outside the lock; only the shared ledger and counters need it.
    const std::scoped_lock lock(mutex_);
    after_[job.source] = std::move(entry);
    ++(wasCached ? report_.fromCache : report_.made);
  }

  // Which source makes each file. Two that make the same one are both baked again, as either may have won.
  std::map<std::string, std::string> claimFiles() {
    std::map<std::string, std::string> makers;
    for (auto& [source, entry] : after_) {
      for (const std::string& file : entry.files) {
        // `emplace` keeps the first claim, so if sources "a" and "b" make the same file, the error
        // is reported for "b" and names "a".
        const auto [claim, isFirst] = makers.emplace(file, source);
        if (isFirst) continue;
        report_.errors.push_back(fmt::format("{}: {} is also made by {}", source, file, claim->second));
        entry.key.clear();
        after_.at(claim->second).key.clear();
      }
    }
    return makers;
  }

  void removeStale(const std::map<std::string, std::string>& makers) {
    for (const auto& [source, entry] : before_) {
      for (const std::string& file : entry.files) {
        // `fs::remove` returns false for a file that is already gone, which is then not counted.
        if (makers.contains(file) || !fs::remove(out_ / file)) continue;
        ++report_.removed;
        fs::path folder = fs::path(file).parent_path();
        // Climbs while folders are empty: after "ui/icons/a.png" it tries "ui/icons", then "ui".
        // The relative path then runs out, so the output folder itself is kept.
        for (; !folder.empty() && fs::is_empty(out_ / folder); folder = folder.parent_path()) fs::remove(out_ / folder);
      }
    }
  }

  const fs::path out_;
  const Cache cache_;
  const Ledger before_;
  std::mutex mutex_;  // guards the two below while jobs run
  Ledger after_;
  BakeReport report_;
};

}  // namespace

BakeReport bakeResources(const BakeRequest& request) {
  fs::create_directories(request.outFolder);
  return Baker(request).run(findJobs(request.sourceRoot));
}

}  // namespace wz::bake
