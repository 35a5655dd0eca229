// The program's application for the goals widget tests.

#include <gtest/gtest.h>

#include "support/programapplication.h"

namespace zelkor::goals::uitest {
namespace {

::testing::Environment* const env =
    ::testing::AddGlobalTestEnvironment(new zelkor::testing::ProgramApplication("test_goals_ui"));

}  // namespace
}  // namespace zelkor::goals::uitest
