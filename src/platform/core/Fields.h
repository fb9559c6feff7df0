#pragma once
// Scripts list their fields, by name, to a visitor. The scene loader uses it to fill
// settings from scene data, the dump to print state, and copies to remap references,
// so a field is declared once and every tool sees the same names.
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

namespace playroom {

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
  virtual void reference(const char* name, RefSlot& slot) = 0;
  virtual void referenceList(const char* name, RefListSlot& slot) = 0;

  template <class T>
  void operator()(const char* name, T& v) { value(name, v); }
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
};

}  // namespace playroom
