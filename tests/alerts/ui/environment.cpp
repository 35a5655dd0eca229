// The program's application for the early alerts' widget tests.

#include <gtest/gtest.h>

#include "support/programapplication.h"

namespace zelkor::alerts::uitest {
namespace {

::testing::Environment* const env =
    ::testing::AddGlobalTestEnvironment(new zelkor::testing::ProgramApplication("test_alerts_ui"));

}  // namespace
}  // namespace zelkor::alerts::uitest
