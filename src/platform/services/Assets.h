#pragma once
// Turns asset paths of scene data into files. Paths are relative, use "/" and must stay
// inside the data folder (or the folder of sounds made at build time): no absolute
// paths, no "..", no backslashes.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace playroom {

class Assets {
 public:
  Assets(std::filesystem::path dataDir, std::filesystem::path generatedDir);

  const std::filesystem::path& dataDir() const { return data_; }
  const std::filesystem::path& generatedDir() const { return generated_; }

  // Why the path may not be used, or an empty text when it is safe.
  static std::string unsafeReason(std::string_view relative);
  // The file under the data folder, then under the generated folder, if it exists.
  std::optional<std::filesystem::path> find(std::string_view relative) const;
  // Sounds live under "sounds/" in either folder; a clip "x.wav" is also found stored
  // as "x.ogg".
  std::optional<std::filesystem::path> findSound(std::string_view clip) const;

 private:
  std::filesystem::path data_, generated_;
};

}  // namespace playroom
