#pragma once
// F7 of a duct line: the element picker's elements added, and the line of
// the duct shape they leave it in.
#include "channel/ChannelWindows.h"
#include "model/Model.h"
#include "platform/Prompt.h"

namespace qo {

// Adds the elements the picker gives (channel/DuctComposition.h
// AddDuctElem). A line the addition turns to the other duct shape (the
// return valve, which only round lines have, makes a rectangular line round
// after the picker's question) is that shape's line in all it shows: it
// reads that shape's series catalogue, its series list names that shape's
// series, its table names that shape's columns and its status that family,
// as the line of that shape loaded and given the same elements shows them.
void AddDuctElements(Model& m, Prompt& prompt, ChannelWindows& windows);

} // namespace qo
