/*
 * Works out quantiles from a sorted copy, leaving the samples in order of arrival.
 */
#include "Samples.h"

#include <algorithm>
#include <cmath>

namespace bench {

double Samples::quantile(double share) const {
    if (values_.empty()) return 0;
    std::vector<double> v = values_;
    std::sort(v.begin(), v.end());
    // Five samples and share 0.9 give 3.6: 60% of the way from v[3] to v[4].
    const double at = std::clamp(share, 0.0, 1.0) * static_cast<double>(v.size() - 1);
    const auto lo = static_cast<std::size_t>(std::floor(at));
    const auto hi = static_cast<std::size_t>(std::ceil(at));
    return v[lo] + (v[hi] - v[lo]) * (at - static_cast<double>(lo));
}

}  // namespace bench
