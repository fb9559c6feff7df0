// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// FNV-1a: the keys that tell one frame's drawing, or one backdrop's look, from another.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace playroom::render {

constexpr uint64_t kFnvStart = 14695981039346656037ull;

inline void fnvMix(uint64_t& key, const void* p, size_t n) {
  for (size_t i = 0; i < n; ++i) key = (key ^ static_cast<const unsigned char*>(p)[i]) * 1099511628211ull;
}

template <class T>
void fnvMixValue(uint64_t& key, const T& v) {
  static_assert(std::is_trivially_copyable_v<T>);
  unsigned char bytes[sizeof(T)];
  std::memcpy(bytes, &v, sizeof(T));
  fnvMix(key, bytes, sizeof(T));
}

}  // namespace playroom::render
