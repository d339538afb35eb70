#pragma once
// The messages of the puzzle's picture and file commands, for the window to
// show in its message boxes. Each function answers text, caption and icon.

#include "base/core/UserMessage.h"

namespace vantory {

UserMessage PuzzleSavedMessage();
// The saved game could not be read or written (save and restore).
UserMessage PuzzleFileErrorMessage();
// Restore of a record holding a difficulty or cell numbers outside the board.
UserMessage DamagedSavedPuzzleMessage();
// A picture link longer than the first paint can open again.
UserMessage PicturePathTooLongMessage();
UserMessage PictureOpenFailedMessage();
UserMessage PictureIncorrectMessage();
// Asked with Yes and No buttons; anything but Yes ends the reset.
UserMessage ResetPictureQuestion();
UserMessage LinkPictureGuidance();

}  // namespace vantory
