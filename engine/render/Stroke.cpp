/*
 * Turns a polyline with a half width and colour at each point into triangles appended to a mesh.
 * Append first drops points that nearly coincide, then a Builder walks the rest once: a start
 * edge, a join at each inner point, a finish. Between these steps the Builder carries the left and
 * right vertex of the edge where the next quad begins, so neighbouring pieces share vertices
 * instead of leaving cracks.
 */
#include "engine/render/Stroke.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kSamePointPx = 0.01f;
constexpr float kArcTolerancePx = 0.25f;

Vec2 Add(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
Vec2 Sub(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
Vec2 Mul(Vec2 a, float s) { return {a.x * s, a.y * s}; }
float Length(Vec2 a) { return std::sqrt(a.x * a.x + a.y * a.y); }
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
Vec2 LeftNormal(Vec2 d) { return {-d.y, d.x}; }

// Enough segments that the chord strays no more than a quarter pixel from the circle.
int ArcSegments(float radius, float sweep) {
    // A chord spanning angle s strays r * (1 - cos(s / 2)) from its circle; solving that for the
    // tolerance gives the step. With a radius of 8 the cosine is 0.96875 and the step about 0.5
    // radians, so a half circle takes 7 segments. The lower limit on the step stops the count from
    // growing for radii beyond about 208 pixels.
    const float cosine = std::clamp(1.0f - kArcTolerancePx / std::max(radius, kArcTolerancePx), -1.0f, 1.0f);
    const float step = std::max(2.0f * std::acos(cosine), 2.0f * kPi / 64.0f);
    return std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / step)));
}

struct Segment {
    Vec2 direction;
    Vec2 normal;
    float length;
};

// Holds references to the mesh and style, so both must outlive it.
class Builder {
public:
    Builder(Mesh& mesh, const Stroke::Style& style) : mesh_(mesh), style_(style) {}

    // Needs at least two points, with no two neighbours at the same position: the direction is
    // found by dividing by the segment length.
    void Run(const std::vector<Stroke::Point>& points) {
        std::vector<Segment> segments;
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            const Vec2 delta = Sub(points[i + 1].position, points[i].position);
            const float length = Length(delta);
            const Vec2 direction = Mul(delta, 1.0f / length);
            segments.push_back({direction, LeftNormal(direction), length});
        }
        Start(points.front(), segments.front());
        for (std::size_t i = 1; i + 1 < points.size(); ++i) Join(points[i], segments[i - 1], segments[i]);
        Finish(points.back(), segments.back());
    }

