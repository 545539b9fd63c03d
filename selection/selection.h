// Capacity of the three-array selection table.
#pragma once

#include <cstdint>

// Rows and columns 0 .. n of the table are used, so at most MAX_ITEMS - 1
// items fit.
constexpr int32_t MAX_ITEMS = 2010;
