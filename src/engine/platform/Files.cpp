#include "engine/platform/Files.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brakkovar {
namespace {

class Descriptor {
 public:
  explicit Descriptor(int number) : number(number) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (IsOpen()) close(number);
  }

  bool IsOpen() const { return number >= 0; }
  // Until it is closed. A file system without locks refuses, and goes without.
  void Lock() const { TEMP_FAILURE_RETRY(flock(number, LOCK_EX)); }
  bool Sync() const { return fsync(number) == 0; }

  bool ReadAll(std::string& content) const {
    std::array<char, BUFSIZ> block{};
    for (;;) {
      const ssize_t count = TEMP_FAILURE_RETRY(read(number, block.data(), block.size()));
      if (count <= 0) return count == 0;
      content.append(block.data(), static_cast<std::size_t>(count));
    }
  }

  bool WriteAll(std::string_view content) const {
    while (!content.empty()) {
      const ssize_t count = TEMP_FAILURE_RETRY(write(number, content.data(), content.size()));
      if (count < 0) return false;
      content.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
  }

 private:
  int number;
};

[[noreturn]] void Fail(int reason, const char* verb, const std::string& path) {
  throw std::system_error(reason, std::generic_category(), std::string("cannot ") + verb + " " + path);
}

}  // namespace

std::string ReadWholeFile(const std::string& path) {
  const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
  std::string content;
  if (!file.IsOpen() || !file.ReadAll(content)) Fail(errno, "read", path);
  return content;
}

void WriteFileAtomically(const std::string& path, std::string_view content) {
  // Always the same name, so that the next write clears away what a killed process has left. The lock on the
  // folder keeps a second running copy of the game off that name meanwhile.
  const std::string temporary = path + ".partial";
  const Descriptor folder(open(std::filesystem::path(path).parent_path().c_str(), O_RDONLY | O_CLOEXEC));
  folder.Lock();
  unlink(temporary.c_str());
  const Descriptor file(open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR));
  if (!file.IsOpen()) Fail(errno, "write", path);
  if (!file.WriteAll(content) || !file.Sync() || std::rename(temporary.c_str(), path.c_str()) != 0) {
    const int reason = errno;
    unlink(temporary.c_str());
    Fail(reason, "write", path);
  }
  // Makes the new name last too. Where that is refused, a power cut brings back the old file, still whole.
  folder.Sync();
}

}  // namespace brakkovar
