// Library code: no program uses it yet.
#pragma once

#include "geometry/polygons/BorderVertex.h"
#include "platform/math/Color.h"

#include <deque>
#include <span>
#include <vector>

namespace ostrel {

/// Turns loops of border vertices into linked rings, and splices a new ring into each network whose root it passes.
/// It owns every node that it makes, and records its progress with `DebugGizmos`.
class BorderMerger
{
public:
    struct Node
    {
        Node* next = nullptr;
        BorderVertex current;
        Node* previous = nullptr;
        std::vector<Node*> inward;
        std::vector<Node*> outward;
    };

    BorderMerger() = default;
    Q_DISABLE_COPY_MOVE(BorderMerger)

    /// A loop that joins no network starts one of its own.
    void Add(std::span<const BorderVertex> vertices);
    /// Links a loop into a ring, without the vertices that repeat their predecessor.
    std::vector<Node*> Unroll(std::span<const BorderVertex> vertices);
    /// Whether the ring was spliced into any network.
    bool Merge(std::span<Node* const> links);

    /// Follows at most 500 links.
    static void DrawLoop(const Node& root, Color color);
    static void DrawLoop(std::span<Node* const> nodes, Color color);
    static void DrawNode(const Node& node);

    /// The root of each ring.
    std::vector<Node*> networks;

private:
    std::deque<Node> allNodes;
};

} // namespace ostrel
