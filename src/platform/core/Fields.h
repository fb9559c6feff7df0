// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scripts and built-in parts list their fields, by name, to a visitor. The scene loader
// uses it to fill settings from scene data, the dump to print state, and copies to remap
// references, so a field is declared once and every tool sees the same names.
//
// Besides plain values a listing may hold: references (to an object, or to a part of
// one), lists of records that list their own fields (a backdrop's hills), values by
// names the data chooses (a material's offsets by texture property), choices written as
// words, asset paths (checked by the loader), checks of the values read, and run-time
// state, which only the dump shows (a body's velocity, a joint that broke).
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/base/Math.h"
#include "platform/base/PlainText.h"

namespace playroom {

// The numbers a setting may take, both ends included. Values that reach the physics
// engine, the camera or drawing are bounded by the loader, since the engine asserts
// (and the renderer asks for memory) on sizes far beyond any scene's.
struct Range {
  float lo, hi;
  bool holds(float v) const { return v >= lo && v <= hi; }  // false for NaN
  bool holds(Vec2 v) const { return holds(v.x) && holds(v.y); }
  bool holds(Vec3 v) const { return holds(v.x) && holds(v.y) && holds(v.z); }
  std::string why(float v) const { return bounds() + ", got " + formatDecimal(v); }
  std::string why(Vec2 v) const { return bounds() + ", got [" + formatDecimal(v.x) + ", " + formatDecimal(v.y) + "]"; }
  std::string why(Vec3 v) const {
    return bounds() + ", got [" + formatDecimal(v.x) + ", " + formatDecimal(v.y) + ", " + formatDecimal(v.z) + "]";
  }
  std::string bounds() const { return "must be from " + formatDecimal(lo) + " to " + formatDecimal(hi); }
};

// The bounds shared by every part: the world's reach in world units (the race track is
// under 300 long), the size of one thing in it, and a rate or strength that has a sign.
namespace limits {
inline constexpr Range kPlace{-100000, 100000};  // positions, in world units
inline constexpr Range kSpan{-10000, 10000};     // offsets, corners and anchors from an object
inline constexpr Range kSize{0, 10000};          // sizes and radii
}  // namespace limits

// A field that refers to an object, or to a part (or script) attached to one. An object
// may carry several parts of one kind (a car's front and back wheel joints); index says
// which of them, in attachment order.
class RefSlot {
 public:
  virtual ~RefSlot() = default;
  virtual GameObject* get() const = 0;
  virtual size_t index() const = 0;
  // False when the object lacks the part (or that many parts) this field needs.
  virtual bool set(GameObject* o, size_t index = 0) = 0;
  virtual const char* partName() const = 0;
};

class RefListSlot {
 public:
  virtual ~RefListSlot() = default;
  virtual size_t size() const = 0;
  virtual GameObject* get(size_t i) const = 0;
  virtual size_t index(size_t i) const = 0;
  virtual void clear() = 0;
  virtual bool push(GameObject* o, size_t index = 0) = 0;
  virtual void setAt(size_t i, GameObject* o, size_t index = 0) = 0;
  virtual const char* partName() const = 0;
};

namespace detail {
template <class T>
T* partOf(GameObject* o, size_t index) {
  if constexpr (std::is_same_v<T, GameObject>) return index == 0 ? o : nullptr;
  else return o ? o->get<T>(index) : nullptr;
}
template <class T>
GameObject* ownerOf(T* p) {
  if constexpr (std::is_same_v<T, GameObject>) return p;
  else return p ? &p->gameObject() : nullptr;
}
template <class T>
size_t indexOf(T* p) {
  if constexpr (std::is_same_v<T, GameObject>) return 0;
  else return p ? p->gameObject().template indexOf<T>(p) : 0;
}
template <class T>
constexpr const char* partNameOf() {
  if constexpr (std::is_same_v<T, GameObject>) return "object";
  else return T::kPartName;
}

template <class T>
class TypedRef final : public RefSlot {
 public:
  explicit TypedRef(T*& p) : p_(p) {}
  GameObject* get() const override { return ownerOf(p_); }
  size_t index() const override { return indexOf(p_); }
  bool set(GameObject* o, size_t index) override {
    p_ = partOf<T>(o, index);
    return !o || p_;
  }
  const char* partName() const override { return partNameOf<T>(); }

 private:
  T*& p_;
};

template <class T>
class TypedRefList final : public RefListSlot {
 public:
  explicit TypedRefList(std::vector<T*>& v) : v_(v) {}
  size_t size() const override { return v_.size(); }
  GameObject* get(size_t i) const override { return ownerOf(v_[i]); }
  size_t index(size_t i) const override { return indexOf(v_[i]); }
  void clear() override { v_.clear(); }
  bool push(GameObject* o, size_t index) override {
    T* p = partOf<T>(o, index);
    v_.push_back(p);
    return !o || p;
  }
  void setAt(size_t i, GameObject* o, size_t index) override { v_[i] = partOf<T>(o, index); }
  const char* partName() const override { return partNameOf<T>(); }

 private:
  std::vector<T*>& v_;
};
}  // namespace detail

// What an asset path names; the loader checks that it stays inside the data folder.
// A Picture is "glyph:A", "emoji:🍎", "shape:NAME", "file:PATH" or "region:PATH#ID"; a
// PictureName is any name a script may give a picture (an animator's pose), of which
// only a file:PATH is checked.
enum class AssetKind { Picture, PictureName, Sound };

// A list of records, each listing its own fields.
class RecordListSlot {
 public:
  virtual ~RecordListSlot() = default;
  virtual size_t size() const = 0;
  virtual void resize(size_t n) = 0;
  virtual void visit(size_t i, FieldVisitor& v) = 0;
};

// Values under names chosen by the data; visiting a name absent so far adds it.
class NamedValuesSlot {
 public:
  virtual ~NamedValuesSlot() = default;
  virtual std::vector<std::string> names() const = 0;
  virtual void visit(const std::string& name, FieldVisitor& v) = 0;
};

namespace detail {
template <class R>
class TypedRecords final : public RecordListSlot {
 public:
  explicit TypedRecords(std::vector<R>& v) : v_(v) {}
  size_t size() const override { return v_.size(); }
  void resize(size_t n) override { v_.resize(n); }
  void visit(size_t i, FieldVisitor& v) override { v_[i].fields(v); }

