#pragma once
// The QR code of a text, from the system's QR encoder; the desktop and headless backends share it.

#include <string_view>

#include "platform/Backend.h"

namespace platform::share {

QrModules QrEncode(std::string_view text);

}  // namespace platform::share
