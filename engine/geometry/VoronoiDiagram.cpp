#include "engine/geometry/VoronoiDiagram.h"

#include <boost/polygon/voronoi.hpp>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace sg::geometry {
namespace {

using Diagram = boost::polygon::voronoi_diagram<double>;
using GridPoint = boost::polygon::point_data<int>;

// Ghost sites sit at the corners of a square this many half-extents of the region's box around
// its centre. A point of the box is at most 2*sqrt(2) half-extents from a real site and at least
// sqrt(2)*(kGhostReach - 1) from a ghost, so any reach above 3 leaves the box to the real sites.
constexpr double kGhostReach = 8.0;

class IntegerGrid {
public:
    // Maps the square of half-size `reach` around `centre` onto ±2^30.
    IntegerGrid(Point centre, double reach) : centre_(centre), scale_(double(1 << 30) / reach) {}

    GridPoint toGrid(Point p) const {
        return {int(std::lround((double(p.x) - centre_.x) * scale_)), int(std::lround((double(p.y) - centre_.y) * scale_))};
    }
    Point toWorld(double gridX, double gridY) const {
        return {float(centre_.x + gridX / scale_), float(centre_.y + gridY / scale_)};
    }

private:
    Point centre_;
    double scale_;
};

Point boxCentre(const Box& box) {
    return {0.5f * (box.min.x + box.max.x), 0.5f * (box.min.y + box.max.y)};
}

double halfExtent(const Box& box) {
    return std::max({0.5 * (double(box.max.x) - box.min.x), 0.5 * (double(box.max.y) - box.min.y), 1e-3});
}

std::vector<GridPoint> toGrid(const IntegerGrid& grid, const std::vector<Point>& points) {
    std::vector<GridPoint> gridPoints;
    gridPoints.reserve(points.size());
    for (const Point& p : points) {
        gridPoints.push_back(grid.toGrid(p));
    }
    return gridPoints;
}

std::size_t indexOf(const Diagram& diagram, const Diagram::vertex_type* vertex) {
    return std::size_t(vertex - diagram.vertices().data());
}

// Union-find over the diagram's vertices, for merging the ends of short edges.
class VertexGroups {
public:
    explicit VertexGroups(std::size_t count) : parent_(count) { std::iota(parent_.begin(), parent_.end(), 0); }

    std::size_t root(std::size_t v) {
        while (parent_[v] != v) {
            v = parent_[v] = parent_[parent_[v]];
        }
        return v;
    }
    void join(std::size_t a, std::size_t b) { parent_[root(a)] = root(b); }

private:
    std::vector<std::size_t> parent_;
};

VertexGroups groupShortEdges(const Diagram& diagram, const std::vector<Point>& corners, float weldDistance) {
    VertexGroups groups(corners.size());
    for (const auto& edge : diagram.edges()) {
        if (edge.is_finite()) {
            const std::size_t a = indexOf(diagram, edge.vertex0());
            const std::size_t b = indexOf(diagram, edge.vertex1());
            if (distance(corners[a], corners[b]) < weldDistance) {
                groups.join(a, b);
            }
        }
    }
    return groups;
}

// Moves every group's root corner to the mean of the group.
void centreGroups(VertexGroups& groups, std::vector<Point>& corners) {
    std::vector<double> sumX(corners.size()), sumY(corners.size()), count(corners.size());
    for (std::size_t v = 0; v < corners.size(); ++v) {
        const std::size_t r = groups.root(v);
        sumX[r] += corners[v].x;
        sumY[r] += corners[v].y;
        count[r] += 1.0;
    }
    for (std::size_t v = 0; v < corners.size(); ++v) {
        if (groups.root(v) == v) {
            corners[v] = {float(sumX[v] / count[v]), float(sumY[v] / count[v])};
        }
    }
}

std::vector<std::size_t> cellCorners(const Diagram& diagram, const Diagram::cell_type& cell, VertexGroups& groups) {
    std::vector<std::size_t> ring;
    const Diagram::edge_type* edge = cell.incident_edge();
    do {
        const std::size_t corner = groups.root(indexOf(diagram, edge->vertex0()));
        if (ring.empty() || ring.back() != corner) {
            ring.push_back(corner);
        }
        edge = edge->next();
    } while (edge != cell.incident_edge());
    if (ring.size() > 1 && ring.front() == ring.back()) {
        ring.pop_back();
    }
    return ring;
}

} // namespace

std::vector<TriangleIndices> delaunayTriangles(const std::vector<Point>& sites) {
    const Box box = boundingBox(sites);
    const IntegerGrid grid(boxCentre(box), halfExtent(box));
    const std::vector<GridPoint> input = toGrid(grid, sites);
    Diagram diagram;
    boost::polygon::construct_voronoi(input.begin(), input.end(), &diagram);

    std::vector<TriangleIndices> triangles;
    std::vector<std::size_t> around;
    for (const auto& vertex : diagram.vertices()) {
        around.clear();
        const Diagram::edge_type* edge = vertex.incident_edge();
        do {
            around.push_back(edge->cell()->source_index());
            edge = edge->rot_next();
        } while (edge != vertex.incident_edge());
        for (std::size_t k = 1; k + 1 < around.size(); ++k) {
            TriangleIndices triangle{around[0], around[k], around[k + 1]};
            if (cross(sites[triangle[0]], sites[triangle[1]], sites[triangle[2]]) < 0.0) {
                std::swap(triangle[1], triangle[2]);
            }
            triangles.push_back(triangle);
        }
    }
    return triangles;
}

VoronoiCells voronoiCells(const std::vector<Point>& sites, const Box& region, float weldDistance) {
    std::vector<Point> extent = sites;
    extent.insert(extent.end(), {region.min, region.max});
    const Box box = boundingBox(extent);
    const Point centre = boxCentre(box);
    const double ghost = kGhostReach * halfExtent(box);
    const IntegerGrid grid(centre, ghost);
    std::vector<GridPoint> input = toGrid(grid, sites);
    const int far = 1 << 30;
    input.insert(input.end(), {GridPoint(-far, -far), GridPoint(far, -far), GridPoint(far, far), GridPoint(-far, far)});
    Diagram diagram;
    boost::polygon::construct_voronoi(input.begin(), input.end(), &diagram);

    VoronoiCells result;
    for (const auto& vertex : diagram.vertices()) {
        result.corners.push_back(grid.toWorld(vertex.x(), vertex.y()));
    }
    VertexGroups groups = groupShortEdges(diagram, result.corners, weldDistance);
    centreGroups(groups, result.corners);
    result.cells.resize(sites.size());
    for (const auto& cell : diagram.cells()) {
        if (cell.source_index() < sites.size()) {
            result.cells[cell.source_index()] = cellCorners(diagram, cell, groups);
        }
    }
    return result;
}

} // namespace sg::geometry
