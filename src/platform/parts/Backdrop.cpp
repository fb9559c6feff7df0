// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/parts/Backdrop.h"

#include "platform/core/Fields.h"

namespace playroom {

// Passes the settings of the backdrop and of its hills and clouds to a field visitor, numbers
// mostly with a range; the backdrop hands over both lists as records.
void Hill::fields(FieldVisitor& v) {
  v("color", color);
  v("baseY", baseY, limits::kPlace);
  v("amplitude", amplitude, limits::kSpan);
  v("wavelength", wavelength, limits::kSpan);
  v("phase", phase, limits::kSpan);
}

void Cloud::fields(FieldVisitor& v) {
  v("pos", pos, limits::kPlace);
  v("scale", scale, Range{0, 1000});
}

void Backdrop::fields(FieldVisitor& v) {
  v("skyTop", skyTop);
  v("skyBottom", skyBottom);
  v("sun", sun);
  v("sunPos", sunPos, limits::kPlace);
  v("sunRadius", sunRadius, limits::kSize);
  v("sunColor", sunColor);
  v.records("clouds", clouds);
  v.records("hills", hills);
}

}  // namespace playroom
