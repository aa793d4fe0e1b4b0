#pragma once
// The phone system's side of the device stand-in: what the game asks the system to do
// (open an address, vibrate, copy to the clipboard, share a picture, scan media files, ask
// for a permission). Nothing reaches a real phone here; every request is recorded in order
// so that tests and the log show what the player would have seen.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct SystemRequest {
  std::string kind;  // "OpenURL", "Vibrate", "Clipboard", "ShareImage", "ScanFile", "RequestPermission"
  std::vector<std::string> args;
};

class NativeSystem {
 public:
  // The app's identifier on the store.
  static constexpr const char* kApplicationIdentifier = "com.quobel.game";
  // The Android version the stand-in reports.
  static constexpr int kAndroidVersion = 30;

  static void OpenURL(const std::string& url);
  static void Vibrate(std::int64_t milliseconds);
  static void SetClipboard(const std::string& text);
  static std::string Clipboard();
  static void ShareImage(const std::string& a, const std::string& b, const std::string& c);
  static void ScanFiles(const std::vector<std::string>& paths);
  // Granted permissions answer true; asking records the request and grants nothing.
  static bool HasPermission(const std::string& permission);
  static void RequestPermission(const std::string& permission);
  static void GrantPermission(const std::string& permission);

  static std::vector<SystemRequest> Requests();
  static std::vector<SystemRequest> RequestsOf(const std::string& kind);
  // Forgets the requests, the clipboard and the granted permissions (tests start afresh).
  static void Reset();
};

}  // namespace engine
