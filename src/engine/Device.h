#pragma once
// Device services of the engine: the system language, links, quitting, the screen's sleep
// timeout and the large activity indicator.

#include <optional>
#include <string>
#include <string_view>

#include "platform/Backend.h"

namespace engine {

enum class SleepTimeout { SystemSetting, NeverSleep };
enum class IndicatorStyle { Large, Small };

class Device {
 public:
  // The system language as a lower-case two-letter code ("it", "fr", "en", ...), read from the
  // backend at every call: "it_IT.UTF-8" gives "it". Empty when the system names none.
  static std::string SystemLanguage();
  // Hands an http, https or mailto link to the system; anything else is refused with a log line.
  static void OpenLink(std::string_view url);
  // Ends the program after this frame.
  static void Quit();
  static void SetSleepTimeout(SleepTimeout timeout);
  static void SetActivityIndicatorStyle(IndicatorStyle style);
  // Shows the activity indicator over the scene until the next scene is shown.
  static void StartActivityIndicator();
  // The QR code of `text`, as the backend's encoder makes it; size 0 when it does not fit.
  static platform::QrModules QrCode(std::string_view text);
  // False while the device's QR encoder is still loading (asking starts it).
  static bool QrReady();
  // Starts packing a share link's text where the device does it itself (see Backend); false
  // where the game packs its links itself.
  static bool StartPackingShareLink(std::string_view text);
  // Nothing while packing; then the zlib bytes, or "" when the packing failed.
  static std::optional<std::string> ShareLinkPacked();
  // Hands a share link to the share sheet or the clipboard.
  static platform::LinkSent SendLink(std::string_view url);
  // Opens the file picker for a shared list; false where there is none.
  static bool PickSharedFile();
  static bool HasFilePicker();
  // The page share links open when the backend knows it (the web page's own address), else "".
  static std::string SharePage();
  // Writes a text file where the user keeps documents; the place it went, or "" on failure.
  static std::string ExportFile(std::string_view fileName, std::string_view content);
};

}  // namespace engine
