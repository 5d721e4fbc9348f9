#include <gtest/gtest.h>
#include "state/array.hpp"
using namespace okav;
TEST(ArrayTest, Placeholder) { Array2<float> a("A"); a.allocate(3, Dim(0, 2)); EXPECT_EQ(a.size(), 9u); }
