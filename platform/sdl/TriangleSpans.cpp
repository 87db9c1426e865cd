#include "platform/sdl/TriangleSpans.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

namespace {

// The first pixel whose centre is at or past `edge`.
int FirstCentreAtOrPast(float edge, int low, int high) {
    return static_cast<int>(std::clamp(std::ceil(edge - 0.5f), static_cast<float>(low), static_cast<float>(high)));
}

bool Finite(const TriangleSpans::Point& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Where the edge from p to q crosses the row y (with p.y < q.y).
float CrossingAt(const TriangleSpans::Point& p, const TriangleSpans::Point& q, float y) {
    return p.x + (q.x - p.x) * (y - p.y) / (q.y - p.y);
}

}  // namespace

void TriangleSpans::Begin(int widthPx, int heightPx) {
    width_ = std::max(widthPx, 0);
    height_ = std::max(heightPx, 0);
    if (rows_.size() < static_cast<std::size_t>(height_)) rows_.resize(static_cast<std::size_t>(height_));
    for (int y = top_; y < bottom_; ++y) rows_[static_cast<std::size_t>(y)].clear();
    top_ = height_;
    bottom_ = 0;
}

void TriangleSpans::Add(const Point& a, const Point& b, const Point& c) {
    if (!Finite(a) || !Finite(b) || !Finite(c)) return;
    Point p[3] = {a, b, c};
    std::sort(p, p + 3, [](const Point& l, const Point& r) { return l.y < r.y; });
    const int first = FirstCentreAtOrPast(p[0].y, 0, height_);
    const int last = FirstCentreAtOrPast(p[2].y, 0, height_);
    for (int y = first; y < last; ++y) {
        const float centre = static_cast<float>(y) + 0.5f;
        const float across = CrossingAt(p[0], p[2], centre);
        const float side = centre < p[1].y ? CrossingAt(p[0], p[1], centre) : CrossingAt(p[1], p[2], centre);
        const int begin = FirstCentreAtOrPast(std::min(across, side), 0, width_);
        const int end = FirstCentreAtOrPast(std::max(across, side), 0, width_);
        if (begin >= end) continue;
        rows_[static_cast<std::size_t>(y)].push_back({begin, end});
        top_ = std::min(top_, y);
        bottom_ = std::max(bottom_, y + 1);
    }
}

const std::vector<TriangleSpans::Rectangle>& TriangleSpans::Rectangles() {
    rectangles_.clear();
    above_.clear();
    for (int y = top_; y < bottom_; ++y) {
        std::vector<Span>& row = rows_[static_cast<std::size_t>(y)];
        std::sort(row.begin(), row.end(), [](const Span& l, const Span& r) { return l.begin < r.begin; });
        here_.clear();
        std::size_t match = 0;
        for (std::size_t i = 0; i < row.size();) {
            // Spans that overlap or touch are one.
            Span merged = row[i++];
            while (i < row.size() && row[i].begin <= merged.end) merged.end = std::max(merged.end, row[i++].end);
            while (match < above_.size() && above_[match].span.begin < merged.begin) ++match;
            if (match < above_.size() && above_[match].span.begin == merged.begin && above_[match].span.end == merged.end) {
                ++rectangles_[above_[match].rectangle].height;
                here_.push_back(above_[match]);
            } else {
                rectangles_.push_back({merged.begin, y, merged.end - merged.begin, 1});
                here_.push_back({merged, rectangles_.size() - 1});
            }
        }
        row.clear();
        std::swap(above_, here_);
    }
    top_ = height_;
    bottom_ = 0;
    return rectangles_;
}

}  // namespace platform
