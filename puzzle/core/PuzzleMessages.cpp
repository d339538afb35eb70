/*
 * Builds the texts, captions and icons that the puzzle's save, restore and picture commands answer
 * with. The functions take nothing and keep no state, so they can be called in any order and as
 * often as needed. Nothing is shown from here: SavePuzzle, RestorePuzzle and LinkPicturePath hand
 * the message back to their own caller.
 */
#include "puzzle/core/PuzzleMessages.h"

namespace vantory {

UserMessage PuzzleSavedMessage() { return {"Puzzle Saved.", "Saved", MessageIcon::Information}; }

// Saving and restoring share this text, whether the file could not be created, read whole or
// written, so pz103 alone does not tell which step failed.
UserMessage PuzzleFileErrorMessage() {
    return {"This message should not occur, there has been an error accessing one of the "
        "files.  If you wish to report this error quote error pz103.  Quit this "
        "application and then restart.",
        "Error", MessageIcon::Error};
}

// RestorePuzzle answers this only after the record was read whole and the board refused to load
// it. Saving again helps because StoreBoard overwrites the difficulty and both source arrays.
UserMessage DamagedSavedPuzzleMessage() {
    return {"The saved puzzle cannot be brought back: the puzzle file \"pelmopz\" holds a "
        "difficulty or piece numbers that do not fit a puzzle board. Save the puzzle "
        "again to replace it.",
        "Error", MessageIcon::Error};
}

// The 250 is spelled out in the text and not taken from kPictureNameLength, so the two must change
// together. A joined path of 250 bytes is still stored; one of 251 brings this message.
UserMessage PicturePathTooLongMessage() {
    return {"The picture's path is longer than 250 characters, too long to be remembered. "
        "The picture is used until the puzzle window closes; move it to a folder with a "
        "shorter path to keep it linked.",
        "Something is wrong", MessageIcon::None};
}

UserMessage PictureOpenFailedMessage() {
    return {"Sorry - unable to open the custom picture file. The .bmp file may have been "
        "moved or deleted from where you originally referenced to it.  Check the file "
        "name and path by using the bolt in button and selecting the bmp file again. "
        "Should not matter, but, if the file is in a base directory ... eg c: ... "
        "trying putting it in a sub directory and then bolt it in from there.",
        "Something is wrong", MessageIcon::None};
}

UserMessage PictureIncorrectMessage() {
    return {"Sorry - SOMETHING IS INCORRECT with the windows bitmap file you are trying to "
        "load.  Check 1.  That it is a .bmp file saved in 256 color mode or less.  "
        "Check 2.  It's size is no more than 440 x 440 pixels.  THE STANDARD DEFAULT "
        "picture will be loaded.  Please review the .bmp picture you wish to load and "
        "then try again.",
        "Something is Wrong", MessageIcon::None};
}

UserMessage ResetPictureQuestion() {
    return {"If you have specified a custom graphic, this will reset the puzzle to the "
        "original default picture.  Is this what you want?",
        "Reset to default picture", MessageIcon::Question};
}

UserMessage LinkPictureGuidance() {
    return {"The file you nominate needs to be a Windows bitmap file (.bmp) AND it needs "
        "to be 256 colors or less.  Ideally you should make it a size of 440 x 440 "
        "pixels.  This can be easily done with some readily available image programs "
        "on the internet."
        "  A search for \"free image editor\" on the internet finds several of them.",
        "Guidelines for loading your own graphic", MessageIcon::Information};
}

}  // namespace vantory
