/*
 * Walks the source tree and describes the work for each source, without baking anything yet. A
 * job's key hashes the paths and contents of the source's files together with the hash of the code
 * that bakes it, and adds the shared parts where a script may use them. Files outside art are only
 * copied. The jobs capture their paths by value, so they outlive the finder.
 */
#include "bake/jobs.h"

#include <algorithm>

#include "bake/collages/collages.h"
#include "bake/pictures/pictures.h"
#include "bake/sounds/sounds.h"

namespace wz::bake {
namespace {

bool isPart(const fs::path& path) { return path.filename().string().starts_with('_'); }

class JobFinder {
 public:
  explicit JobFinder(const fs::path& root) : root_(root), art_(root / "art") {}

  std::vector<Job> find() {
    addArt(art_, "");
    addCopies(root_ / "resources", "");
    addCopies(root_ / "level_data", "level_data");
    return std::move(jobs_);
  }

 private:
  // Paths are included so that a renamed file changes the key, and they are relative so that every
  // checkout gets the same one.
  std::string fingerprint(const fs::path& path) const {
    std::string text;
    for (const fs::path& file : filesUnder(path))
      text += file.lexically_relative(root_).string() + hashOf(readFile(file));
    return text;
  }

  // `parts` is the fingerprint of the `_` files above the folder, any of which a script may use.
  void addArt(const fs::path& folder, std::string parts) {
    const std::vector<fs::path> entries = entriesOf(folder);
    // A separate pass, because a source can sort before the parts it uses: Zoo.svg comes before
    // _lib.py. The text is this call's own copy, so parts found here reach the folders below but
    // not those beside it.
    for (const fs::path& entry : entries) {
      if (isPart(entry)) parts += fingerprint(entry);
    }
    for (const fs::path& entry : entries) {
      if (isPart(entry) || entry.extension() == ".md") continue;
      if (fs::is_directory(entry) && entry.extension() != ".sheet") {
        addArt(entry, parts);
      } else {
        addSource(entry, parts);
      }
    }
  }

  void addSource(const fs::path& source, const std::string& parts) {
    if (isSoundSource(source)) {
      add(source, WZ_SOUND_CODE_HASH, [source] { return bakeSounds(source); });
    } else if (isCollage(source)) {
      // A collage also draws pictures and bakes its score, so a change to the code for either must
      // change its key.
      std::string inputs = WZ_COLLAGE_CODE_HASH WZ_PICTURE_CODE_HASH WZ_SOUND_CODE_HASH + parts;
      for (const fs::path& ingredient : ingredientsOf(source, art_)) inputs += fingerprint(ingredient);
      add(source, inputs, [source, art = art_] { return bakeCollage(source, art); });
    } else if (source.extension() == ".sheet") {
      std::vector<fs::path> drawings = entriesOf(source);
      // Parts and notes are not drawn, but they still count in the key, since the fingerprint
      // covers the whole folder.
      std::erase_if(drawings, [](const fs::path& file) { return isPart(file) || file.extension() == ".md"; });
      // Without a script among the drawings, the parts above the sheet are left out of the key,
      // and a change to them does not bake it again.
      const bool scripted = std::any_of(drawings.begin(), drawings.end(), isScript);
      add(source, WZ_PICTURE_CODE_HASH + (scripted ? parts : ""),
          [=, art = art_] { return bakeSheet(source.stem(), drawings, art); });
    } else {
      add(source, WZ_PICTURE_CODE_HASH + (isScript(source) ? parts : ""),
          [source, art = art_] { return bakeLooseImages(source, art); });
    }
  }

  void add(const fs::path& source, const std::string& otherInputs, std::function<Outputs()> make) {
    // For art/birds/owl.svg the source is that path and the folder is birds.
    jobs_.push_back({.source = source.lexically_relative(root_),
                     .folder = source.parent_path().lexically_relative(art_),
                     .key = hashOf(fingerprint(source) + otherInputs),
                     .make = std::move(make)});
  }

  void addCopies(const fs::path& from, const fs::path& to) {
    for (const fs::path& file : filesUnder(from)) {
      // With level_data/a/b.json the folder is level_data/a.
      jobs_.push_back({.source = file.lexically_relative(root_),
                       .folder = to / file.parent_path().lexically_relative(from),
                       .key = hashOf(readFile(file)),
                       .make =
                           [file] {
                             return Outputs{{file.filename(), readFile(file)}};
                           },
                       .worthCaching = false});
    }
  }

  fs::path root_;
  fs::path art_;
  std::vector<Job> jobs_;
};

}  // namespace

// The relative paths are worked out from the text alone, so the root is first made absolute and
// free of links. A root that does not exist throws.
std::vector<Job> findJobs(const fs::path& root) { return JobFinder(fs::canonical(root)).find(); }

}  // namespace wz::bake
