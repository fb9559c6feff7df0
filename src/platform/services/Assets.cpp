#include "platform/services/Assets.h"

#include <system_error>

namespace playroom {

Assets::Assets(std::filesystem::path dataDir, std::filesystem::path generatedDir)
    : data_(std::move(dataDir)), generated_(std::move(generatedDir)) {}

std::string Assets::unsafeReason(std::string_view rel) {
  if (rel.empty()) return "empty path";
  if (rel.front() == '/' || rel.find(':') != std::string_view::npos) return "absolute path";
  if (rel.find('\\') != std::string_view::npos) return "backslash in path";
  if (rel.find('\0') != std::string_view::npos) return "NUL in path";
  size_t start = 0;
  while (start <= rel.size()) {
    size_t end = rel.find('/', start);
    std::string_view part = rel.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (part == "..") return "path leaves the data folder";
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return {};
}

std::optional<std::filesystem::path> Assets::find(std::string_view rel) const {
  if (!unsafeReason(rel).empty()) return std::nullopt;
  std::error_code ec;
  for (const auto* root : {&data_, &generated_}) {
    if (root->empty()) continue;
    auto p = *root / std::filesystem::path(std::string(rel));
    if (std::filesystem::is_regular_file(p, ec)) return p;
  }
  return std::nullopt;
}

std::optional<std::filesystem::path> Assets::findSound(std::string_view clip) const {
  if (!unsafeReason(clip).empty()) return std::nullopt;
  std::string path = "sounds/" + std::string(clip);
  if (auto file = find(path)) return file;
  // The build stores its sounds as Ogg Vorbis; scene data names them as the WAV files
  // they are spoken or synthesized into, so either name finds the stored sound.
  constexpr std::string_view kWav = ".wav";
  if (path.size() > kWav.size() && path.compare(path.size() - kWav.size(), kWav.size(), kWav) == 0)
    return find(path.substr(0, path.size() - kWav.size()) + ".ogg");
  return std::nullopt;
}

}  // namespace playroom
