#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/system/folders.h"

namespace wz {

class Log;

enum class Folder { resources, documents, temporary };

// Far beyond any file that the app ships or keeps, and still small enough to hold in memory.
inline constexpr std::size_t kLargestFile = std::size_t{64} << 20;

// Why a whole-file read came back empty-handed.
enum class ReadFault {
  none,
  missing,
  cannotOpen,  // there, but not for this user, or not a plain file
  tooLarge,
  failed,  // the disk gave up part way
};

struct FileContents {
  std::optional<std::string> text{};
  ReadFault fault = ReadFault::none;
};

// Holds a folder for this process alone, for as long as it lives: one app writes there at a time.
class FolderLock {
 public:
  enum class State {
    held,
    heldElsewhere,  // by another process, which is still running
    unheld,         // the folder or its file system allows no lock; nobody is kept out
  };

  // Makes the folder when it is not there yet.
  explicit FolderLock(const std::string& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  const std::string& folder() const { return folder_; }
  State state() const { return state_; }

 private:
  std::string folder_;
  int file_ = -1;
  State state_ = State::unheld;
};

// Whole-file access to the app's three folders. A name is relative to its folder and may hold sub-folders
// ("texts/x_lang_de.xml"); one that would lead out of the folder names no file. Nothing here throws.
//
// With `documentsLock`, nothing is written, renamed or removed in the documents folder while another process holds it.
class Files {
 public:
  explicit Files(Folders folders, const Log* log = nullptr, std::shared_ptr<const FolderLock> documentsLock = nullptr);
  ~Files();  // deletes the private temporary folder
  Files(const Files&) = delete;
  Files& operator=(const Files&) = delete;

  // The full path, whether or not the file exists; empty when there can be no such file.
  std::string path(std::string_view name, Folder folder = Folder::resources) const;
  bool exists(std::string_view name, Folder folder = Folder::resources) const;

  // A file larger than `largest` is not read, and says so in the log.
  std::optional<std::string> read(std::string_view name, Folder folder = Folder::resources,
                                  std::size_t largest = kLargestFile) const;
  FileContents readWhole(std::string_view name, Folder folder = Folder::resources,
                         std::size_t largest = kLargestFile) const;

  // False while another process holds the documents folder.
  bool mayWriteDocuments() const {
    return documentsLock_ == nullptr || documentsLock_->state() != FolderLock::State::heldElsewhere;
  }

  // Replaces the file in one step, so that a crash or a full disk leaves the old contents. False on failure.
  bool write(std::string_view name, std::string_view contents, Folder folder = Folder::documents);
  // Removes the drafts of `name` that a write cut short by a crash has left behind.
  void removeDrafts(std::string_view name, Folder folder = Folder::documents);

  // Keeps a damaged file as "<name>.damaged" (then ".damaged2" and so on), never over an earlier copy.
  bool renameAside(std::string_view name, Folder folder = Folder::documents);
  // Writes `contents` to "<name>.<suffix>" (then "<name>.<suffix>2" and so on), never over an earlier copy. Answers
  // the name of the copy, or nothing on failure.
  std::optional<std::string> keepCopy(std::string_view name, std::string_view suffix, std::string_view contents,
                                      Folder folder = Folder::documents);

 private:
  const std::string& root(Folder folder) const;
  bool mayChange(Folder folder) const { return folder != Folder::documents || mayWriteDocuments(); }

  Folders folders_;
  const Log* log_;
  std::shared_ptr<const FolderLock> documentsLock_;
  mutable std::string privateFolder_;  // made on first use
};

}  // namespace wz
