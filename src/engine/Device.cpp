#include "engine/Device.h"

#include "engine/Log.h"
#include "engine/Platform.h"

namespace engine {

std::string Device::SystemLanguage() {
  std::string raw = Platform::Backend().SystemLanguage();
  std::string code;
  for (char c : raw) {
    // The language ends where the region, the encoding or a modifier begins.
    if (c == '_' || c == '-' || c == '.' || c == '@') break;
    code += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return code;
}

void Device::OpenLink(std::string_view url) {
  // Only web and mail links leave the game: a link can never start a program or open a file.
  for (std::string_view scheme : {"http://", "https://", "mailto:"}) {
    if (url.substr(0, scheme.size()) == scheme && url.size() > scheme.size() &&
        url.find_first_of(" \t\r\n\"'") == std::string_view::npos) {
      Platform::Backend().OpenLink(url);
      return;
    }
  }
  Log::Error("Refused to open the link \"" + std::string(url) + "\": only http, https and mailto links are opened");
}

void Device::Quit() { Platform::Backend().Quit(); }

void Device::SetSleepTimeout(SleepTimeout timeout) {
  Platform::Backend().SetNeverSleep(timeout == SleepTimeout::NeverSleep);
}

// The backends have one indicator, the large one; the style is accepted for the game's sake.
void Device::SetActivityIndicatorStyle(IndicatorStyle) {}

void Device::StartActivityIndicator() { Platform::Backend().StartActivityIndicator(); }

platform::QrModules Device::QrCode(std::string_view text) { return Platform::Backend().QrCode(text); }

bool Device::QrReady() { return Platform::Backend().QrReady(); }

bool Device::StartPackingShareLink(std::string_view text) { return Platform::Backend().StartPackingShareLink(text); }

std::optional<std::string> Device::ShareLinkPacked() { return Platform::Backend().ShareLinkPacked(); }

platform::LinkSent Device::SendLink(std::string_view url) { return Platform::Backend().SendLink(url); }

bool Device::PickSharedFile() { return Platform::Backend().PickSharedFile(); }

bool Device::HasFilePicker() { return Platform::Backend().HasFilePicker(); }

std::string Device::SharePage() { return Platform::Backend().SharePage(); }

std::string Device::ExportFile(std::string_view fileName, std::string_view content) {
  std::string where = Platform::Backend().ExportFile(fileName, content);
  if (where.empty()) Log::Error("The file \"" + std::string(fileName) + "\" could not be written");
  return where;
}

}  // namespace engine
