/*
 * Finds the user's documents folder, writes exports and reads shared files. Failures come back as
 * an empty string or false, not as exceptions from the file calls, which take an error_code. An
 * export is written under a temporary name and then renamed, so a failed write leaves an earlier
 * export of that name as it was.
 */
#include "platform/share/Documents.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace platform::share {

namespace {

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// The value of XDG_DOCUMENTS_DIR in a user-dirs file: "$HOME/..." or an absolute path, quoted.
std::string FromUserDirs(const std::string& file, const std::string& home) {
  std::ifstream in(file);
  std::string line;
  constexpr std::string_view KEY = "XDG_DOCUMENTS_DIR=";
  while (std::getline(in, line)) {
    // The first line that starts with the key decides; commented or indented ones don't match.
    if (line.compare(0, KEY.size(), KEY) != 0) continue;
    std::string value = line.substr(KEY.size());
    if (value.size() < 2 || value.front() != '"' || value.back() != '"') return "";
    value = value.substr(1, value.size() - 2);
    // With home /home/u, "$HOME/Papers" drops its first five characters and gives /home/u/Papers.
    if (value.compare(0, 5, "$HOME") == 0) return home + value.substr(5);
    return value.front() == '/' ? value : "";
  }
  return "";
}

}  // namespace

std::string DocumentsFolder() {
  std::string home = Env("HOME");
  std::string config = Env("XDG_CONFIG_HOME");
  if (config.empty() && !home.empty()) config = home + "/.config";
  std::string folder = config.empty() ? "" : FromUserDirs(config + "/user-dirs.dirs", home);
  // The user-dirs file names the home itself when the user wants no documents folder.
  if (!folder.empty() && folder != home && folder != home + "/") return folder;
  return home.empty() ? "" : home + "/Documents";
}

std::string WriteExport(const std::string& folder, std::string_view fileName, std::string_view content) {
  namespace fs = std::filesystem;
  // For "a/b" filename() is "b", which differs from the whole, so the name is refused.
  fs::path name{std::string(fileName)};
  // Only a plain name lands in the folder: no separator, no "..", nothing absolute.
  if (folder.empty() || name.empty() || name != name.filename() || name == "." || name == "..") return "";
  std::error_code error;
  // The error isn't checked here: without the folder the stream can't open, and the flush below
  // fails.
  fs::create_directories(folder, error);
  fs::path path = fs::path(folder) / name;
  // In the same folder as the target, so the rename stays within one file system.
  std::string temporary = path.string() + ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    if (!out.flush()) {
      fs::remove(temporary, error);
      return "";
    }
  }
  fs::rename(temporary, path, error);
  if (error) {
    fs::remove(temporary, error);
    return "";
  }
  return path.string();
}

bool ReadShared(const std::string& path, size_t maxBytes, std::string& content) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  // With maxBytes 10, a 25-byte file yields 11 bytes and a 4-byte file yields 4.
  content.assign(maxBytes + 1, '\0');
  in.read(content.data(), static_cast<std::streamsize>(content.size()));
  content.resize(static_cast<size_t>(in.gcount()));
  // A file shorter than the buffer sets eof and fail, which is normal here; only bad means a read
  // error.
  return !in.bad();
}

}  // namespace platform::share
