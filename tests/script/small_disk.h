#pragma once
// A small file system of its own for a test: a tmpfs of a few hundred KB,
// mounted in a mount namespace private to the test process, so that no other
// process sees it and it goes with the process however the test ends. Only
// the superuser may mount (the development machine and CI run the tests as
// root); elsewhere Mount says why not, and the test skips with that.

#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace script_test {

class SmallDisk {
 public:
  SmallDisk() = default;
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;
  ~SmallDisk() {
    if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
  }

  // Mounts a tmpfs of `bytes` at `folder` (made here); "" when mounted,
  // otherwise why not.
  std::string Mount(const std::filesystem::path& folder, size_t bytes) {
    if (::geteuid() != 0) return "mounting a small file system needs the superuser";
    static const std::string privateNamespace = [] {
      if (::unshare(CLONE_NEWNS) != 0) return std::string("unshare: ") + std::strerror(errno);
      if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return std::string("private mounts: ") + std::strerror(errno);
      return std::string();
    }();
    if (!privateNamespace.empty()) return privateNamespace;
    std::filesystem::create_directories(folder);
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
    if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) != 0)
      return std::string("mount tmpfs: ") + std::strerror(errno);
    folder_ = folder;
    mounted_ = true;
    return "";
  }

  // Bytes still free.
  size_t Free() const {
    struct statvfs info {};
    if (::statvfs(folder_.c_str(), &info) != 0) return 0;
    return static_cast<size_t>(info.f_bavail) * info.f_frsize;
  }

  // Fills the disk with the file `name` until at most `left` bytes are free.
  void Fill(const std::string& name, size_t left) {
    const size_t free = Free();
    if (free <= left) return;
    std::ofstream out(folder_ / name, std::ios::binary);
    const std::string block(free - left, 'f');
    out.write(block.data(), static_cast<std::streamsize>(block.size()));
  }

 private:
  std::filesystem::path folder_;
  bool mounted_ = false;
};

}  // namespace script_test
