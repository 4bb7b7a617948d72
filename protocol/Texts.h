#pragma once

// The sentences this layer composes for a person (box messages, the status line, the controller's
// identity) reach them in the program's language. A program installs a lookup at start (its
// translation); without one, as in the tests, every text is its English source. A text is
// looked up whole, with %1, %2 … where values go, so that a translation may order them as its
// language needs; texts that are data (files, CSV, JSON) never pass through here.

#include <initializer_list>
#include <string>
#include <string_view>

namespace ambrel {

// Marks a fixed text for translators; the window translates it where it shows it.
#define AMBREL_TEXT(context, text) text

using TextLookup = std::string (*)(const char* context, const char* source);
void setTextLookup(TextLookup lookup);

// The source text in the program's language; lupdate reads these calls as translations.
std::string protocolText(const char* context, const char* source);

// The pattern with each %1 … %9 replaced by its argument.
std::string filledText(std::string_view pattern, std::initializer_list<std::string_view> arguments);

}  // namespace ambrel
