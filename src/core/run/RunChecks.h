#pragma once
// The checks of a sectional unit's run: the sections it calculates at the
// start, the results near the end.
#include <string>

#include "model/Model.h"
#include "platform/Prompt.h"

namespace qo {

// The position of the first section of a sectional unit that its run does
// not calculate, 0 when none: an electric heater (code 48), which only the
// compact units calculate (their power stages and drops), from a file or an
// older catalogue. The run stops there before it would show heating done
// with no power.
int UncalculatedSection(const Model& m);

// The message of that stop, naming the section's position.
std::string UncalculatedSectionText(int lang, int position);

// Fine-filter sections (codes 7, 23, 58, 59) above 350 Pa stop the run with
// their message and the failure status; every element with a coil flag shows
// the element error message with its section position, and the run goes on.
// False when the run stops.
bool SectionResults(Model& m, Prompt& prompt);

// Automatic humidification with a first heating: without a second heating
// the humidifier's outlet temperature and humidity must lie within 1 of the
// required ones, with one the second heater's humidity may not lie more than
// 1 % below the required one; otherwise the messages and the failure status.
// Boxes or heating entries that are no numbers, or no humidifier to read,
// stop with a message as well. False when the run stops.
bool HumidificationCheck(Model& m, Prompt& prompt);

} // namespace qo
