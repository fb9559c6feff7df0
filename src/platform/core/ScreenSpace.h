// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Temporary: the old place of platform/base/ScreenSpace.h, for the sources that a parallel branch is
// moving; removed once they include the new place (docs/runtime-layers.md).
#include "platform/base/ScreenSpace.h"
