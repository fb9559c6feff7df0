// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Font files found through fontconfig by family and style, as the desktop finds them.
// The configuration is loaded for the lifetime of this object only: the fonts are
// looked up once, and nothing of fontconfig's configuration stays in memory afterwards.
#include <optional>
#include <string>

typedef struct _FcConfig FcConfig;

namespace playroom::render {

class SystemFonts {
 public:
  SystemFonts();
  ~SystemFonts();
  SystemFonts(const SystemFonts&) = delete;
  SystemFonts& operator=(const SystemFonts&) = delete;

  // The file of an installed font of exactly this family and style (no look-alike
  // substitute), or nothing.
  std::optional<std::string> find(const std::string& family, const std::string& style) const;

 private:
  FcConfig* config_;
};

}  // namespace playroom::render
