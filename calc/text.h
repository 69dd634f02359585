#pragma once
// The programs' texts in the user's language. Every text is written in
// Russian where it is used, as `Tr("context", "text")`; a front end that
// loads a catalogue installs a translator, and without one (or for a text
// the catalogue lacks) the Russian text stands. The catalogues are Qt's
// (.ts kept in translations/, built to .qm): tools/update_translations.sh
// collects every Tr call as Qt's translate(), context first.
//
// Numbers and names go into a text through %1 .. %9 (Arg), never by
// joining pieces, so a translation can order its words as its language
// needs.

#include <initializer_list>
#include <string>
#include <string_view>

// Marks a text kept in a constant for translation where it is used:
// `Tr("calc", kSomeMessage)` then finds it under the same context.
#define KVO_TR_NOOP(context, source) source

namespace calc::text {

// The translation of `source` in `context` as UTF-8 (of the entry told
// apart by `disambiguation` when it is not null), or an empty string when
// there is none. Called from any thread; must not throw.
using Translator = std::string (*)(const char* context, const char* source,
                                   const char* disambiguation);

// Installs the translator (null: none, the texts stay Russian). Set it once
// at start, before any other thread asks for a text.
void SetTranslator(Translator translator);

// True when a translator is installed: the texts are not Russian.
bool Translated();

// The text in the user's language. A Russian text that another language
// says in two ways (a count of one and of more) is one text with a
// `disambiguation` naming each use, so that each has its own translation.
std::string Tr(const char* context, const char* source, const char* disambiguation = nullptr);

// `pattern` with %1 .. %9 replaced by the arguments in one pass: an
// argument that itself holds "%2" is not replaced again. "%%" stays as it
// is; a % not followed by the number of an argument stays too.
std::string Arg(std::string_view pattern, std::initializer_list<std::string_view> args);

}  // namespace calc::text
