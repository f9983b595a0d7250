#pragma once
// The relation declared for the person on the form to a person filed earlier in the run.
//
// States of a relation on the form:
//   None      nothing is declared; filing makes no family.
//   Declared  a relation key named the kind and the person (the last filed one, or one picked
//             on the list of the run's persons); for a child, maybe the family too. The key
//             line shows it until the person is filed or it is dropped.
//   Filed     filing made it (a family made or joined); the form clears and it is None again.
// The drop key and Del (clearing the form) go from Declared back to None. The relation lives
// in the form's state, so a copy of that state taken before filing brings it back.
#include <string>

#include "model/marriage.hpp"

namespace gleaner {

enum class RelationKind {
    None,
    Spouse,  // the two become the couple of a new family
    Child,   // joins the family of the person and its spouse (one parent when none)
    Parent,  // becomes the father or mother (by its sex) in the person's family as a child
};

struct Relation {
    RelationKind kind = RelationKind::None;
    int person = 0;      // the run's person it is declared to, counted from 1
    int family = 0;      // for a child: the run's family picked on the list, from 1; 0 for none
    Marriage marriage;   // for a spouse: the new family's marriage
    std::string toWhom;  // whom it names, as row 12 shows it: "#3 Josiah HARLAN"

    bool declared() const { return kind != RelationKind::None; }
};

}  // namespace gleaner
