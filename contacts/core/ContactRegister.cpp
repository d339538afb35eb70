#include "contacts/core/ContactRegister.h"

namespace vantory {

// On its own, so that a program using the file functions with a register of
// its own does not build this one (2010 slots) at every start.
ContactRegister contactRegister;

}  // namespace vantory
