/*
 * Joins loops of border vertices at shared corners. `Add` unrolls a loop into a doubly linked ring
 * and passes it to `Merge`, which compares its nodes with the root of each network and has
 * `Splice` join them at a match. A ring without a match becomes a network, with its first node as
 * the root. The nodes refer to each other by raw pointers, which stay valid because `allNodes` is
 * a deque that grows only at its end.
 */
#include "geometry/borders/BorderMerger.h"

#include "foundation/colors/Colors.h"
#include "foundation/logging/Log.h"
#include "geometry/debug/DebugGizmos.h"
#include "geometry/polygons/Planar.h"

namespace ostrel {
namespace {

using Node = BorderMerger::Node;

// Null matches nothing, since an earlier splice can leave a node without a neighbour.
bool AreAtSamePlace(const Node* a, const Node* b)
{
    return a && b && a->current.quantized == b->current.quantized;
}

/// Leads the root into the link's ring, on the side where the two rings run together, and takes the link out.
/// Returns the root's former neighbour on that side, if it had one.
Node* Splice(Node& root, Node& link)
{
    // True when the rings share an edge in opposite directions, root to P in one and P to link in
    // the other. The root then leads on to the link's next node, and both copies of P become open
    // ends.
    const bool isNextMatch = AreAtSamePlace(root.next, link.previous);
    Log::Debug("Next match: {0}", isNextMatch);
    const auto ahead = isNextMatch ? &Node::next : &Node::previous;
    const auto behind = isNextMatch ? &Node::previous : &Node::next;

    Node* removed = root.*ahead;
    if (removed) {
        removed->*behind = nullptr;
        root.*ahead = link.*ahead;
    }
    if (Node* after = link.*ahead)
        after->*behind = &root;
    if (Node* before = link.*behind)
        before->*ahead = nullptr;
    link.next = nullptr;
    link.previous = nullptr;
    return removed;
}

void DrawLink(const Node& from, const Node& to, Color color)
{
    DebugGizmos::DrawLine("loop", from.current.position(), to.current.position(), color);
}

} // namespace

void BorderMerger::Add(std::span<const BorderVertex> vertices)
{
    const auto links = Unroll(vertices);
    if (links.empty())
        Log::Warning("Not adding BorderVertex list. It's empty after generating linked list.");
    else if (!Merge(links))
        networks.push_back(links.front());
}

std::vector<Node*> BorderMerger::Unroll(std::span<const BorderVertex> vertices)
{
    std::vector<Node*> ring;
    for (size_t i = 0; i < vertices.size(); ++i) {
        // The first vertex is compared with the last: A, A, B, A gives the ring B, A, and a loop
        // whose vertices all coincide gives an empty one.
        if (vertices[i].quantized == vertices[PreviousInLoop(i, vertices.size())].quantized)
            Log::Debug("Skipping duplicate vertex when unrolling.");
        else
            ring.push_back(&allNodes.emplace_back(Node{.current = vertices[i]}));
    }
    for (size_t i = 0; i < ring.size(); ++i) {
        ring[i]->next = ring[NextInLoop(i, ring.size())];
        ring[i]->previous = ring[PreviousInLoop(i, ring.size())];
    }
    return ring;
}

bool BorderMerger::Merge(std::span<Node* const> links)
{
    // Drawn before the splice, which rewrites the links that are followed here.
    if (!networks.empty())
        DrawLoop(*networks.front(), Colors::Red);
    if (!links.empty())
        DrawLoop(*links.front(), Colors::Blue);

    std::vector<const Node*> matched;
    std::vector<const Node*> removed;
    // A match does not end the search, as one ring can pass the roots of several networks.
    for (Node* root : networks)
        for (Node* link : links)
            if (AreAtSamePlace(root, link)) {
                matched.push_back(link);
                if (const Node* neighbour = Splice(*root, *link))
                    removed.push_back(neighbour);
            }

    if (!networks.empty())
        DrawLoop(*networks.front(), Colors::Hotpink);
    for (const Node* node : matched)
        DebugGizmos::DrawCube("deleted-add", node->current.position(), Colors::Red);
    for (const Node* node : removed)
        DebugGizmos::DrawCube("deleted-existing", node->current.position(), Colors::Orange);
    return !matched.empty();
}

void BorderMerger::DrawLoop(const Node& root, Color color)
{
    constexpr int maxLinks = 500;
    const Node* node = &root;
    for (int count = 0; node->next; ++count) {
        // The walk ends at an open end or back at the root; the limit stops one that circles
        // without meeting the root. A ring of 500 nodes still closes, at count 499.
        if (count == maxLinks)
            return Log::Error("infinite loop DrawLoop.");
        DrawLink(*node, *node->next, color);
        DebugGizmos::DrawText("nums", QString::number(count), node->current.position());
        node = node->next;
        if (node == &root)
            return;
    }
}

// Follows the order of the span, not the nodes' own links.
void BorderMerger::DrawLoop(std::span<Node* const> nodes, Color color)
{
    for (size_t i = 0; i < nodes.size(); ++i)
        DrawLink(*nodes[i], *nodes[NextInLoop(i, nodes.size())], color);
}

void BorderMerger::DrawNode(const Node& node)
{
    if (node.next)
        DrawLink(node, *node.next, Colors::Yellow);
    if (node.previous)
        DrawLink(node, *node.previous, Colors::Purple);
}

} // namespace ostrel
