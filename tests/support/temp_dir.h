// Real files for tests that read them: a scratch directory removed again with its contents, a
// whole file read back, and a scope that runs in another working directory.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zw::test {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Writes the bytes exactly as given, creating directories on the way; returns the file's path.
  std::string write(const std::string& name, std::string_view bytes) const;

 private:
  std::filesystem::path path_;
};

// The bytes of a file exactly as stored; throws when it cannot be opened.
std::string readFile(const std::filesystem::path& path);

// Changes the working directory for as long as it lives.
class WorkingDirectory {
 public:
  explicit WorkingDirectory(const std::filesystem::path& path);
  ~WorkingDirectory();
  WorkingDirectory(const WorkingDirectory&) = delete;
  WorkingDirectory& operator=(const WorkingDirectory&) = delete;

 private:
  std::filesystem::path previous_;
};

}  // namespace zw::test
