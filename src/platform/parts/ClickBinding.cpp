// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/parts/ClickBinding.h"

#include "platform/core/SceneHost.h"
#include "platform/core/Fields.h"
#include "platform/core/Scene.h"
#include "platform/core/ScriptRegistry.h"

namespace playroom {

// The binding's "object" field: setting it (at load, or in a copy) picks the script.
class ClickTarget final : public RefSlot {
 public:
  explicit ClickTarget(ClickBinding& b) : b_(b) {}
  GameObject* get() const override { return b_.object_; }
  size_t index() const override { return 0; }
  bool set(GameObject* o, size_t) override {
    b_.bind(o);
    return true;  // a wrong method is told by the check on "method"
  }
  const char* partName() const override { return "object"; }

 private:
  ClickBinding& b_;
};

void ClickBinding::bind(GameObject* object) {
  object_ = object;
  target_ = nullptr;
  method_ = nullptr;
  if (!object) return;
  const ScriptRegistry& registry = object->scene().engine().registry();
  for (const auto& part : object->parts()) {
    auto* b = dynamic_cast<Behaviour*>(part.get());
    if (!b || (!script.empty() && script != b->className())) continue;
    if ((method_ = registry.findMethod(b->className(), method))) {
      target_ = b;
      script = b->className();  // the dump and copies name the class found
      return;
    }
  }
}

void ClickBinding::fields(FieldVisitor& v) {
  v("script", script);
  v("method", method);
  ClickTarget slot(*this);
  v.reference("object", slot);
  v.check("method", target_ != nullptr,
          "no script on \"" + (object_ ? object_->path() : std::string()) + "\" has a bindable method \"" + method + "\"");
}

void ClickBinding::call() const {
  if (target_) (*method_)(*target_);
}

}  // namespace playroom
