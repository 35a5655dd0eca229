// The program's application for the goal-timing window's tests.

#include <gtest/gtest.h>

#include "support/programapplication.h"

namespace zelkor::goaltiming::uitest {
namespace {

::testing::Environment* const env =
    ::testing::AddGlobalTestEnvironment(new zelkor::testing::ProgramApplication("test_goaltiming_ui"));

}  // namespace
}  // namespace zelkor::goaltiming::uitest