 private:
  std::vector<R>& v_;
};

// Texts under data-chosen names, each an asset path of one kind.
class NamedAssets final : public NamedValuesSlot {
 public:
  NamedAssets(std::map<std::string, std::string>& m, AssetKind kind) : m_(m), kind_(kind) {}
  std::vector<std::string> names() const override;
  void visit(const std::string& name, FieldVisitor& v) override;

 private:
  std::map<std::string, std::string>& m_;
  AssetKind kind_;
};

template <class V>
class TypedNamedValues final : public NamedValuesSlot {
 public:
  explicit TypedNamedValues(std::map<std::string, V>& m) : m_(m) {}
  std::vector<std::string> names() const override {
    std::vector<std::string> out;
    for (const auto& [k, _] : m_) out.push_back(k);
    return out;
  }
  void visit(const std::string& name, FieldVisitor& v) override;

 private:
  std::map<std::string, V>& m_;
};
}  // namespace detail


class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;
  virtual void value(const char* name, int& v) = 0;
  virtual void value(const char* name, float& v) = 0;
  virtual void value(const char* name, bool& v) = 0;
  virtual void value(const char* name, std::string& v) = 0;
  virtual void value(const char* name, Vec2& v) = 0;
  virtual void value(const char* name, Vec3& v) = 0;
  virtual void value(const char* name, Color& v) = 0;
  virtual void value(const char* name, std::vector<std::string>& v) = 0;
  virtual void value(const char* name, std::vector<Color>& v) = 0;
  virtual void reference(const char* name, RefSlot& slot) = 0;
  virtual void referenceList(const char* name, RefListSlot& slot) = 0;
  virtual void recordList(const char* name, RecordListSlot& slot) = 0;
  virtual void namedValues(const char* name, NamedValuesSlot& slot) = 0;
  // One of a few words, held as its position in the list.
  virtual void choice(const char* name, int& v, std::initializer_list<const char*> words) = 0;
  // Convex polygon pieces. Scene data gives one outline under outlineName or a list of
  // them under listName, simple but convex or not; the loader splits each into convex
  // pieces. The dump writes the pieces under listName.
  virtual void convexPieces(const char* outlineName, const char* listName, std::vector<std::vector<Vec2>>& pieces) = 0;
  // Convex pieces outlined from the region picture ("region:PATH#ID") of the sprite on
  // the object o, at the sprite's size; the loader reports a fault at name.
  virtual void regionPieces(const char* name, const GameObject& o, std::vector<std::vector<Vec2>>& pieces) = 0;
  // A picture or a sound clip path.
  virtual void asset(const char* name, std::string& v, AssetKind kind) = 0;
  // Called after the value is listed: the loader stops on a false check. An empty name
  // stands for the part (or record) itself.
  virtual void check(const char* /*name*/, bool /*ok*/, const std::string& /*why*/) {}
  // Whether run-time state is wanted (the dump) besides the settings.
  virtual bool wantsState() const { return false; }

  template <class T>
  void operator()(const char* name, T& v) { value(name, v); }
  // A number (or each coordinate of a point) checked against a range.
  template <class T>
  void operator()(const char* name, T& v, Range r) {
    value(name, v);
    if (!r.holds(v)) check(name, false, r.why(v));
  }
  template <class T>
  void operator()(const char* name, T*& p) {
    detail::TypedRef<T> slot(p);
    reference(name, slot);
  }
  template <class T>
  void operator()(const char* name, std::vector<T*>& v) {
    detail::TypedRefList<T> slot(v);
    referenceList(name, slot);
  }
  template <class R>
  void records(const char* name, std::vector<R>& v) {
    detail::TypedRecords<R> slot(v);
    recordList(name, slot);
  }
  template <class V>
  void named(const char* name, std::map<std::string, V>& m) {
    detail::TypedNamedValues<V> slot(m);
    namedValues(name, slot);
  }
  void namedAssets(const char* name, std::map<std::string, std::string>& m, AssetKind kind) {
    detail::NamedAssets slot(m, kind);
    namedValues(name, slot);
  }
  template <class E>
  void choice(const char* name, E& e, std::initializer_list<const char*> words) {
    int i = static_cast<int>(e);
    choice(name, i, words);
    e = static_cast<E>(i);
  }
  // Run-time state: shown by the dump, never read from scene data.
  template <class T>
  void state(const char* name, T& v) {
    if (wantsState()) (*this)(name, v);
  }
  template <class V>
  void namedState(const char* name, std::map<std::string, V>& m) {
    if (wantsState()) named(name, m);
  }
};

template <class V>
void detail::TypedNamedValues<V>::visit(const std::string& name, FieldVisitor& v) {
  v(name.c_str(), m_[name]);
}

inline std::vector<std::string> detail::NamedAssets::names() const {
  std::vector<std::string> out;
  for (const auto& [k, _] : m_) out.push_back(k);
  return out;
}
inline void detail::NamedAssets::visit(const std::string& name, FieldVisitor& v) {
  v.asset(name.c_str(), m_[name], kind_);
}

}  // namespace playroom
