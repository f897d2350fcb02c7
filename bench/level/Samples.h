// Times of one measured thing (milliseconds), and their median, quartiles and extremes.
// The machine is shared: the median is the figure to quote.
#pragma once

#include <cstddef>
#include <vector>

namespace bench {

class Samples {
public:
    void add(double ms) { values_.push_back(ms); }
    [[nodiscard]] std::size_t count() const noexcept { return values_.size(); }
    [[nodiscard]] bool empty() const noexcept { return values_.empty(); }
    // The value below which `share` (0..1) of the samples lie; 0 without samples.
    [[nodiscard]] double quantile(double share) const;
    [[nodiscard]] double median() const { return quantile(0.5); }
    [[nodiscard]] double min() const { return quantile(0); }
    [[nodiscard]] double max() const { return quantile(1); }

private:
    std::vector<double> values_;
};

}  // namespace bench