private:
    int Vertex(Vec2 position, const Color& color) { return mesh_.AddVertex(position, color); }

    // The points of an arc around centre from `from` (at angle start) sweeping `sweep` radians to
    // `to`, both ends included.
    std::vector<int> Arc(Vec2 centre, float radius, float start, float sweep, int from, int to, const Color& color,
                         bool round) {
        // A bevel is an arc of one step: no vertices are added and the result is just the two
        // ends. Those ends are existing vertices, so the arc joins the quads exactly.
        const int steps = round ? ArcSegments(radius, sweep) : 1;
        std::vector<int> arc{from};
        for (int k = 1; k < steps; ++k) {
            const float angle = start + sweep * static_cast<float>(k) / static_cast<float>(steps);
            arc.push_back(Vertex(Add(centre, {std::cos(angle) * radius, std::sin(angle) * radius}), color));
        }
        arc.push_back(to);
        return arc;
    }

    void Fan(int pivot, const std::vector<int>& arc) {
        for (std::size_t k = 0; k + 1 < arc.size(); ++k) mesh_.AddTriangle(pivot, arc[k], arc[k + 1]);
    }

    // A half disc fanned from one end of its diameter: a centre vertex would sit in the middle of
    // the quad's edge, and software rasterisers leave specks along such T-junctions.
    void Cap(const Stroke::Point& p, const Segment& s, float sweep, int left, int right) {
        const std::vector<int> arc =
            Arc(p.position, p.halfWidth, std::atan2(s.normal.y, s.normal.x), sweep, left, right, p.color, true);
        // The arc begins with the left vertex itself, so the fan starts at 1 to skip a triangle
        // with two equal corners.
        for (std::size_t k = 1; k + 1 < arc.size(); ++k) mesh_.AddTriangle(left, arc[k], arc[k + 1]);
    }

    // Closes the quad from the carried edge to the given one, then carries the new edge on. Left
    // and right must keep their sides, or the quad would cross itself.
    void Quad(int nextLeft, int nextRight) {
        mesh_.AddTriangle(left_, right_, nextRight);
        mesh_.AddTriangle(left_, nextRight, nextLeft);
        left_ = nextLeft;
        right_ = nextRight;
    }

    void Start(const Stroke::Point& p, const Segment& s) {
        left_ = Vertex(Add(p.position, Mul(s.normal, p.halfWidth)), p.color);
        right_ = Vertex(Sub(p.position, Mul(s.normal, p.halfWidth)), p.color);
        // From the left normal, a sweep of +pi passes behind the first point; Finish uses -pi to
        // pass ahead of the last one.
        if (style_.roundCaps) Cap(p, s, kPi, left_, right_);
    }

    void Finish(const Stroke::Point& p, const Segment& s) {
        const int left = Vertex(Add(p.position, Mul(s.normal, p.halfWidth)), p.color);
        const int right = Vertex(Sub(p.position, Mul(s.normal, p.halfWidth)), p.color);
        Quad(left, right);
        if (style_.roundCaps) Cap(p, s, -kPi, left, right);
    }

    void Join(const Stroke::Point& p, const Segment& in, const Segment& out) {
        const float cross = Cross(in.direction, out.direction);
        const float dot = Dot(in.direction, out.direction);
        const float h = p.halfWidth;
        const float turn = std::atan2(std::fabs(cross), dot);
        // How far the inner corner lies back along both segments. For a right-angle turn with h =
        // 4 it is 4 * tan(45°) = 4, so both segments must be at least 4 pixels long to share that
        // corner.
        const float setBack = h * std::tan(turn * 0.5f);
        // The angle limit, 171 degrees, keeps out near reversals, where the tangent explodes and
        // the two normals cancel, leaving the miter no bisector to divide by.
        const bool sharedCorner = turn < kPi * 0.95f && setBack <= std::min(in.length, out.length);
        const Vec2 bisector = Add(in.normal, out.normal);
        // The corner lies h / cos(turn / 2) from the point along the bisector: about 5.66 for a
        // right angle with h = 4. Call it only when sharedCorner holds.
        auto miter = [&](float side) {
            return Vertex(Add(p.position, Mul(bisector, side * h / (Length(bisector) * std::cos(turn * 0.5f)))), p.color);
        };
        // A gentle bend, where a miter strays less than the arc tolerance from the round join:
        // plain shared corners, which keeps smooth curves free of sliver triangles.
        if (sharedCorner && h * (1.0f / std::cos(turn * 0.5f) - 1.0f) < kArcTolerancePx) {
            const int left = miter(1.0f);
            Quad(left, miter(-1.0f));
            return;
        }
        // With y pointing up, a positive cross product is a left turn, which puts the inner side
        // on the left normal. An exact reversal has a cross product of 0 and is handled as a right
        // turn.
        const bool turnsLeft = cross > 0.0f;
        const float innerSign = turnsLeft ? 1.0f : -1.0f;
        const Vec2 outerIn = Sub(p.position, Mul(in.normal, innerSign * h));
        const Vec2 outerOut = Sub(p.position, Mul(out.normal, innerSign * h));

        // The inner offset edges meet in one corner, unless the turn is so sharp that the corner
        // would lie beyond one of the segments; then the two quads overlap on the inside instead.
        int innerIn;
        int innerOut;
        if (sharedCorner) {
            innerIn = innerOut = miter(innerSign);
        } else {
            innerIn = Vertex(Add(p.position, Mul(in.normal, innerSign * h)), p.color);
            innerOut = Vertex(Add(p.position, Mul(out.normal, innerSign * h)), p.color);
        }
        const int outerInIndex = Vertex(outerIn, p.color);
        const int outerOutIndex = Vertex(outerOut, p.color);
        if (turnsLeft) {
            Quad(innerIn, outerInIndex);
        } else {
            Quad(outerInIndex, innerIn);
        }

        const int centre = Vertex(p.position, p.color);
        // With a shared corner, the quads end on slanted edges that miss the centre, and these two
        // triangles fill the space between them and the wedge. Without one, both quads end on a
        // line through the centre, so there is nothing to fill.
        if (sharedCorner) {
            mesh_.AddTriangle(innerIn, outerInIndex, centre);
            mesh_.AddTriangle(innerIn, centre, outerOutIndex);
        }
        const Vec2 fromCentre = Sub(outerIn, p.position);
        // The normals rotate by the same angle as the direction, so the outer arc sweeps by turn,
        // counter-clockwise for a left turn.
        Fan(centre, Arc(p.position, h, std::atan2(fromCentre.y, fromCentre.x), turnsLeft ? turn : -turn, outerInIndex,
                        outerOutIndex, p.color, style_.roundJoins));

        // The next quad starts from the outgoing side of the join.
        if (turnsLeft) {
            left_ = innerOut;
            right_ = outerOutIndex;
        } else {
            left_ = outerOutIndex;
            right_ = innerOut;
        }
    }

    Mesh& mesh_;
    const Stroke::Style& style_;
    int left_ = 0;
    int right_ = 0;
};

}  // namespace

void Stroke::Append(Mesh& mesh, const std::vector<Point>& points, const Style& style) {
    std::vector<Point> distinct;
    distinct.reserve(points.size());
    for (const Point& p : points) {
        // Compares with the last point kept, not the last one seen, so many tiny moves still add
        // up to a new point. Of a cluster, the first point stays, with its width and colour.
        if (distinct.empty() || Length(Sub(p.position, distinct.back().position)) > kSamePointPx) distinct.push_back(p);
    }
    if (distinct.size() < 2) return;
    Builder(mesh, style).Run(distinct);
}

}  // namespace engine
