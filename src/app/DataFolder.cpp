#include "app/DataFolder.h"

#include <cstdlib>
#include <filesystem>

namespace app {

namespace {

// A folder is the game's data when it holds the default font: every screen needs it.
constexpr const char* MARKER = "GUI/Fonts/RobotoBold.ttf";

std::filesystem::path ProgramFolder() {
  std::error_code ec;
  // The running program's own file, wherever it was started from and however it was named.
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::current_path(ec) : self.parent_path();
}

}  // namespace

std::vector<std::string> DataFolderCandidates() {
  if (const char* folder = std::getenv(SHARE_DIR_VARIABLE); folder && *folder) return {folder};
  std::filesystem::path bin = ProgramFolder();
  return {(bin.parent_path() / "share" / "vortello").lexically_normal().string(), (bin / "assets").string()};
}

std::optional<std::string> FirstDataFolder(const std::vector<std::string>& candidates) {
  std::error_code ec;
  for (const std::string& folder : candidates) {
    if (std::filesystem::is_regular_file(std::filesystem::path(folder) / MARKER, ec)) return folder;
  }
  return std::nullopt;
}

}  // namespace app
