// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/parts/TextLabel.h"

#include "platform/core/Fields.h"

namespace playroom {

// Passes the label's text and look to a field visitor, with size limited to 0 to 1000.
void TextLabel::fields(FieldVisitor& v) {
  v("text", text);
  v("size", size, Range{0, 1000});
  v("color", color);
  v("bold", bold);
  v("emoji", emoji);
}

}  // namespace playroom
