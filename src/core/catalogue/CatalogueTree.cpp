/*
 * Keeps nodes and marks in two parallel vectors indexed by node index, with slot 0 unused. Add's
 * returned index therefore equals Count.
 */
#include "catalogue/CatalogueTree.h"

#include "numbers/Numbers.h"

namespace qo {

void CatalogueTree::Clear()
{
    // Only the unused slot 0 is left, so the next Add returns 1, the root.
    nodes_.assign(1, CatalogueNode{});
    marks_.assign(1, 0);
    lastClicked = 1;
}

int CatalogueTree::Add(int parent, std::string key, std::string text)
{
    nodes_.push_back(CatalogueNode{parent, std::move(key), std::move(text), {}});
    marks_.push_back(0);
    return Count();
}

int CatalogueTree::Find(const std::string& key) const
{
    // Scans from 1 in insertion order; with duplicate keys the first node wins.
    for (int i = 1; i <= Count(); ++i)
        if (Node(i).key == key) return i;
    return 0;
}

bool CatalogueTree::IsSectionNode(int index) const
{
    // The root (1) and its children, the group nodes, are not section nodes.
    return index > 1 && index <= Count() && Node(index).parent != 1;
}

int CatalogueTree::Code(int index) const
{
    const std::string& key = Node(index).key;
    // Key "a42" gives 42; a key of one character gives 0.
    return key.size() > 1 ? CByte(Val(key.substr(1))) : 0;
}

bool CatalogueTree::Marked(int index) const
{
    return index >= 0 && index < static_cast<int>(marks_.size()) && marks_[static_cast<std::size_t>(index)] != 0;
}

void CatalogueTree::SetMark(int index, bool marked)
{
    if (index >= 0 && index < static_cast<int>(marks_.size())) marks_[static_cast<std::size_t>(index)] = marked ? 255 : 0;
}

} // namespace qo
