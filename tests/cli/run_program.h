#pragma once
// Runs a built program as a user or a batch job would: in a working folder,
// standard input from a file, standard output and error kept.

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace kvo_test {

struct Finished {
  int status = -1;  // exit status, or 200 + the signal that ended it
  std::string out, err;
};

inline std::string ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct RunOptions {
  std::string_view input;            // standard input
  uid_t dropToUser = 0;              // non-zero: run as this user (and group)
  const char* stdoutPath = nullptr;  // standard output into this file instead
  int stdoutFd = -1;                 // or onto this open descriptor (a pipe's end)
  bool closeStdout = false;          // or closed, as `>&-` leaves it
};

// Runs argv[0] with its arguments in `work`; the files of standard input,
// output and error live in `scratch`. Exit statuses 120–123 of the child
// tell which step before the program failed.
inline Finished RunProgram(std::vector<std::string> argv, const std::filesystem::path& work,
                           const std::filesystem::path& scratch, const RunOptions& options = {}) {
  const auto in = scratch / "stdin", out = scratch / "stdout", err = scratch / "stderr";
  {
    std::ofstream input(in, std::ios::binary);
    input.write(options.input.data(), static_cast<std::streamsize>(options.input.size()));
  }
  std::vector<char*> args;
  for (auto& a : argv) args.push_back(a.data());
  args.push_back(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int inFd = ::open(in.c_str(), O_RDONLY);
    const int outFd = ::open(options.stdoutPath ? options.stdoutPath : out.c_str(),
                             O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (inFd < 0 || outFd < 0 || errFd < 0) ::_exit(120);
    ::dup2(inFd, 0);
    ::dup2(options.stdoutFd >= 0 ? options.stdoutFd : outFd, 1);
    ::dup2(errFd, 2);
    if (options.closeStdout) ::close(1);
    if (::chdir(work.c_str()) != 0) ::_exit(121);
    const uid_t user = options.dropToUser;
    if (user != 0 && (::setgroups(0, nullptr) != 0 || ::setgid(user) != 0 || ::setuid(user) != 0))
      ::_exit(122);
    ::execv(args[0], args.data());
    ::_exit(123);
  }
  Finished run;
  int wstatus = 0;
  ::waitpid(pid, &wstatus, 0);
  run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 200 + WTERMSIG(wstatus);
  run.out = ReadWholeFile(out);
  run.err = ReadWholeFile(err);
  return run;
}

// A fixture with a fresh scratch folder `base_` holding the working folder
// `work_`, removed with everything in it afterwards.
class ProgramTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "kvo_program_test.XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    base_ = pattern;
    work_ = base_ / "work";
    std::filesystem::create_directory(work_);
  }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(base_, ignored);
  }

  std::filesystem::path base_, work_;
};

}  // namespace kvo_test
