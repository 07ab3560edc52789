#pragma once
// The three trees of the catalogue window as data: nodes with keys, texts
// and tags, and the marks the user sets. Node index 1 is the root, a node
// under the root is a group node, any other node a section node whose key
// is "a" followed by the section code and whose tag is its group number.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/CatalogueGroups.h"

namespace qo {

struct CatalogueNode {
    int parent = 0; // node index of the parent, 0 for the root
    std::string key;
    std::string text;
    std::string tag; // group number of a section node, empty otherwise
};

class CatalogueTree {
public:
    // Removes every node, mark and the last click.
    void Clear();
    // Adds a node and returns its index (1-based).
    int Add(int parent, std::string key, std::string text);
    // Index of the node with that key, 0 when there is none.
    int Find(const std::string& key) const;

    int Count() const { return static_cast<int>(nodes_.size()) - 1; }
    const CatalogueNode& Node(int index) const { return nodes_[static_cast<std::size_t>(index)]; }
    CatalogueNode& Node(int index) { return nodes_[static_cast<std::size_t>(index)]; }
    bool IsSectionNode(int index) const;
    // The section code of a section node: the number after the key's first character.
    int Code(int index) const;

    // Marks: 255 marked (shown bold), 0 not; one per node index 0..Count().
    void ResetMarks() { marks_.assign(nodes_.size(), 0); }
    bool Marked(int index) const;
    void SetMark(int index, bool marked);

    int lastClicked = 1; // node index of the last click

private:
    std::vector<CatalogueNode> nodes_{1}; // entry 0 unused
    std::vector<std::uint8_t> marks_{0};
};

struct CatalogueTrees {
    std::array<CatalogueTree, 3> tree; // indexed by CatalogueTreeId
    CatalogueTree& operator[](CatalogueTreeId id) { return tree[static_cast<std::size_t>(id)]; }
    const CatalogueTree& operator[](CatalogueTreeId id) const { return tree[static_cast<std::size_t>(id)]; }
};

} // namespace qo
