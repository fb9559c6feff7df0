// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/parts/Picture.h"

#include "platform/core/Fields.h"

namespace playroom {

// Passes the image to a field visitor as a picture asset, with its size and fill.
void Picture::fields(FieldVisitor& v) {
  v.asset("picture", image, AssetKind::Picture);
  v("size", size, limits::kSpan);
  v("fill", fill);
}

}  // namespace playroom
