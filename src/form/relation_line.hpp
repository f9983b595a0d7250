#pragma once
// Row 12 while the text window has the keyboard and a relation is declared for the person
// on the form: the relation, whom it names and the marriage, then the keys that go with it.
#include <string>

#include "model/relation.hpp"

namespace gleaner {

// The text key line when no relation is declared; 79 characters.
std::string relationKeyLine(const Relation& relation, const std::string& sex);

}  // namespace gleaner
