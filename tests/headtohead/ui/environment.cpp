// The program's application for the head-to-head widget tests.

#include <gtest/gtest.h>

#include "support/programapplication.h"

namespace zelkor::headtohead::uitest {
namespace {

::testing::Environment* const env =
    ::testing::AddGlobalTestEnvironment(new zelkor::testing::ProgramApplication("test_headtohead_ui"));

}  // namespace
}  // namespace zelkor::headtohead::uitest
