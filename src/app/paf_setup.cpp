#include "app/paf_setup.hpp"

namespace gleaner {

Step pafSetUp(App&) { return Step{StepId::LoadAndShow}; }
Step pafNotFound(App&) { return Step{StepId::LoadAndShow}; }
Step filePafPerson(App&) { return Step{StepId::ClearForm}; }

}  // namespace gleaner
