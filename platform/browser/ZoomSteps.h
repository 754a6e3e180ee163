// The zoom of a page, in the steps a browser takes, in percent.
#pragma once
#include <array>

inline constexpr std::array kZoomSteps{25, 33, 50, 67, 75, 80, 90, 100, 110, 125, 150, 175, 200, 250, 300, 400, 500};
