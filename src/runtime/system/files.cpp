/*
 * Resolves names to paths inside the app's folders and reads, replaces or sets aside whole files
 * there. Each operation on a name goes through `path`, whose empty result means that the name is
 * refused or its folder unavailable, and each change also asks `mayChange`, which looks at the
 * lock on the documents. New contents go to a draft beside the target and take its name only once
 * they are on the disk. The private temporary folder is made when first asked for and goes with
 * the object.
 */
#include "runtime/system/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "runtime/core/log.h"

namespace wz {
namespace {

namespace fs = std::filesystem;

// An absolute name would replace the base folder when the two are joined, and a NUL would end the
// name early in the system calls, so both are refused along with "..".
bool staysInsideFolder(std::string_view name) {
  const fs::path path(name);
  return name.find('\0') == std::string_view::npos && path.is_relative() &&
         std::find(path.begin(), path.end(), "..") == path.end();
}

// Looks at the name itself without following a link, so a link to nowhere counts as taken, too.
bool isTaken(const std::string& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

bool writeAll(int file, std::string_view contents) {
  while (!contents.empty()) {
    // One call may take only part of the bytes, so the loop goes on with the rest; a call
    // interrupted by a signal is repeated.
    const ssize_t written = ::write(file, contents.data(), contents.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    contents.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// A rename survives a power cut only once its folder has been synced too.
void syncFolder(const fs::path& folder) {
  const int file = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (file < 0) return;
  fsync(file);
  close(file);
}

// What a draft's name adds to the file's: a word that no copy a person keeps by hand is likely to end in, then the six
// letters or digits that `mkostemp` puts in place of the X's.
constexpr std::string_view kDraftMark = ".draft-";
constexpr std::string_view kDraftLetters = "XXXXXX";

// For "a.xml", the name "a.xml.draft-Ab12Cd" fits: 5 + 7 + 6 = 18 characters, the mark in the
// middle and six letters or digits at the end.
bool isDraftOf(std::string_view file, std::string_view name) {
  if (file.size() != name.size() + kDraftMark.size() + kDraftLetters.size() || !file.starts_with(name) ||
      !file.substr(name.size()).starts_with(kDraftMark))
    return false;
  return std::all_of(file.end() - kDraftLetters.size(), file.end(),
                     [](char mark) { return std::isalnum(static_cast<unsigned char>(mark)); });
}

// `base`, else `base` with 2, 3 and so on after it: the first that names nothing yet.
std::string firstFreeName(const std::string& base) {
  std::string name = base;
  for (int copy = 2; isTaken(name); ++copy) name = base + std::to_string(copy);
  return name;
}

std::string makePrivateFolder(const std::string& parent) {
  std::error_code error;
  fs::create_directories(parent, error);
  std::string pattern = fs::path(parent) / "downloads-XXXXXX";
  // `mkdtemp` writes the chosen letters into `pattern` itself and makes the folder for this user
  // only.
  return mkdtemp(pattern.data()) ? pattern : std::string();
}

}  // namespace

FolderLock::FolderLock(const std::string& folder) : folder_(folder) {
  std::error_code error;
  fs::create_directories(folder_, error);
  file_ = open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (file_ < 0) return;
  // Answers at once instead of waiting. The lock lasts as long as the descriptor is open, which is
  // why `file_` is kept and not closed here.
  if (flock(file_, LOCK_EX | LOCK_NB) == 0) {
    state_ = State::held;
    return;
  }
  // `errno` has to be looked at before `close`, which may change it. After any other error the
  // state stays `unheld`.
  if (errno == EWOULDBLOCK) state_ = State::heldElsewhere;
  close(file_);
  file_ = -1;
}

FolderLock::~FolderLock() {
  if (file_ >= 0) close(file_);
}

Files::Files(Folders folders, const Log* log, std::shared_ptr<const FolderLock> documentsLock)
    : folders_(std::move(folders)), log_(log), documentsLock_(std::move(documentsLock)) {
  if (log_ && !mayWriteDocuments())
    log_->print("WARNING: another program is using {}, so nothing will be written there", folders_.documents);
}

Files::~Files() {
  std::error_code error;
  if (!privateFolder_.empty()) fs::remove_all(privateFolder_, error);
}

const std::string& Files::root(Folder folder) const {
  if (folder == Folder::resources) return folders_.resources;
  if (folder == Folder::documents) return folders_.documents;
  // A failed attempt leaves the member empty, so the next call tries again.
  if (privateFolder_.empty() && !folders_.temporary.empty()) privateFolder_ = makePrivateFolder(folders_.temporary);
  return privateFolder_;
}

std::string Files::path(std::string_view name, Folder folder) const {
  const std::string& base = root(folder);
  if (base.empty() || !staysInsideFolder(name)) return {};
  return fs::path(base) / name;
}

bool Files::exists(std::string_view name, Folder folder) const {
  std::error_code error;
  return fs::exists(path(name, folder), error);
}

std::optional<std::string> Files::read(std::string_view name, Folder folder, std::size_t largest) const {
  return readWhole(name, folder, largest).text;
}

FileContents Files::readWhole(std::string_view name, Folder folder, std::size_t largest) const {
  const std::string source = path(name, folder);
  if (source.empty()) return {.fault = ReadFault::missing};
  // Without waiting for a writer, should the name be a pipe.
  const int file = open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  // ENOTDIR means that a part of the path is a plain file, so nothing can exist below it.
  if (file < 0) return {.fault = errno == ENOENT || errno == ENOTDIR ? ReadFault::missing : ReadFault::cannotOpen};

  FileContents contents;
  struct stat facts {};
  // Asks the open descriptor, not the name, so type and size belong to the very file that is read
  // below. A folder can be opened for reading as well and is turned away here.
  if (fstat(file, &facts) != 0 || !S_ISREG(facts.st_mode)) {
    contents.fault = ReadFault::cannotOpen;
  } else if (static_cast<std::uintmax_t>(facts.st_size) > largest) {
    contents.fault = ReadFault::tooLarge;
    if (log_)
      log_->print("ERROR: {} is {} bytes, more than the {} that it can be, and is not read", source, facts.st_size,
                  largest);
  } else {
    std::string text(static_cast<std::size_t>(facts.st_size), '\0');
    std::size_t done = 0;
    while (done < text.size()) {
      const ssize_t got = ::read(file, text.data() + done, text.size() - done);
      if (got < 0 && errno == EINTR) continue;
      // The end of the file before the expected size means that it shrank meanwhile; that is a
      // failure, never a shortened text. An empty file skips the loop and gives an empty string.
      if (got <= 0) break;
      done += static_cast<std::size_t>(got);
    }
    if (done == text.size()) {
      contents.text = std::move(text);
    } else {
      contents.fault = ReadFault::failed;
    }
  }
  close(file);
  return contents;
}

bool Files::write(std::string_view name, std::string_view contents, Folder folder) {
  const std::string target = path(name, folder);
  if (target.empty() || !mayChange(folder)) return false;
  const fs::path parent = fs::path(target).parent_path();
  std::error_code error;
  fs::create_directories(parent, error);

  // The draft lies in the target's own folder because `rename` cannot move a file to another file
  // system.
  std::string draft = target + std::string(kDraftMark) + std::string(kDraftLetters);
  const int file = mkostemp(draft.data(), O_CLOEXEC);
  if (file < 0) return false;
  // Synced before the rename; otherwise a power cut could leave the new name on contents that
  // never reached the disk.
  const bool stored = writeAll(file, contents) && fsync(file) == 0;
  // `close` comes first so that it runs even when storing has failed; the rename happens only if
  // all before it went well.
  if (close(file) != 0 || !stored || rename(draft.c_str(), target.c_str()) != 0) {
    unlink(draft.c_str());
    return false;
  }
  syncFolder(parent);
  return true;
}

void Files::removeDrafts(std::string_view name, Folder folder) {
  const std::string target = path(name, folder);
  if (target.empty() || !mayChange(folder)) return;
  const fs::path file(target);
  const std::string own = file.filename();
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path(), error)) {
    if (entry.is_regular_file(error) && isDraftOf(entry.path().filename().native(), own))
      fs::remove(entry.path(), error);
  }
}

bool Files::renameAside(std::string_view name, Folder folder) {
  const std::string source = path(name, folder);
  if (source.empty() || !mayChange(folder)) return false;
  // `rename` would silently replace an existing file, hence the search for a free name.
  return rename(source.c_str(), firstFreeName(source + ".damaged").c_str()) == 0;
}

std::optional<std::string> Files::keepCopy(std::string_view name, std::string_view suffix, std::string_view contents,
                                           Folder folder) {
  const std::string source = path(name, folder);
  if (source.empty()) return std::nullopt;
  const std::string copy = fs::path(firstFreeName(source + "." + std::string(suffix))).filename();
  // `write` wants a name relative to the folder, so the sub-folder is put back before the bare
  // file name: "a/save.xml" with the suffix "old" gives "a/save.xml.old".
  const std::string copyName = (fs::path(name).parent_path() / copy).native();
  if (!write(copyName, contents, folder)) return std::nullopt;
  return copyName;
}

}  // namespace wz
