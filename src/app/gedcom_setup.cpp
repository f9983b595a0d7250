#include "app/gedcom_setup.hpp"

namespace gleaner {

Step gedcomSetUp(App& app) {
    app.gedcomOutput = true;
    return Step{StepId::LoadAndShow};
}
Step fileGedcomPerson(App&) { return Step{StepId::ClearForm}; }

}  // namespace gleaner
