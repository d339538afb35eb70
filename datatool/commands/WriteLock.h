#pragma once
// The permission to change the data files: the desktop program's own
// single-instance lock, held while an import writes, so that neither can
// change the files under the other.

#include <string>

namespace vantory::datatool {

enum class LockOutcome {
    Held,         // ours until Release
    DesktopRuns,  // a desktop program running in this data folder holds it
    DesktopElsewhere,  // it runs in another folder: writing goes on, and no
                       // second copy can start here meanwhile
    ImportRuns,   // another import in this data folder holds it, and has
                  // not let go after a while
    Unavailable,  // the lock cannot be made at all; the desktop would run
                  // without it too, so writing goes on
};

class WriteLock {
public:
    virtual ~WriteLock() = default;
    virtual LockOutcome Acquire() = 0;
    virtual void Release() = 0;
    // Who holds it, for the refusal ("process 1234"); may be empty.
    virtual std::string Holder() const = 0;
};

}  // namespace vantory::datatool
