#pragma once
// The refusals of pattern/ and eccentric/ in words: the facts they carry
// (pattern::Refused) written as the user reads them, in the language the
// programs speak and in the units of what is being done.

#include <exception>
#include <string>

#include "calc/display_format.h"
#include "pattern/refusal.h"

namespace plan {

// The refusal as one text: the value refused, the limit and the piece, with
// every length written by `format`.
std::string Words(const pattern::Refused& refused, const calc::display::Format& format);

// What an error caught by a front end or the plan says: the words of a
// refusal that carries its facts, otherwise its what().
std::string Words(const std::exception& error, const calc::display::Format& format);

}  // namespace plan
