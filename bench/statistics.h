#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

// The median of a few figures; NaN when there are none.
inline double Median(std::vector<double> values)
{
    if (values.empty())
        return std::nan("");
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}
