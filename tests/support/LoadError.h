// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Checks that loading bad scene data stops with a SceneError naming the JSON spot and
// the reason.
#include <gtest/gtest.h>

#include <string>

#include "platform/scene/SceneError.h"

namespace playroom::testing {

template <class Load>
void expectLoadError(Load&& load, const std::string& where, const std::string& why) {
  try {
    load();
    ADD_FAILURE() << "loaded";
  } catch (const SceneError& e) {
    std::string what = e.what();
    EXPECT_NE(what.find(where), std::string::npos) << what;
    EXPECT_NE(what.find(why), std::string::npos) << what;
  }
}

}  // namespace playroom::testing
