#pragma once
// The 92-byte individual record of INDIV2.DAT for the person on the form.
#include <string>

#include "model/person.hpp"
#include "paf/name_tree.hpp"
#include "paf/paf_format.hpp"

namespace gleaner {

inline constexpr std::size_t kNoteLinkPosition = paf::individual::kNoteLink;

// Starts as 92 NUL bytes; every name, title and place that is not empty gets its node
// from the tree (added when new, in the order SurName, Giv1-3, Title, POB1-4, POD1-4), every
// date that is not empty its packed parts, and a sex its first character. The note link
// (bytes 91-92) is left 0.
std::string individualRecord(const Person& person, NameTree& names);

}  // namespace gleaner
