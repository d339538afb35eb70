#pragma once
// Keyboard reach of a row of button gadgets (a tool bar, the Director's tool
// box), in the manner of desktop tool bars: the row is one stop of the Tab
// chain, the arrows move along it, Space or Return presses. Only the row's
// current button takes Tab focus (a roving tab stop); the mouse never gives
// a gadget focus, so clicking looks and behaves as before.

class QWidget;

namespace vantory {

class VantoryButtonGadget;

// Keeps one enabled button of `row` (the gadgets' parent) in the Tab chain:
// the one that held it if still enabled, else the first enabled one.
void KeepTabStop(QWidget& row);

// Makes `button` its row's tab stop (it took the focus).
void TakeTabStop(VantoryButtonGadget& button);

// Moves the keyboard focus `step` buttons along `from`'s row (negative: back),
// skipping disabled ones and wrapping at the ends; the new one becomes the
// row's tab stop.
void MoveGadgetFocus(VantoryButtonGadget& from, int step);

// Up (negative) or down a row: to the nearest enabled button above or below
// `from` in its column, as in the Director's grid; where there is none (a bar
// of one row) one button back or on, as MoveGadgetFocus.
void MoveGadgetFocusAcrossRows(VantoryButtonGadget& from, int direction);

}  // namespace vantory
