// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/PartReference.h"

#include "platform/core/GameObject.h"

namespace playroom {

// Translates between reference text and its path, kind and index. parse returns an empty string on
// success and the expected form on failure; format drops the kind name when the index is 0.
std::string PartReference::parse(std::string_view text, PartReference& out) {
  size_t hash = text.find('#');
  out.path = std::string(text.substr(0, hash));
  out.part.clear();
  out.index = 0;
  if (hash == std::string_view::npos) return {};
  std::string_view rest = text.substr(hash + 1);
  size_t bracket = rest.find('[');
  out.part = std::string(rest.substr(0, bracket));
  const char* form = "expected \"Object/Path#part[N]\"";
  if (out.part.empty()) return form;
  if (bracket == std::string_view::npos) return {};
  std::string_view digits = rest.substr(bracket + 1);
  // The closing bracket is still counted here, so one to seven digits pass and the index can't
  // overflow.
  if (digits.size() < 2 || digits.back() != ']' || digits.size() > 8) return form;
  digits.remove_suffix(1);
  for (char c : digits) {
    // A failure here leaves out partly filled: "A#b[1x]" stops with index 1.
    if (c < '0' || c > '9') return form;
    out.index = out.index * 10 + static_cast<size_t>(c - '0');
  }
  return {};
}

std::string PartReference::format(const GameObject& o, const char* partName, size_t index) {
  if (index == 0) return o.path();
  return o.path() + "#" + partName + "[" + std::to_string(index) + "]";
}

}  // namespace playroom
