#pragma once

#include <vector>

#include "engine/render/Vertex.h"

namespace engine {

// Triangles as a vertex list and three indices per triangle.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<int> indices;

    int AddVertex(const Vec2& position, const Color& color, const Vec2& uv = {}) {
        vertices.push_back({position, color, uv});
        return static_cast<int>(vertices.size()) - 1;
    }
    void AddTriangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
    void Clear() {
        vertices.clear();
        indices.clear();
    }
    bool empty() const { return indices.empty(); }
};

}  // namespace engine
