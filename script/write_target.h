#pragma once
// The writer's view of one target (internal to the writer, atomic_file.cpp):
// where a write of a name reaches once symbolic links are followed, the
// reasons of failures in the writer's words, and the system calls that
// write, open a FIFO and hold a temporary file.

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "script/atomic_file.h"
#include "script/write_reason.h"

namespace script::detail {

// The file a name reaches.
struct Target {
  std::filesystem::path directory;  // the folder it is in (empty: the working folder)
  std::filesystem::path path;       // the file itself
  std::string name;                 // its name in `directory`
  bool exists = false;              // something other than a link stands there
  struct stat info {};              // what, when it exists
};

// Follows the symbolic links from `folder`/`name` as the system would, at
// most 40 of them; a dangling link gives the path it names. 0, or the
// errno of the step that failed (`target` then holds the path reached).
int Follow(const std::filesystem::path& folder, std::string_view name, Target& target);

// Writes all of `bytes` to `fd`; false (errno set) on failure.
bool WriteAll(int fd, std::string_view bytes);

// The permissions a file created the ordinary way would get.
mode_t OrdinaryMode();

// Opens the FIFO or device `target` for writing without blocking: a FIFO
// waits up to `wait` for a reader and is refused without one. The
// descriptor then blocks as usual, so a slow reader gets everything.
int OpenStream(const Target& target, std::string_view shown, std::chrono::milliseconds wait);

// An open file descriptor, closed with its owner.
class Descriptor {
 public:
  Descriptor() = default;
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    if (this != &other) {
      Close();
      fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
  }
  ~Descriptor() { Close(); }

  int Get() const { return fd_; }
  bool Open() const { return fd_ >= 0; }
  // Closes it; false (errno set) when the close reports an error.
  bool Close();

 private:
  int fd_ = -1;
};

// A temporary file beside a target, removed unless kept.
class TemporaryFile {
 public:
  // In `directory`, named after `name` unless that name leaves no room in
  // the file system's limit of `nameMax` bytes for the temporary suffix.
  TemporaryFile(const std::filesystem::path& directory, std::string_view name, long nameMax);
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile();

  bool Create();  // false (errno set) on failure
  int Fd() const { return fd_; }
  const std::string& Path() const { return path_; }
  bool Close();  // false (errno set) when the close reports an error
  void Keep() { kept_ = true; }

 private:
  std::string path_;
  int fd_ = -1;
  bool kept_ = true;  // until Create makes the file
};

}  // namespace script::detail
