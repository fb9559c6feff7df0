// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/parts/Backdrop.h"

#include "platform/core/Fields.h"

namespace playroom {

// Names the values of the background and its pieces for a visitor, which gets them by reference.
// Backdrop hands over clouds and hills as record lists, whose element types have their own fields
// methods.
void Hill::fields(FieldVisitor& v) {
  v("color", color);
  v("baseY", baseY);
  v("amplitude", amplitude);
  v("wavelength", wavelength);
  v("phase", phase);
}

void Cloud::fields(FieldVisitor& v) {
  v("pos", pos);
  v("scale", scale);
}

void Backdrop::fields(FieldVisitor& v) {
  v("skyTop", skyTop);
  v("skyBottom", skyBottom);
  v("sun", sun);
  v("sunPos", sunPos);
  v("sunRadius", sunRadius);
  v("sunColor", sunColor);
  v.records("clouds", clouds);
  v.records("hills", hills);
}

}  // namespace playroom
